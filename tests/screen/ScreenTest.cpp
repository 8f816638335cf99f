// The Screen's print position: text runs on past column 80, the screen scrolls only when a
// line end or a character goes past its last cell, and the key readers place the cursor.
#include <gtest/gtest.h>

#include "screen/Screen.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

// Prints through a Screen and reads the cells and the cursor back from the virtual console beneath
// it. Filling column 80 leaves the print position past the row's end; the move to the next row, or
// the scroll at the bottom, comes with the next character or line end. Several tests rest on that
// delay. The fixture gives each test a fresh console, with the screen declared after it because it
// is built on it.
class ScreenTest : public ::testing::Test {
protected:
    VirtualConsole console;
    Screen screen{console};
};

TEST_F(ScreenTest, TextPastColumn80GoesOnAtTheStartOfTheNextRow) {
    screen.color(2, 3);
    // Columns 78 to 80 take abc, then de opens row 5 and leaves the print position in column 3.
    screen.printAt(4, 78, "abcde");
    EXPECT_EQ(console.textAt(4, 78, 3), "abc");
    EXPECT_EQ(console.textAt(5, 1, 2), "de");
    EXPECT_EQ(console.at(5, 2), (Cell{'e', 2, 3}));
    EXPECT_EQ(screen.row(), 5);
    EXPECT_EQ(screen.column(), 3);
}

TEST_F(ScreenTest, FillingTheLastCellDoesNotScroll) {
    screen.printAt(1, 1, "top");
    // Exactly 80 characters end in the last cell, and without a further character "top" must stay
    // on row 1.
    screen.printAt(25, 1, std::string(80, 'z'));
    EXPECT_EQ(console.textAt(1, 1, 3), "top");
    EXPECT_EQ(console.rowText(25), std::string(80, 'z'));
}

TEST_F(ScreenTest, ACharacterPastTheLastCellScrollsTheScreenUp) {
    screen.color(4, 1);
    screen.printAt(1, 1, "first");
    screen.printAt(2, 1, "second");
    // x and y fill columns 79 and 80 of row 25; z finds no cell left, so the screen moves up, xy
    // lands on row 24 and z starts the new last row.
    screen.printAt(25, 79, "xyz");
    EXPECT_EQ(console.textAt(1, 1, 6), "second");
    EXPECT_EQ(console.textAt(24, 79, 2), "xy");
    EXPECT_EQ(console.at(24, 79), (Cell{'x', 4, 1}));
    EXPECT_EQ(console.at(25, 1), (Cell{'z', 4, 1}));
    EXPECT_EQ(console.at(25, 2), (Cell{' ', 4, 1}));  // the new row is blank in the current colours
}

TEST_F(ScreenTest, ALineEndOnTheLastRowScrolls) {
    screen.color(7, 0);
    screen.printAt(1, 1, "gone");
    screen.printAt(2, 1, "kept");
    // Changing the colours before the scroll separates two rules: rows that move keep their own 7
    // on 0, while the new blank row takes the current 14 on 4.
    screen.color(14, 4);
    screen.locate(25, 1);
    screen.printLine("bottom");
    EXPECT_EQ(console.textAt(1, 1, 4), "kept");
    EXPECT_EQ(console.at(1, 1), (Cell{'k', 7, 0}));
    EXPECT_EQ(console.textAt(24, 1, 6), "bottom");
    EXPECT_EQ(console.at(25, 1), (Cell{' ', 14, 4}));
    EXPECT_EQ(screen.row(), 25);
    EXPECT_EQ(screen.column(), 1);
}

TEST_F(ScreenTest, PrintLineMovesToTheNextRow) {
    screen.locate(3, 10);
    screen.printLine("one");
    // Lands in column 1 of row 4; the starting column 10 is not kept.
    screen.print("two");
    EXPECT_EQ(console.textAt(3, 10, 3), "one");
    EXPECT_EQ(console.textAt(4, 1, 3), "two");
}

TEST_F(ScreenTest, ClearFillsTheScreenInTheCurrentColours) {
    screen.printAt(10, 10, "text");
    screen.color(14, 4);
    screen.clear();
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(console.at(r, c), (Cell{' ', 14, 4})) << r << "," << c;
    EXPECT_EQ(screen.row(), 1);
    EXPECT_EQ(screen.column(), 1);
}

TEST_F(ScreenTest, KeyReadersShowTheCursorAtThePrintPosition) {
    console.key('a').key('b');
    screen.printAt(7, 80, "x");  // the print position is past the last column
    screen.showCursor(CursorShape::Tall);
    // Shows the cursor in column 80, the last real cell, although the print position is already
    // beyond it.
    EXPECT_EQ(screen.waitKey(), 'a');
    EXPECT_EQ(console.cursorRow(), 7);
    EXPECT_EQ(console.cursorColumn(), 80);
    EXPECT_EQ(console.cursorShape(), CursorShape::Tall);
    screen.hideCursor();
    screen.locate(2, 3);
    // Polling places the cursor as waiting does, and here it also passes on the hidden shape.
    EXPECT_EQ(screen.pollKey(), 'b');
    EXPECT_EQ(console.cursorRow(), 2);
    EXPECT_EQ(console.cursorShape(), CursorShape::Hidden);
}

}  // namespace
}  // namespace vc
