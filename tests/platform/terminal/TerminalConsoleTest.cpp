// The real terminal console on a pseudo-terminal: a cell that already shows what is asked
// costs no curses call, flush() sends a frame only for something new and not sooner than the
// frame period, flushNow() always sends one, and a phase's status text reaches the terminal
// as soon as the phase is announced.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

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
