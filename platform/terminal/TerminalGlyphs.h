// Code page 437 on a terminal whose locale is not UTF-8: line and block characters through the
// terminal's alternate character set, other glyphs in the locale's own character set where it
// has them, and a plain ASCII stand-in otherwise. Each byte still takes exactly one cell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vc {

struct NarrowGlyph {
    enum class Kind { Locale, AlternateSet, Ascii };
    Kind kind = Kind::Ascii;
    char32_t character = U' ';  // Locale: the glyph, which the locale's character set holds
    char alternate = 0;          // AlternateSet: the VT100 line-drawing letter that terminfo's acsc maps
    char ascii = ' ';            // every byte: the plain stand-in where nothing better can be shown
};

// How a byte is drawn where the locale is not UTF-8; shows says whether the locale's character
// set holds a character and shows it in one cell.
NarrowGlyph narrowGlyph(std::uint8_t byte, const std::function<bool(char32_t)>& shows);

// The plain ASCII stand-in of a byte: 32 to 126 are themselves, letters with accents lose
// them, lines become + - | and =, shades and blocks # : and the like. Never a control.
char asciiStandIn(std::uint8_t byte);

// Whether the bytes that encode a character may go to the terminal: no control byte, and no
// single byte from 0x80 to 0x9F, which a terminal in an 8-bit mode may obey as a C1 control
// (0x9B starts a control sequence as ESC [ does).
bool safeEncoding(std::string_view bytes);

// The locale in force (LC_CTYPE): whether it is UTF-8, and whether it can show a character in
// one cell with a safe encoding.
bool localeIsUtf8();
bool localeShows(char32_t character);

// Appends the byte's glyph as plain text in the locale in force: UTF-8 there, otherwise the
// locale's own character or the ASCII stand-in (plain text has no alternate character set).
void appendLocaleGlyph(std::string& out, std::uint8_t byte);

}  // namespace vc
