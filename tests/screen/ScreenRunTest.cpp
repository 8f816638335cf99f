// Printed text reaches the console a row's run at a time, so that a backend can compare a
// whole run with what it shows; the cells are the same as cell by cell.
#include <gtest/gtest.h>

#include "tests/support/VirtualConsole.h"
#include "screen/Screen.h"

namespace vc {
namespace {

struct PutRun {
    int row, column;
    std::string text;
    bool operator==(const PutRun&) const = default;
};

class RunRecordingConsole : public VirtualConsole {
public:
    void putText(int row, int column, std::string_view text, int fg, int bg) override {
        runs.push_back({row, column, std::string(text)});
        VirtualConsole::putText(row, column, text, fg, bg);
    }
    std::vector<PutRun> runs;
};

TEST(ScreenRuns, TextIsSentOneRowRunAtATime) {
    RunRecordingConsole console;
    Screen screen(console);
    screen.color(14, 1);
    screen.printAt(3, 71, std::string(25, 'x'));  // 10 on row 3, 15 on row 4
    screen.printAt(7, 1, "short");
    EXPECT_EQ(console.runs, (std::vector<PutRun>{{3, 71, std::string(10, 'x')}, {4, 1, std::string(15, 'x')},
                                              {7, 1, "short"}}));
    EXPECT_EQ(console.textAt(3, 71, 10), std::string(10, 'x'));
    EXPECT_EQ(console.textAt(4, 1, 16), std::string(15, 'x') + " ");
    EXPECT_EQ(console.at(4, 15), (Cell{'x', 14, 1}));
}

TEST(ScreenRuns, AScrollCopiesWhatTheConsoleShows) {
    RunRecordingConsole console;
    Screen screen(console);
    screen.color(2, 3);
    screen.printAt(25, 1, "bottom");
    screen.color(4, 5);
    screen.printLine();  // the last row: the screen scrolls up one row
    EXPECT_EQ(console.textAt(24, 1, 6), "bottom");
    EXPECT_EQ(console.at(24, 1), (Cell{'b', 2, 3}));
    EXPECT_EQ(console.at(25, 1), (Cell{' ', 4, 5}));
}

}  // namespace
}  // namespace vc
