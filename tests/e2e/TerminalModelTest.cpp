// The terminal model the end-to-end tests read the program's output with: the control
// sequences curses sends for xterm-256color do to its cells what they do to a terminal's.
#include <gtest/gtest.h>

#include "tests/support/TerminalModel.h"

namespace vc::test {
namespace {

std::string start(const TerminalModel& model, int row, std::size_t length) { return model.row(row).substr(0, length); }

TEST(TerminalModel, CursorMovesAndText) {
    TerminalModel model;
    model.feed("\x1b[3;5Habc\x1b[2dX\x1b[10GY\r\nZ\x1b[1;1H\x1b[2Cq");
    EXPECT_EQ(start(model, 2, 10), "       X Y");
    EXPECT_EQ(start(model, 3, 8), "Z   abc ");  // the line end after Y: row 3, column 1
    EXPECT_EQ(start(model, 1, 3), "  q");
}

TEST(TerminalModel, LineEditsShiftTheRestOfTheRow) {
    TerminalModel model;
    model.feed("\x1b[1;1Habcdef\x1b[1;2H\x1b[2P");  // delete b and c
    EXPECT_EQ(start(model, 1, 6), "adef  ");
    model.feed("\x1b[1;2H\x1b[1@Q");  // insert a blank and write over it
    EXPECT_EQ(start(model, 1, 6), "aQdef ");
    model.feed("\x1b[1;3H\x1b[2X");  // erase two in place
    EXPECT_EQ(start(model, 1, 6), "aQ  f ");
    model.feed("\x1b[1;4H\x1b[K");
    EXPECT_EQ(start(model, 1, 6), "aQ    ");
    model.feed("\x1b[2;1H-\x1b[4b");  // a repeat of the last character
    EXPECT_EQ(start(model, 2, 6), "----- ");
}

TEST(TerminalModel, Utf8CharactersAreOneCellEachAndTheLastColumnWraps) {
    TerminalModel model;
    model.feed("\x1b[1;79H\xe2\x96\x93\xe2\x96\x80Z");
    EXPECT_EQ(model.row(1).substr(model.row(1).size() - 6), "\xe2\x96\x93\xe2\x96\x80");
    EXPECT_EQ(start(model, 2, 1), "Z");
    EXPECT_TRUE(model.shows("\xe2\x96\x93\xe2\x96\x80"));
}

TEST(TerminalModel, TheAlternateScreenStartsBlankAndTheNormalOneComesBack) {
    TerminalModel model;
    model.feed("normal\x1b[?1049h\x1b[H\x1b[2Jalternate");
    EXPECT_TRUE(model.shows("alternate"));
    EXPECT_FALSE(model.shows("normal"));
    model.feed("\x1b[?1049l");
    EXPECT_TRUE(model.shows("normal"));
    EXPECT_FALSE(model.shows("alternate"));
}

TEST(TerminalModel, SequencesSplitBetweenFeedsAndAttributesChangeNoCell) {
    TerminalModel model;
    model.feed("\x1b[");
    model.feed("2;3");
    model.feed("H\x1b[0;1m\x1b[93m\x1b[44m\xe2");
    model.feed("\x94\x82ok\x1b(B\x1b[m");
    EXPECT_EQ(start(model, 2, 7), "  \xe2\x94\x82ok");
}

}  // namespace
}  // namespace vc::test
