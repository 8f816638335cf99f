// shellText: each byte of a name through its code page 437 glyph into the locale's
// character set, or \xHH where the set has no such character or it would be a control;
// readShellText, the same steps backwards.
#include "platform/ShellText.h"

#include <climits>
#include <cstdio>
#include <cwchar>

#include "platform/Cp437.h"

namespace vc {

namespace {

void appendEscape(std::string& out, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

// A byte a terminal takes as a control: C0, DEL and C1.
bool isControl(unsigned char byte) { return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F); }

}  // namespace

std::string shellText(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    appendShellText(out, cp437);
    return out;
}

void appendShellText(std::string& out, std::string_view cp437) {
    // A run of printable ASCII, the most of a name, goes in at once.
    auto plain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && byte != '\\';
    };
    for (std::size_t at = 0; at < cp437.size();) {
        std::size_t end = at;
        while (end < cp437.size() && plain(cp437[end])) ++end;
        out.append(cp437.substr(at, end - at));
        if (end == cp437.size()) break;
        at = end + 1;
        const auto byte = static_cast<unsigned char>(cp437[end]);
        // The C0 bytes and DEL stand for glyphs on the screen, but their glyphs are no letters.
        if (byte < 0x80) {
            appendEscape(out, byte);
        } else {
            // The glyph the screen shows for the byte, in the locale's own encoding.
            char encoded[MB_LEN_MAX];
            std::mbstate_t state{};
            const std::size_t length = std::wcrtomb(encoded, static_cast<wchar_t>(cp437Glyph(byte)), &state);
            if (length == static_cast<std::size_t>(-1) || (length == 1 && isControl(static_cast<unsigned char>(encoded[0]))))
                appendEscape(out, byte);
            else
                out.append(encoded, length);
        }
    }
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The \xHH at the start of text, or -1.
int escapedByte(std::string_view text) {
    if (text.size() < 4 || text[1] != 'x') return -1;
    const int high = hexDigit(text[2]), low = hexDigit(text[3]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::string readShellText(std::string_view text, std::string& cp437) {
    cp437.clear();
    std::mbstate_t state{};
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        if (first == '\\') {
            const int byte = escapedByte(text);
            if (byte < 0) return "a backslash that does not begin \\xHH (write a backslash as \\x5C)";
            cp437.push_back(static_cast<char>(byte));
            text.remove_prefix(4);
            continue;
        }
        if (first >= 0x20 && first < 0x7F) {
            cp437.push_back(static_cast<char>(first));
            text.remove_prefix(1);
            continue;
        }
        if (first < 0x20 || first == 0x7F) return "a control character (write it as \\xHH)";
        wchar_t wide = 0;
        const std::size_t length = std::mbrtowc(&wide, text.data(), text.size(), &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) || length == 0)
            return "bytes that are no character of the locale's character set";
        const int byte = cp437FromUnicode(static_cast<char32_t>(wide));
        if (byte < 0x80) return "a character that code page 437 does not have";
        cp437.push_back(static_cast<char>(byte));
        text.remove_prefix(length);
    }
    return {};
}

}  // namespace vc
