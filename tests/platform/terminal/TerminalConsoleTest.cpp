// The real terminal console on a pseudo-terminal: a cell that already shows what is asked
// costs no curses call, a frame gives curses only the cells that differ from what it holds,
// flush() sends a frame only for something new and not sooner than the frame period,
// flushNow() always sends one, and a phase's status text reaches the terminal as soon as the
// phase is announced.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/terminal/TerminalConsole.h"
#include "screen/Backdrop.h"
#include "screen/Screen.h"
#include "screen/StandardWindows.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TerminalModel.h"

namespace vc::test {
namespace {

constexpr auto kNever = std::chrono::hours(24 * 365);

// "name=value" lines from the child.
std::string line(const std::string& name, std::uint64_t value) { return name + "=" + std::to_string(value) + "\n"; }

TEST(TerminalConsole, ACellThatAlreadyShowsWhatIsAskedCostsNoCursesCall) {
    ChildRun run = runOnPty([](ChildSide&) {
        TerminalConsole console;
        std::ostringstream out;
        const std::uint64_t start = console.cellsDrawn();
        console.put(3, 4, 'X', 14, 1);
        out << line("first", console.cellsDrawn() - start);
        console.put(3, 4, 'X', 14, 1);
        out << line("same again", console.cellsDrawn() - start);
        console.put(3, 4, 'X', 15, 1);
        out << line("other colour", console.cellsDrawn() - start);
        console.put(3, 4, 'X', 15, 4);
        out << line("other background", console.cellsDrawn() - start);
        console.putText(5, 1, "gauge", 7, 0);
        out << line("run", console.cellsDrawn() - start);
        console.putText(5, 1, "gauge", 7, 0);
        out << line("run again", console.cellsDrawn() - start);
        console.putText(5, 1, "gaudy", 7, 0);
        out << line("run with two changed", console.cellsDrawn() - start);
        console.put(5, 5, 'e', 7, 0);
        console.putText(5, 1, "gaudy", 7, 0);
        out << line("run after a cell of it changed", console.cellsDrawn() - start);
        const Cell shown = console.cellAt(5, 4);
        out << line("shown", shown.ch) << line("shown fg", static_cast<std::uint64_t>(shown.fg));
        return out.str();
    });
    ASSERT_TRUE(run.returned) << run.output << " signal " << run.signal;
    EXPECT_EQ(run.output,
              "first=1\nsame again=1\nother colour=2\nother background=3\nrun=8\nrun again=8\n"
              "run with two changed=10\nrun after a cell of it changed=12\nshown=100\nshown fg=7\n");
}

TEST(TerminalConsole, FlushSendsAFrameOnlyForSomethingNewAndNotWithinTheFramePeriod) {
    ChildRun run = runOnPty([](ChildSide&) {
        TerminalConsole console;
        std::ostringstream out;
        console.flushNow();
        const std::uint64_t start = console.framesSent();
        console.setFramePeriod(kNever);
        console.put(1, 1, 'a', 7, 0);
        console.flush();
        out << line("held back", console.framesSent() - start);
        console.flushNow();
        out << line("now", console.framesSent() - start);
        console.setFramePeriod(std::chrono::steady_clock::duration::zero());
        console.flush();
        out << line("nothing new", console.framesSent() - start);
        console.put(1, 1, 'a', 7, 0);
        console.flush();
        out << line("the same cell again", console.framesSent() - start);
        console.put(1, 2, 'b', 7, 0);
        console.flush();
        out << line("a new cell", console.framesSent() - start);
        return out.str();
    });
    ASSERT_TRUE(run.returned) << run.output << " signal " << run.signal;
    EXPECT_EQ(run.output, "held back=0\nnow=1\nnothing new=1\nthe same cell again=1\na new cell=2\n");
}

// A frame hands curses only the changed cells that differ from what it holds, and leaves the
// cursor just after the last changed cell, whether that one differs or not.
TEST(TerminalConsole, AFrameGivesCursesOnlyTheCellsThatDifferFromWhatItHolds) {
    struct Case {
        const char* what;
        std::function<void(TerminalConsole&)> change;
        std::uint64_t given;
        int row;             // the row to look at, which shows text
        std::string text;    // at its start
        int cursorRow, cursorColumn;
    };
    const std::vector<Case> cases = {
        {"a cell changed and changed back", [](TerminalConsole& c) { c.put(3, 2, 'X', 7, 0); c.put(3, 2, 'b', 7, 0); },
         0, 3, "abcdef", 3, 3},
        {"a new letter", [](TerminalConsole& c) { c.put(3, 4, 'X', 7, 0); }, 1, 3, "abcXef", 3, 5},
        {"a run drawn over, then again with one letter new",
         [](TerminalConsole& c) { c.putText(3, 1, "------", 14, 1); c.putText(3, 1, "abcXef", 7, 0); }, 1, 3, "abcXef", 3, 7},
        {"a word of new letters in a new colour", [](TerminalConsole& c) { c.putText(3, 2, "XYZ", 14, 1); }, 3, 3, "aXYZef",
         3, 5},
        {"only a colour new", [](TerminalConsole& c) { c.put(3, 1, 'a', 14, 1); }, 1, 3, "abcdef", 3, 2},
        {"the last changed cell back as it was, an earlier one new",
         [](TerminalConsole& c) { c.put(3, 1, 'Z', 7, 0); c.put(3, 6, 'Q', 7, 0); c.put(3, 6, 'f', 7, 0); }, 1, 3, "Zbcdef", 3, 7},
        {"two rows, each with cells back as they were",
         [](TerminalConsole& c) {
             c.putText(3, 1, "xxxxxx", 7, 0);
             c.putText(3, 1, "abCdEf", 7, 0);
             c.putText(4, 1, "yy", 7, 0);
             c.putText(4, 1, "  ", 7, 0);
         },
         2, 3, "abCdEf", 4, 3},
        {"the right edge, back as it was", [](TerminalConsole& c) { c.put(3, 80, 'E', 7, 0); c.put(3, 80, ' ', 7, 0); }, 0, 3,
         "abcdef", 4, 1},
        {"the bottom right", [](TerminalConsole& c) { c.put(25, 80, 'E', 7, 0); }, 1, 3, "abcdef", 25, 80},
    };
    for (const Case& c : cases) {
        ChildRun run = runOnPty([&](ChildSide& self) {
            TerminalConsole console;
            console.putText(3, 1, "abcdef", 7, 0);
            console.flushNow();
            self.pause();
            const std::uint64_t start = console.cellsGiven();
            c.change(console);
            console.flushNow();
            self.pause();
            return line("given", console.cellsGiven() - start);
        });
        ASSERT_TRUE(run.returned) << c.what << ": " << run.describe();
        ASSERT_EQ(run.atPauses.size(), 2u) << c.what;
        EXPECT_EQ(run.output, line("given", c.given)) << c.what;
        TerminalModel screen;
        screen.feed(run.atPauses[1]);
        EXPECT_EQ(screen.row(c.row).substr(0, c.text.size()), c.text) << c.what;
        EXPECT_EQ(screen.cursorRow(), c.cursorRow) << c.what;
        EXPECT_EQ(screen.cursorColumn(), c.cursorColumn) << c.what;
    }
}

// With a frame period that never ends, only flushNow can send anything; the announcement of a
// phase must, and text written after it with an ordinary flush must still be held back.
TEST(TerminalConsole, APhaseAnnouncedReachesTheTerminalAtOnce) {
    const std::string status = "Search each individual and count the names";
    ChildRun run = runOnPty([&](ChildSide& self) {
        TerminalConsole console;
        Screen screen(console);
        console.flushNow();
        console.setFramePeriod(kNever);
        WindowSpec window = makeStatusWindow();
        std::string statusText;
        announcePhase(screen, window, statusText, status);
        self.pause();
        screen.printAt(25, 1, "held back");
        self.pause();
        return std::string("done");
    });
    ASSERT_TRUE(run.returned) << run.output << " signal " << run.signal;
    ASSERT_EQ(run.atPauses.size(), 2u);
    TerminalModel afterAnnouncement;
    afterAnnouncement.feed(run.atPauses[0]);
    EXPECT_NE(afterAnnouncement.row(22).find(status), std::string::npos) << afterAnnouncement.row(22);
    TerminalModel afterPrint;
    afterPrint.feed(run.atPauses[1]);
    EXPECT_EQ(afterPrint.row(25).find("held back"), std::string::npos) << afterPrint.row(25);
    EXPECT_NE(afterPrint.row(22).find(status), std::string::npos);
}

}  // namespace
}  // namespace vc::test
