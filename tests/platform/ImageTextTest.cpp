// The screen printed after the terminal is given back: UTF-8 lines with trailing blanks and
// trailing empty rows cut, and no control characters.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ImageText.h"

namespace vc {
namespace {

struct Image {
    ImageBytes bytes;
    Image() { std::memset(bytes, ' ', sizeof bytes); }
    void write(int row, int column, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            bytes[row - 1][column - 1 + static_cast<int>(i)] = static_cast<std::uint8_t>(text[i]);
    }
};

TEST(ImageText, ABlankScreenPrintsNothing) {
    Image image;
    EXPECT_EQ(imageText(image.bytes), "");
    std::memset(image.bytes, 0, sizeof image.bytes);
    EXPECT_EQ(imageText(image.bytes), "");
}

TEST(ImageText, RowsKeepTheirPlaceAndLoseTrailingBlanks) {
    Image image;
    image.write(2, 3, "Hello  ");
    image.write(4, 80, "x");
    image.write(20, 1, "last");
    std::string expected = "\n  Hello\n\n" + std::string(79, ' ') + "x\n";
    for (int row = 5; row < 20; ++row) expected += "\n";
    expected += "last\n";
    EXPECT_EQ(imageText(image.bytes), expected);
}

TEST(ImageText, EveryByteComesOutAsAGlyphAndNoneAsAControl) {
    Image image;
    for (int byte = 0; byte < 256; ++byte) image.bytes[byte / 80][byte % 80] = static_cast<std::uint8_t>(byte);
    std::string text = imageText(image.bytes);
    for (unsigned char c : text) {
        EXPECT_TRUE(c == '\n' || c >= 0x20) << "control byte " << int(c);
        EXPECT_NE(c, 0x7F);
    }
    EXPECT_EQ(text.substr(0, 7), " \xE2\x98\xBA\xE2\x98\xBB");  // 0, 1, 2: blank, smiley, black smiley
    // The last byte, 255, is a no-break space: not a blank to cut.
    EXPECT_EQ(text.substr(text.size() - 3), "\xC2\xA0\n");
}

TEST(ImageText, AGlyphWriterChoosesEachCellsText) {
    Image image;
    image.write(1, 1, "a\xB3" "b");
    image.bytes[1][0] = 0xC4;
    auto bracketed = [](std::string& out, std::uint8_t byte) { out += byte < 128 ? static_cast<char>(byte) : '#'; };
    EXPECT_EQ(imageText(image.bytes, glyphTexts(bracketed)), "a#b\n#\n");
}

// In colour: a run of one pair opens with its sequence, every shown row closes with the reset,
// a blank on a colour is kept at a row's end, and blank rows at the bottom go whatever their
// colour (the warning's red rows would scroll the screen's first row away).
TEST(ImageText, InColourEachRunOpensWithItsPairAndEachRowEndsWithTheReset) {
    ImageCells cells;
    auto write = [&](int row, int column, const std::string& text, int fg, int bg) {
        for (std::size_t i = 0; i < text.size(); ++i)
            cells[row - 1][column - 1 + static_cast<int>(i)] = Cell{static_cast<std::uint8_t>(text[i]), fg, bg};
    };
    write(1, 1, "AB", 7, 0);
    write(1, 3, "C", 14, 4);
    write(1, 4, "  ", 14 + 16, 4);  // blinking: the blink is left out
    write(3, 2, "x", 7, 1);
    for (int row = 20; row <= 25; ++row) write(row, 1, std::string(80, ' '), 14, 4);
    auto pair = [](void*, int fg, int bg) { return "<" + std::to_string(fg) + "," + std::to_string(bg) + ">"; };
    EXPECT_EQ(colouredImageText(cells, glyphTexts(), pair, nullptr, "</>"),
              "<7,0>AB<14,4>C  </>\n"
              "\n"
              "<7,0> <7,1>x</>\n");
}

}  // namespace
}  // namespace vc
