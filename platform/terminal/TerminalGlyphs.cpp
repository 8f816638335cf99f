// The stand-in tables for a terminal that is not in UTF-8 mode, and the locale's own tests.
#include "platform/terminal/TerminalGlyphs.h"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/Cp437.h"

namespace vc {

namespace {

// ASCII stand-ins of the bytes 0-31 and 128-255, eight to a group as in the glyph table.
constexpr char kAsciiLow[] =
    " oo*****"  // 00: blank, faces, card suits, bullet
    "*oooo***"  // 08: circles, male, female, notes, sun
    "><|!PS-|"  // 10: triangles, arrows, pilcrow, section
    "^v><L-^v";  // 18: arrows, right angle, triangles
constexpr char kAscii127 = '^';  // the house
constexpr char kAsciiHigh[] =
    "Cueaaaac"  // 80
    "eeeiiiAA"  // 88
    "EaAooouu"  // 90
    "yOUcLYPf"  // 98
    "aiounNao"  // A0
    "?--%%!<>"  // A8
    ".:#|++++"  // B0: shades, lines
    "++|+++++"  // B8
    "++++-+++"  // C0
    "+++++=++"  // C8
    "++++++++"  // D0
    "+++#####"  // D8: corners, blocks
    "asGpSsut"  // E0: Greek and sharp s
    "FOOd8fen"  // E8
    "=+><()/~"  // F0: signs
    "o..vn2# ";  // F8: degree, dots, root, powers, square, no-break space

// The line and block characters 176-223 (shades, single, double and mixed lines, blocks) as
// the VT100 line-drawing letters; double lines become single ones, every block a solid block.
constexpr char kFirstLineOrBlock = static_cast<char>(176);
constexpr char kAlternateLetters[] =
    "aaaxuuuk"  // B0: shades, vertical, right tees, top-right corners
    "kuxkjjjk"  // B8
    "mvwtqntt"  // C0
    "mlvwtqnv"  // C8
    "vwwmmlln"  // D0
    "njl00000";  // D8

static_assert(sizeof kAsciiLow == 32 + 1 && sizeof kAsciiHigh == 128 + 1 && sizeof kAlternateLetters == 48 + 1);

}  // namespace

char asciiStandIn(std::uint8_t byte) {
    if (byte < 32) return kAsciiLow[byte];
    if (byte == 127) return kAscii127;
    if (byte > 127) return kAsciiHigh[byte - 128];
    return static_cast<char>(byte);
}

NarrowGlyph narrowGlyph(std::uint8_t byte, const std::function<bool(char32_t)>& shows) {
    NarrowGlyph glyph;
    glyph.ascii = asciiStandIn(byte);
    int lineOrBlock = byte - static_cast<unsigned char>(kFirstLineOrBlock);
    if (lineOrBlock >= 0 && lineOrBlock < 48) {
        glyph.kind = NarrowGlyph::Kind::AlternateSet;
        glyph.alternate = kAlternateLetters[lineOrBlock];
        return glyph;
    }
    char32_t character = cp437Glyph(byte);
    if (shows(character)) {
        glyph.kind = NarrowGlyph::Kind::Locale;
        glyph.character = character;
    }
    return glyph;
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool safeEncoding(std::string_view bytes) {
    if (bytes.empty()) return false;
    for (unsigned char c : bytes)
        if (c < 0x20 || c == 0x7F) return false;
    // A byte of its own from 0x80 to 0x9F is a C1 control to an 8-bit terminal; inside a
    // character of several bytes it is part of that character.
    auto first = static_cast<unsigned char>(bytes[0]);
    return bytes.size() > 1 || first < 0x80 || first >= 0xA0;
}

bool localeShows(char32_t character) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(character), &state);
    return length != static_cast<std::size_t>(-1) && safeEncoding(std::string_view(bytes, length)) &&
           wcwidth(static_cast<wchar_t>(character)) == 1;
}

void appendLocaleGlyph(std::string& out, std::uint8_t byte) {
    if (localeIsUtf8()) {
        appendUtf8(out, cp437Glyph(byte));
        return;
    }
    NarrowGlyph glyph = narrowGlyph(byte, localeShows);
    if (glyph.kind != NarrowGlyph::Kind::Locale) {
        out += glyph.ascii;
        return;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(glyph.character), &state);
    out.append(bytes, length);
}

}  // namespace vc
