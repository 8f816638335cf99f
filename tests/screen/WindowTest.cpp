// showWindow: the frame and text geometry, the four description errors in their order, the
// title and footer, the kinds, and the cursor put back.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/KeyCodes.h"
#include "screen/Window.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

// Distinct colours for every part, so each cell shows which part drew it.
WindowSpec makeSpec(int kind, int edgeStyle, int top, int left) {
    WindowSpec spec;
    // The fields are 16 bits wide; the casts here let the tests pass plain ints.
    spec.kind = static_cast<std::int16_t>(kind);
    spec.edgeStyle = static_cast<std::int16_t>(edgeStyle);
    spec.top = static_cast<std::int16_t>(top);
    spec.left = static_cast<std::int16_t>(left);
    spec.frameForeground = 14, spec.frameBackground = 1;
    spec.textForeground = 15, spec.textBackground = 2;
    spec.highlightForeground = 0, spec.highlightBackground = 7;
    spec.titleForeground = 12, spec.titleBackground = 3;
    spec.footerForeground = 10, spec.footerBackground = 5;
    return spec;
}

// What a cell of a fresh console holds before anything is drawn on it.
const Cell kUntouched{' ', 7, 0};

// Takes an int because the box characters lie above 127, where a signed char would be negative.
// The colours here and in text() have to match makeSpec().
Cell frame(int ch) { return Cell{static_cast<std::uint8_t>(ch), 14, 1}; }
Cell text(char ch) { return Cell{static_cast<std::uint8_t>(ch), 15, 2}; }

class WindowTest : public ::testing::Test {
protected:
    // The message of the WindowFault that showWindow ends with, or "" when it returns.
    std::string failureOf(WindowSpec spec, const std::vector<std::string>& lines, std::string_view title = "",
                          std::string_view footer = "") {
        // The spec is taken by value, so a caller sees the message but not the result that
        // showWindow writes.
        try {
            showWindow(screen, spec, lines, title, footer);
        } catch (const WindowFault& end) {
            return end.message;
        }
        return "";
    }

    VirtualConsole console;
    Screen screen{console};
};

TEST_F(WindowTest, FrameAndTextFillTheirRectangle) {
    WindowSpec spec = makeSpec(0, 1, 3, 5);
    showWindow(screen, spec, {"abc", "de"}, "", "");
    // Rows 3 to 3 + 2 + 1 = 6, columns 5 to 5 + 3 + 3 = 11.
    const std::vector<std::vector<Cell>> expected = {
        {frame(218), frame(196), frame(196), frame(196), frame(196), frame(196), frame(191)},
        {frame(179), text(' '), text('a'), text('b'), text('c'), text(' '), frame(179)},
        {frame(179), text(' '), text('d'), text('e'), text(' '), text(' '), frame(179)},
        {frame(192), frame(196), frame(196), frame(196), frame(196), frame(196), frame(217)},
    };
    // The text area is the longest line plus a blank on each side, so the shorter "de" is padded
    // with blanks in the text colours up to the right edge.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(console.at(3 + r, 5 + c), expected[r][c]) << "row " << 3 + r << " column " << 5 + c;
    // Together with the next loop this walks the ring of cells just outside the window, which must
    // keep the console's own blanks.
    for (int r = 2; r <= 7; ++r) {
        EXPECT_EQ(console.at(r, 4), kUntouched);
        EXPECT_EQ(console.at(r, 12), kUntouched);
    }
    for (int c = 4; c <= 12; ++c) {
        EXPECT_EQ(console.at(2, c), kUntouched);
        EXPECT_EQ(console.at(7, c), kUntouched);
    }
    EXPECT_EQ(spec.result, 0);
}

TEST_F(WindowTest, EdgeStylesGiveTheirFrameCharacters) {
    struct Case {
        int style;
        int topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal;
    };
    // Style 0 draws its edge with blanks, but in the frame colours, so those cells still differ
    // from untouched ones.
    const Case cases[] = {
        {0, 32, 32, 32, 32, 32, 32},
        {1, 218, 191, 192, 217, 179, 196},
        {2, 201, 187, 200, 188, 186, 205},
    };
    // The windows go over one another on one console, so each style must replace the edge of the
    // one before.
    for (const Case& c : cases) {
        WindowSpec spec = makeSpec(0, c.style, 10, 10);
        showWindow(screen, spec, {"x"}, "", "");  // rows 10-12, columns 10-14
        SCOPED_TRACE(c.style);
        EXPECT_EQ(console.at(10, 10), frame(c.topLeft));
        EXPECT_EQ(console.at(10, 12), frame(c.horizontal));
        EXPECT_EQ(console.at(10, 14), frame(c.topRight));
        EXPECT_EQ(console.at(11, 10), frame(c.vertical));
        EXPECT_EQ(console.at(11, 14), frame(c.vertical));
        EXPECT_EQ(console.at(12, 10), frame(c.bottomLeft));
        EXPECT_EQ(console.at(12, 14), frame(c.bottomRight));
    }
}

TEST_F(WindowTest, WindowsUpToTheScreenEdgeAreDrawnAndBeyondItFail) {
    struct Case {
        int top, left;
        int lineCount;
        bool drawn;
    };
    // Ten-character lines: right = left + 13.
    const Case cases[] = {
        {23, 1, 1, true},    // bottom on row 25
        {24, 1, 1, false},   // bottom on row 26
        {20, 1, 4, true},    // bottom 25 with four lines
        {21, 1, 4, false},
        {1, 67, 1, true},    // right on column 80
        {1, 68, 1, false},   // right on column 81
        {0, 5, 1, false},
        {5, 0, 1, false},
        {1, 1, 23, true},    // the whole height
    };
    for (const Case& c : cases) {
        // A frame left by an earlier case would make the search for character 201 below succeed,
        // so each case needs an empty screen.
        VirtualConsole fresh;
        Screen freshScreen(fresh);
        WindowSpec spec = makeSpec(0, 2, c.top, c.left);
        // Equal lines are no error here, because kind 0 assigns no hot keys.
        std::vector<std::string> lines(static_cast<std::size_t>(c.lineCount), "0123456789");
        std::string failure;
        try {
            showWindow(freshScreen, spec, lines, "", "");
        } catch (const WindowFault& end) {
            failure = end.message;
        }
        SCOPED_TRACE(::testing::Message() << "top " << c.top << " left " << c.left << " lines " << c.lineCount);
        if (c.drawn) {
            EXPECT_EQ(failure, "");
            // Finding the bottom right corner in its place shows that the window was drawn to its
            // full size; for top 23 and left 1 that is row 25, column 14.
            EXPECT_EQ(fresh.at(c.top + c.lineCount + 1, c.left + 13), frame(188));
        } else {
            EXPECT_EQ(failure, kWindowOffScreenError);
            // 201 is the top left corner of edge style 2, so its absence shows that the size is
            // checked before drawing starts.
            EXPECT_FALSE(fresh.contains(std::string(1, static_cast<char>(201)))) << "nothing of the frame is drawn";
        }
    }
}

TEST_F(WindowTest, DescriptionErrorsAreCheckedInTheirOrder) {
    struct Case {
        const char* what;
        int kind, edgeStyle, top;
        std::vector<std::string> lines;
        std::string_view message;
    };
    // The first three cases hold more than one error, so the message tells which check comes
    // first: text, then position, then edge, then hot keys. In "AB", "BA", "AB" the first two
    // items take A and B, which leaves nothing for the third.
    const Case cases[] = {
        {"no lines, off screen, bad edge", 2, 7, 30, {}, kWindowTextError},
        {"off screen and bad edge", 2, 7, 30, {"1", "2"}, kWindowOffScreenError},
        {"bad edge and no unique hot key", 2, 3, 5, {"A", "A"}, kWindowEdgeError},
        {"negative edge style", 0, -1, 5, {"A"}, kWindowEdgeError},
        {"no unique hot key", 2, 1, 5, {"AB", "BA", "AB"}, kWindowHotKeyError},
        {"a blank item has no hot key", 2, 1, 5, {"1.", "   "}, kWindowHotKeyError},
    };
    for (const Case& c : cases) {
        VirtualConsole fresh;
        Screen freshScreen(fresh);
        // A known print position, so that the place where the message appears can be checked.
        freshScreen.locate(3, 7);
        WindowSpec spec = makeSpec(c.kind, c.edgeStyle, c.top, 10);
        std::string failure;
        try {
            showWindow(freshScreen, spec, c.lines, "", "");
        } catch (const WindowFault& end) {
            failure = end.message;
        }
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure, c.message);
        if (c.message == kWindowHotKeyError) {
            // The menu fails after the window is drawn: the message follows the bottom edge.
            int bottom = 5 + static_cast<int>(c.lines.size()) + 1;
            // Works out the right edge as showWindow should place it: for "AB", "BA", "AB" the
            // width is 2, so right is 10 + 2 + 3 = 15, bottom is 5 + 3 + 1 = 9 and the message
            // starts at row 9, column 16.
            std::size_t width = 0;
            for (const std::string& line : c.lines) width = std::max(width, line.size());
            int right = 10 + static_cast<int>(width) + 3;
            // 217 is the bottom right corner of edge style 1, which both hot key cases use.
            EXPECT_EQ(fresh.at(bottom, right).ch, 217);
            EXPECT_EQ(fresh.textAt(bottom, right + 1, static_cast<int>(c.message.size())), c.message);
            EXPECT_EQ(freshScreen.row(), bottom + 1);
        } else {
            // Nothing is drawn: the message is printed at the cursor, followed by a line end.
            EXPECT_EQ(fresh.textAt(3, 7, static_cast<int>(c.message.size())), c.message);
            EXPECT_EQ(freshScreen.row(), 4);
            // The two characters are 218 and 201, the top left corners of edge styles 1 and 2;
            // neither may be on the screen.
            EXPECT_EQ(fresh.dump().find_first_of("\xDA\xC9"), std::string::npos);
        }
        // Holds for both branches, since the message ends with a line end wherever it was printed.
        EXPECT_EQ(freshScreen.column(), 1);
    }
}

TEST_F(WindowTest, HotKeysAreCheckedOnlyForMenus) {
    // Kind 1 waits for a key, so one must be in the script before the window is shown.
    console.key('x');
    WindowSpec spec = makeSpec(1, 1, 5, 10);
    EXPECT_EQ(failureOf(spec, {"same", "same"}), "");
}

TEST_F(WindowTest, ATitleOrFooterLongerThanEveryLineWidensTheWindow) {
    WindowSpec spec = makeSpec(0, 1, 5, 10);
    showWindow(screen, spec, {"ab"}, "A long title", "");
    // width 12: right = 10 + 12 + 3 = 25; the title starts at (10 + 25 - 12 + 1) \ 2 = 12.
    EXPECT_EQ(console.at(5, 25), frame(191));
    EXPECT_EQ(console.at(7, 25), frame(217));
    EXPECT_EQ(console.at(6, 25), frame(179));
    // Columns 11 to 24 are the whole inside of the window: the line is padded to the width of the
    // title, not to its own.
    EXPECT_EQ(console.textAt(6, 11, 14), " ab           ");
    EXPECT_EQ(console.textAt(5, 12, 12), "A long title");
    EXPECT_EQ(console.at(5, 12), (Cell{'A', 12, 3}));
    // The title covers columns 12 to 23, and the edge must still show on both sides of it.
    EXPECT_EQ(console.at(5, 11), frame(196));
    EXPECT_EQ(console.at(5, 24), frame(196));

    // In this box the footer is the widest part. Three lines from row 21 put the bottom edge on
    // row 25, the last one on the screen.
    VirtualConsole other;
    Screen otherScreen(other);
    WindowSpec box = makeSpec(0, 1, 21, 23);
    showWindow(otherScreen, box, {"one", "two", "three"}, "Sorry", "Hit any key to continue");
    // width 23: right = 23 + 23 + 3 = 49.
    EXPECT_EQ(other.at(21, 49), frame(191));
    EXPECT_EQ(other.textAt(25, 25, 23), "Hit any key to continue");
    EXPECT_EQ(other.at(25, 25), (Cell{'H', 10, 5}));
    EXPECT_EQ(other.textAt(21, 34, 5), "Sorry");  // (23 + 49 - 5 + 1) \ 2 = 34
}

TEST_F(WindowTest, TitleAndFooterAreCentredByIntegerDivision) {
    struct Case {
        std::string label;
        int column;
    };
    // One ten-character line from column 10: right = 23, so the start is (34 - LEN) \ 2.
    const Case cases[] = {{"A", 16}, {"Ab", 16}, {"Abc", 15}, {"Abcd", 15}, {"Abcdefghij", 12}};
    for (const Case& c : cases) {
        VirtualConsole fresh;
        Screen freshScreen(fresh);
        WindowSpec spec = makeSpec(0, 1, 5, 10);
        showWindow(freshScreen, spec, {"0123456789"}, c.label, c.label);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(fresh.textAt(5, c.column, static_cast<int>(c.label.size())), c.label);
        // The edge continues right up to the label; no blank is put in front of it.
        EXPECT_EQ(fresh.at(5, c.column - 1), frame(196));
        EXPECT_EQ(fresh.textAt(7, c.column, static_cast<int>(c.label.size())), c.label);
        // 10 is the footer's foreground, where the title has 12, so the two labels cannot have
        // swapped colours.
        EXPECT_EQ(fresh.at(7, c.column).fg, 10);
    }
}

TEST_F(WindowTest, WaitingWindowReturnsTheKeyAndPutsTheCursorBack) {
    // The list mixes a character with special keys because the result must be the key's code,
    // unchanged, for both sorts. The int cast gives the braced list the single element type it
    // needs.
    for (int key : {int('q'), keys::Enter, keys::F1, keys::AltF5}) {
        console.key(0).key(key);  // a poll that finds nothing first
        WindowSpec spec = makeSpec(1, 1, 21, 23);
        // Drawing the window moves the print position, so a place outside the box is set first and
        // must be found again afterwards.
        screen.locate(7, 9);
        showWindow(screen, spec, {"one", "two", "three"}, "Sorry", "Hit any key to continue");
        EXPECT_EQ(spec.result, key);
        EXPECT_EQ(screen.row(), 7);
        EXPECT_EQ(screen.column(), 9);
        EXPECT_TRUE(console.scriptDone());
    }
}

TEST_F(WindowTest, ShowOnlyWindowsReadNoKeyAndLeaveTheLastColours) {
    // 1 waits for a key and 2 is a menu; these three stand for other kinds, a negative one
    // included, which draw and return.
    for (int kind : {0, 3, -1}) {
        WindowSpec spec = makeSpec(kind, 1, 21, 28);
        // A value other than 0 beforehand, so that the check below proves showWindow writes the
        // result and does not just leave it.
        spec.result = 5;
        screen.locate(2, 3);
        showWindow(screen, spec, {"Gathering information"}, "", "");  // an empty script: no key is read
        EXPECT_EQ(spec.result, 0);
        EXPECT_EQ(screen.row(), 2);
        EXPECT_EQ(screen.column(), 3);
        // 14 on 1 is the frame pair of makeSpec(). The print position is put back but the colours
        // are not, so a caller has to set its own before printing again.
        EXPECT_EQ(screen.fg(), 14);  // the colours are not restored
        EXPECT_EQ(screen.bg(), 1);
    }
}

}  // namespace
}  // namespace vc
