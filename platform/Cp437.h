// Code page 437 as a terminal shows it: the Unicode glyph of every byte (the control codes
// 0-31 and 127 included, so no byte reaches the terminal as a control), the way back from a
// typed character to its byte, and UTF-8 encoding.
#pragma once

#include <cstdint>
#include <string>

namespace vc {

// The arrow glyphs of code page 437, as the help lines and the menu footer show the arrow keys.
namespace cp437 {
inline constexpr char kUpArrow = 24;
inline constexpr char kDownArrow = 25;
inline constexpr char kRightArrow = 26;
inline constexpr char kLeftArrow = 27;
}  // namespace cp437

// The glyph of a byte; never a control character (0 shows as a blank, 255 as a no-break space).
char32_t cp437Glyph(std::uint8_t byte);

// The byte whose glyph is this character, or -1 when code page 437 has none.
int cp437FromUnicode(char32_t character);

// Appends the UTF-8 form of a character.
void appendUtf8(std::string& out, char32_t character);

}  // namespace vc
