// The code page 437 glyph table: no byte becomes a control character, every glyph takes one
// terminal cell, the table runs both ways, and UTF-8 comes out right.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

#include "platform/Cp437.h"

namespace vc {
namespace {

// Covers the codes below 0x20, then 0x7F to 0x9F. 0xA0 is outside, so the no-break space that byte
// 255 shows as passes.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

TEST(Cp437, NoByteBecomesAControlCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        char32_t glyph = cp437Glyph(static_cast<std::uint8_t>(byte));
        EXPECT_FALSE(isControl(glyph)) << "byte " << byte;
        // 0xD800 to 0xDFFF are surrogates, which are not characters and have no valid UTF-8 form.
        EXPECT_FALSE(glyph >= 0xD800 && glyph < 0xE000) << "byte " << byte;
    }
}

TEST(Cp437, EveryGlyphTakesOneTerminalCell) {
    // A null locale only asks for the current name. It is copied into a string because a later
    // setlocale call may overwrite the returned buffer.
    std::string previous = std::setlocale(LC_CTYPE, nullptr);
    // wcwidth measures by the current LC_CTYPE, so the widths mean nothing without a UTF-8 locale.
    // A failed call leaves the locale as it was, so skipping here needs no restoring.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale to measure glyph widths";
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437Glyph(static_cast<std::uint8_t>(byte)))), 1)
            << "byte " << byte;
    // The locale belongs to the whole process, so later tests would otherwise inherit this one.
    std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(Cp437, GlyphsAreDistinctButForTheTwoBlanks) {
    std::set<char32_t> glyphs;
    for (int byte = 0; byte < 256; ++byte) glyphs.insert(cp437Glyph(static_cast<std::uint8_t>(byte)));
    EXPECT_EQ(glyphs.size(), 255u);  // 0 and 32 both show as a blank
    EXPECT_EQ(cp437Glyph(0), U' ');
}

TEST(Cp437, GlyphsOfTheCharactersTheScreensDraw) {
    struct Case {
        std::uint8_t byte;
        char32_t glyph;
    };
    const Case cases[] = {
        {'A', U'A'},     {'~', U'~'},     {1, U'☺'},       {7, U'•'},       {8, U'◘'},
        {13, U'♪'},      {17, U'◄'},      {24, U'↑'},      {25, U'↓'},      {27, U'←'},
        {127, U'⌂'},     {130, U'é'},     {154, U'Ü'},     {158, U'₧'},     {178, U'▓'},
        {179, U'│'},     {186, U'║'},     {187, U'╗'},     {188, U'╝'},     {191, U'┐'},
        {192, U'└'},     {196, U'─'},     {200, U'╚'},     {201, U'╔'},     {205, U'═'},
        {217, U'┘'},     {218, U'┌'},     {225, U'ß'},     {227, U'π'},     {254, U'■'},
        {255, U'\u00A0'},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437Glyph(c.byte), c.glyph) << "byte " << int(c.byte);
}

TEST(Cp437, EveryGlyphLeadsBackToItsByte) {
    // Starts at 1 because bytes 0 and 32 share the blank, and the way back can give only one of
    // them, 32.
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(cp437FromUnicode(cp437Glyph(static_cast<std::uint8_t>(byte))), byte);
    EXPECT_EQ(cp437FromUnicode(U' '), 32);
    // A character outside the table gives -1, which no byte value can equal.
    EXPECT_EQ(cp437FromUnicode(U'€'), -1);
    EXPECT_EQ(cp437FromUnicode(U'ő'), -1);
}

TEST(Cp437, Utf8Encoding) {
    struct Case {
        char32_t character;
        std::string utf8;
    };
    // The cases need one, two, three and four bytes. U+00E9 is binary 00011 101001, which becomes
    // 110 00011 and 10 101001, or C3 A9.
    const Case cases[] = {
        {U'A', "A"},
        {U'é', "\xC3\xA9"},
        {U'\u00A0', "\xC2\xA0"},
        {U'▓', "\xE2\x96\x93"},
        {U'☺', "\xE2\x98\xBA"},
        {U'\U0001F600', "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        // The string starts with a character in it to show that encoding appends and does not
        // overwrite.
        std::string out = "x";
        appendUtf8(out, c.character);
        EXPECT_EQ(out, "x" + c.utf8) << std::hex << static_cast<unsigned>(c.character);
    }
}

}  // namespace
}  // namespace vc
