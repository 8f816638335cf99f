// Code page 437 where the locale is not UTF-8: lines and blocks through the alternate
// character set, the locale's own letters where it has them, ASCII stand-ins otherwise, and
// never more than one byte of plain text for a cell.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/Cp437.h"
#include "platform/terminal/TerminalGlyphs.h"

namespace vc {
namespace {

bool asciiOnly(char32_t c) { return c >= 32 && c < 127; }
bool latin1(char32_t c) { return (c >= 32 && c < 127) || (c >= 0xA0 && c < 0x100); }

using Kind = NarrowGlyph::Kind;

TEST(TerminalGlyphs, HowTheScreensCharactersAreDrawn) {
    struct Case {
        std::uint8_t byte;
        bool latin1Locale;
        Kind kind;
        char32_t character;  // Locale
        char alternate;      // AlternateSet
        char ascii;
    };
    const Case cases[] = {
        {'A', false, Kind::Locale, U'A', 0, 'A'},
        {0, false, Kind::Locale, U' ', 0, ' '},          // shows as a blank
        {178, false, Kind::AlternateSet, 0, 'a', '#'},   // the backdrop's dark shade
        {176, true, Kind::AlternateSet, 0, 'a', '.'},
        {179, false, Kind::AlternateSet, 0, 'x', '|'},   // single frame
        {196, false, Kind::AlternateSet, 0, 'q', '-'},
        {218, false, Kind::AlternateSet, 0, 'l', '+'},
        {191, false, Kind::AlternateSet, 0, 'k', '+'},
        {192, false, Kind::AlternateSet, 0, 'm', '+'},
        {217, false, Kind::AlternateSet, 0, 'j', '+'},
        {186, false, Kind::AlternateSet, 0, 'x', '|'},   // double frame, drawn single
        {205, false, Kind::AlternateSet, 0, 'q', '='},
        {201, false, Kind::AlternateSet, 0, 'l', '+'},
        {187, false, Kind::AlternateSet, 0, 'k', '+'},
        {200, false, Kind::AlternateSet, 0, 'm', '+'},
        {188, false, Kind::AlternateSet, 0, 'j', '+'},
        {197, false, Kind::AlternateSet, 0, 'n', '+'},
        {223, false, Kind::AlternateSet, 0, '0', '#'},   // the gauge's half block
        {130, false, Kind::Ascii, 0, 0, 'e'},            // é in ASCII
        {130, true, Kind::Locale, U'é', 0, 'e'},         // é in Latin-1
        {129, true, Kind::Locale, U'ü', 0, 'u'},
        {154, false, Kind::Ascii, 0, 0, 'U'},
        {225, true, Kind::Locale, U'ß', 0, 's'},
        {248, true, Kind::Locale, U'°', 0, 'o'},
        {227, true, Kind::Ascii, 0, 0, 'p'},             // π: not in Latin-1
        {24, true, Kind::Ascii, 0, 0, '^'},              // the menu footer's arrows
        {25, true, Kind::Ascii, 0, 0, 'v'},
        {17, true, Kind::Ascii, 0, 0, '<'},
        {26, false, Kind::Ascii, 0, 0, '>'},
        {27, false, Kind::Ascii, 0, 0, '<'},
        {127, false, Kind::Ascii, 0, 0, '^'},
        {255, false, Kind::Ascii, 0, 0, ' '},            // no-break space
        {255, true, Kind::Locale, U'\u00A0', 0, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "byte " << int(c.byte) << (c.latin1Locale ? " in Latin-1" : " in ASCII"));
        NarrowGlyph glyph = narrowGlyph(c.byte, c.latin1Locale ? latin1 : asciiOnly);
        EXPECT_EQ(glyph.kind, c.kind);
        EXPECT_EQ(glyph.ascii, c.ascii);
        if (c.kind == Kind::Locale) {
            EXPECT_EQ(glyph.character, c.character);
        }
        if (c.kind == Kind::AlternateSet) {
            EXPECT_EQ(glyph.alternate, c.alternate);
        }
    }
}

TEST(TerminalGlyphs, EveryByteHasOnePrintableStandInAndLinesUseTheLineDrawingSet) {
    const std::string vt100LineDrawing = "`afgjklmnopqrstuvwxyz{|}~0";
    for (int b = 0; b < 256; ++b) {
        auto byte = static_cast<std::uint8_t>(b);
        SCOPED_TRACE(::testing::Message() << "byte " << b);
        char ascii = asciiStandIn(byte);
        EXPECT_GE(ascii, 32);
        EXPECT_LT(ascii, 127);
        if (b >= 32 && b < 127) {
            EXPECT_EQ(ascii, static_cast<char>(b));
        }
        // Even a locale that showed everything gets the lines and blocks through the
        // alternate set, and every other glyph as it is.
        NarrowGlyph glyph = narrowGlyph(byte, [](char32_t) { return true; });
        if (b >= 176 && b <= 223) {
            EXPECT_EQ(glyph.kind, Kind::AlternateSet);
            EXPECT_NE(vt100LineDrawing.find(glyph.alternate), std::string::npos);
        } else {
            EXPECT_EQ(glyph.kind, Kind::Locale);
            EXPECT_EQ(glyph.character, cp437Glyph(byte));
        }
        // A locale that shows nothing leaves the stand-in.
        if (b < 176 || b > 223) {
            EXPECT_EQ(narrowGlyph(byte, [](char32_t) { return false; }).kind, Kind::Ascii);
        }
    }
}

TEST(TerminalGlyphs, NoEncodingWithAControlByteIsSafe) {
    const std::pair<std::string, bool> cases[] = {
        {"A", true},        {"\xE9", true},       {"\xC3\xA9", true},  // é in Latin-1 and in UTF-8
        {"\x9B", false},    {"\x85", false},       {"\x1B", false},      // CSI, NEL, ESC
        {"\x7F", false},    {"\xA0", true},        {"\xE2\x94\x80", true},  // ─ in UTF-8
        {"\x8E\xB1", true},  {"\xE9\x1B", false},  {"", false},         // a katakana in EUC-JP
    };
    for (const auto& [bytes, safe] : cases) EXPECT_EQ(safeEncoding(bytes), safe) << ::testing::PrintToString(bytes);
}

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = std::setlocale(LC_CTYPE, nullptr); }
    void TearDown() override { std::setlocale(LC_CTYPE, previous_.c_str()); }
    std::string previous_;
};

TEST_F(LocaleTest, TheAsciiLocaleShowsAsciiOnlyAndPlainTextIsOneByteACell) {
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C"));
    EXPECT_FALSE(localeIsUtf8());
    EXPECT_TRUE(localeShows(U'A'));
    EXPECT_FALSE(localeShows(U'é'));
    EXPECT_FALSE(localeShows(U'─'));
    std::string text;
    for (int b = 0; b < 256; ++b) appendLocaleGlyph(text, static_cast<std::uint8_t>(b));
    ASSERT_EQ(text.size(), 256u);
    for (unsigned char c : text) EXPECT_TRUE(c >= 32 && c < 127) << int(c);
    EXPECT_EQ(text.substr(176, 8), ".:#|++++");
    EXPECT_EQ(text.substr(128, 4), "Cuea");
}

TEST_F(LocaleTest, AUtf8LocaleGetsTheUnicodeGlyphs) {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale here";
    EXPECT_TRUE(localeIsUtf8());
    EXPECT_TRUE(localeShows(U'é'));
    for (int b = 0; b < 256; ++b) {
        std::string text, expected;
        appendLocaleGlyph(text, static_cast<std::uint8_t>(b));
        appendUtf8(expected, cp437Glyph(static_cast<std::uint8_t>(b)));
        EXPECT_EQ(text, expected) << "byte " << b;
    }
}

}  // namespace
}  // namespace vc
