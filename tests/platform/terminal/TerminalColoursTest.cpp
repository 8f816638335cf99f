// DOS colours on a terminal: blue and red swapped against ANSI, bright forms, blinking, and
// colour pairs that never mix up two colour combinations.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/terminal/TerminalColours.h"

namespace vc {
namespace {

TEST(TerminalColours, DosColourNumbersBecomeAnsiNumbers) {
    // DOS: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 white.
    // ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int dos = 0; dos < 8; ++dos) EXPECT_EQ(ansiFromDos(dos), expected[dos]) << dos;
}

TEST(TerminalColours, ThePaletteOfTheScreens) {
    struct Case {
        int fg, bg;
        bool bright;
        int ansiFg, ansiBg;
        bool bold, blink;
    };
    const Case cases[] = {
        {14, 4, false, 3, 1, true, false},   // warning: yellow on red
        {14, 4, true, 11, 1, true, false},   // the same where bright colours exist
        {30, 4, false, 3, 1, true, true},    // the blinking warning lines
        {30, 4, true, 11, 1, true, true},
        {15, 1, false, 7, 4, true, false},   // status text: bright white on blue
        {15, 1, true, 15, 4, true, false},
        {7, 0, false, 7, 0, false, false},   // backdrop
        {7, 1, false, 7, 4, false, false},   // list
        {0, 7, false, 0, 7, false, false},   // menu text
        {6, 0, false, 3, 0, false, false},   // brown is dim yellow
        {8, 0, true, 8, 0, true, false},     // dark grey
        {23, 1, false, 7, 4, false, true},   // 7 + 16 blinks without being bright
        {7, 12, false, 7, 1, false, false},  // a background of 8 and up is the blink bit
    };
    for (const Case& c : cases) {
        TerminalColour colour = terminalColour(c.fg, c.bg, c.bright);
        SCOPED_TRACE(::testing::Message() << c.fg << "/" << c.bg << (c.bright ? " bright" : ""));
        EXPECT_EQ(colour.foreground, c.ansiFg);
        EXPECT_EQ(colour.background, c.ansiBg);
        EXPECT_EQ(colour.bold, c.bold);
        EXPECT_EQ(colour.blink, c.blink);
    }
}

TEST(TerminalColours, EachPairHoldsOneColourCombination) {
    for (bool bright : {false, true}) {
        std::map<int, std::pair<int, int>> pairs;
        for (int fg = 0; fg < 32; ++fg)
            for (int bg = 0; bg < 16; ++bg) {
                TerminalColour colour = terminalColour(fg, bg, bright);
                ASSERT_GE(colour.pair, 0);
                ASSERT_LT(colour.pair, terminalPairCount(bright));
                auto [it, fresh] = pairs.emplace(colour.pair, std::pair{colour.foreground, colour.background});
                EXPECT_EQ(it->second, (std::pair{colour.foreground, colour.background}))
                    << "pair " << colour.pair << " reused for DOS " << fg << "/" << bg;
            }
        // Pair 0 is the terminal's fixed pair, set to grey on black.
        EXPECT_EQ(pairs.at(0), (std::pair{7, 0}));
        EXPECT_EQ(static_cast<int>(pairs.size()), terminalPairCount(bright));
    }
}

TEST(TerminalColours, WithoutColoursTheHighlightAndTheBoxesAreReverseVideo) {
    // The dark grounds of the screens stay normal; the highlight (14/4), the message box, the
    // warning (red) and the menus (white) stand out in reverse video.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {4, true}, {7, true}, {2, true},
                                          {3, true},  {5, true},  {6, true}, {9, false}, {12, true}};
    for (auto [background, reverse] : cases) EXPECT_EQ(reverseWithoutColours(background), reverse) << background;
}

}  // namespace
}  // namespace vc
