// The title backdrop, the warning screen and the phase announcement, cell by cell.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "screen/Backdrop.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

using Grid = std::vector<std::vector<Cell>>;

// Copies the console into a grid indexed like the screen, from row 1 and column 1. Row 0 and
// column 0 exist only to avoid shifting the indices and are not compared.
Grid gridOf(const VirtualConsole& console) {
    Grid grid(26, std::vector<Cell>(81));
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) grid[r][c] = console.at(r, c);
    return grid;
}

// Puts text into an expected grid without wrapping or checking bounds, so the caller must keep it
// within the 80 columns. Each character is cast to an unsigned byte, which keeps the codes of the
// frame characters above 127 intact.
void write(Grid& grid, int row, int column, std::string_view text, int fg, int bg) {
    for (std::size_t i = 0; i < text.size(); ++i)
        grid[row][column + static_cast<int>(i)] = Cell{static_cast<std::uint8_t>(text[i]), fg, bg};
}

// Every differing cell is counted, but only the first five are described; a wrong colour over the
// whole screen would otherwise print 2000 messages. The final check fails with the full number.
void expectSame(const Grid& actual, const Grid& expected) {
    int differences = 0;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            if (!(actual[r][c] == expected[r][c]) && ++differences <= 5)
                ADD_FAILURE() << "row " << r << " column " << c << ": '" << char(actual[r][c].ch) << "' "
                              << actual[r][c].fg << "/" << actual[r][c].bg << ", expected '"
                              << char(expected[r][c].ch) << "' " << expected[r][c].fg << "/" << expected[r][c].bg;
    EXPECT_EQ(differences, 0);
}

Grid expectedBackdrop() {
    Grid grid(26, std::vector<Cell>(81));
    // Rows 1 to 20 carry the pattern character and rows 21 to 25 are blank, which is the area the
    // phase window and the gauge use. The texts are then written over the pattern in yellow.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) grid[r][c] = Cell{static_cast<std::uint8_t>(r <= 20 ? 178 : ' '), 7, 0};
    write(grid, 3, 31, " * Vellumcraft * ", 14, 0);
    write(grid, 4, 31, " *     for     * ", 14, 0);
    write(grid, 5, 25, " Personal Ancestral File (tm) ", 14, 0);
    write(grid, 6, 25, "  Version 6.3 (November 1994) ", 14, 0);
    write(grid, 16, 12, "Personal Ancestral File and PAF are registered trademarks", 14, 0);
    write(grid, 17, 21, "of the Corporation of the President of", 14, 0);
    write(grid, 18, 16, "The Church of Jesus Christ of Latter-Day Saints", 14, 0);
    return grid;
}

class BackdropTest : public ::testing::Test {
protected:
    // The screen starts in odd colours, so a cell that the code under test forgets to paint stays
    // visible as a difference.
    BackdropTest() {
        screen.color(3, 5);  // something else on screen first
        screen.clear();
    }
    VirtualConsole console;
    // Must stay declared after console: members are constructed in the order of declaration, and
    // the screen is built on the console.
    Screen screen{console};
};

TEST_F(BackdropTest, TheBackdropPaintsEveryCell) {
    drawBackdrop(screen);
    expectSame(gridOf(console), expectedBackdrop());
    EXPECT_EQ(screen.fg(), 7);
    EXPECT_EQ(screen.bg(), 0);
    // The print position is back at the top-left corner, where the messages printed over
    // a phase's screen begin.
    EXPECT_EQ(screen.row(), 1);
    EXPECT_EQ(screen.column(), 1);
}

TEST_F(BackdropTest, TheWarningScreenIsYellowOnRedWithFiveBlinkingLines) {
    // The check is queued ahead of the first key, so it runs while showWarning is waiting for
    // input and sees the finished screen. After the call returned it would be too late to tell
    // what had been shown at that moment.
    console.check([&] {
        Grid expected(26, std::vector<Cell>(81));
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c) expected[r][c] = Cell{' ', 14, 4};
        write(expected, 2, 11, "Vellumcraft for Personal Ancestral File (tm), Version 6.3", 14, 4);
        // Foreground 30 is yellow, 14, plus 16 for blinking. The list gives the row and first
        // column of each of the five places.
        for (auto [row, column] : {std::pair{5, 10}, {5, 50}, {6, 30}, {7, 10}, {7, 50}})
            write(expected, row, column, "W A R N I N G ! ! !", 30, 4);
        write(expected, 11, 5, "This program will access and write to your Personal Ancestral File", 14, 4);
        write(expected, 12, 5, "files.  You should have a back up copy or be using a copy of the PAF", 14, 4);
        write(expected, 13, 5, "files with this program to insure that you can recover any information", 14, 4);
        write(expected, 14, 5, "that may inadvertently be lost.", 14, 4);
        write(expected, 17, 15, "HAVE YOU MADE A BACK UP OR ARE YOU USING A COPY?", 14, 4);
        write(expected, 20, 14, "Push the F1 key to continue, any other key to abort.", 14, 4);
        expectSame(gridOf(console), expected);
    });
    console.key(keys::F1);
    EXPECT_EQ(showWarning(screen, 14, 4), keys::F1);
    console.key('x');
    EXPECT_EQ(showWarning(screen, 14, 4), 'x');
    // A click, single or double, neither goes on nor stops: the next key decides.
    console.click(10, 40).click(3, 3, true).key('q');
    EXPECT_EQ(showWarning(screen, 14, 4), 'q');
    console.click(10, 40).key(keys::F1);
    EXPECT_EQ(showWarning(screen, 14, 4), keys::F1);
}

TEST_F(BackdropTest, ThePhaseWindowIsCentredOverAFreshBackdrop) {
    struct Case {
        std::string text;
        int left, right;
    };
    // The window is four columns wider than its text, for two borders and a blank on either side,
    // and starts at (81 - width) / 2 rounded down. "Gathering information" has 21 characters, so
    // the width is 25 and the window runs from 28 to 52. An even width cannot be centred exactly:
    // 42 characters give 46 columns, with 16 free on the left and 18 on the right. An empty text
    // still gets a window of four columns.
    const Case cases[] = {
        {"Gathering information", 28, 52},
        {"Alphabetizing the names", 27, 53},
        {"Search each individual and count the names", 17, 62},
        {"Writing the new NAME2.DAT file", 23, 56},
        {"", 38, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WindowSpec status = makeStatusWindow();
        std::string statusText = "before";
        // The screen is spoiled again for each case, so the backdrop has to be painted afresh and
        // nothing of the previous, perhaps wider, window can remain.
        screen.color(3, 5);
        screen.clear();
        announcePhase(screen, status, statusText, c.text);
        // The caller's text variable is replaced as well as the window drawn, which is why it
        // starts out as "before".
        EXPECT_EQ(statusText, c.text);
        EXPECT_EQ(status.left, c.left);

        Grid expected = expectedBackdrop();
        int width = static_cast<int>(c.text.size());
        // Between the corners there are width + 2 line characters, one for each letter and one for
        // each blank beside the text. The frame is 14 on 1, while the text with its two blanks is
        // 15 on 1.
        write(expected, 21, c.left, "\xDA" + std::string(static_cast<std::size_t>(width + 2), '\xC4') + "\xBF", 14, 1);
        write(expected, 22, c.left, "\xB3", 14, 1);
        write(expected, 22, c.left + 1, " " + c.text + " ", 15, 1);
        write(expected, 22, c.right, "\xB3", 14, 1);
        write(expected, 23, c.left, "\xC0" + std::string(static_cast<std::size_t>(width + 2), '\xC4') + "\xD9", 14, 1);
        expectSame(gridOf(console), expected);
    }
}

}  // namespace
}  // namespace vc
