// shellText: each byte of a name through its code page 437 glyph into the locale's
// character set, or \xHH where the set has no such character or it would be a control.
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
    for (char c : cp437) {
        const auto byte = static_cast<unsigned char>(c);
        // The C0 bytes and DEL stand for glyphs on the screen, but their glyphs are no letters.
        if (byte == '\\' || byte < 0x20 || byte == 0x7F) {
            appendEscape(out, byte);
        } else if (byte < 0x80) {
            out.push_back(c);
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
    return out;
}

}  // namespace vc
