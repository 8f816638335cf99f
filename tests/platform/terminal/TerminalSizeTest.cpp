// A terminal smaller than 80 x 25: the size, and what to do; inside tmux the status line's
// row, which "tmux set status off" gives back.
#include <gtest/gtest.h>

#include "platform/terminal/TerminalSize.h"

namespace vc {
namespace {

TEST(TerminalSize, TheReportSaysWhatToDo) {
    struct Case {
        int columns, rows;
        bool inTmux;
        std::string report;
    };
    const Case cases[] = {
        {80, 24, true,
         "the terminal is 80x24; it needs at least 80x25\n"
         "  In tmux the status line takes a row: run \"tmux set status off\"\n"
         "  or make the window taller, then start vellumcraft again."},
        {60, 20, true,
         "the terminal is 60x20; it needs at least 80x25\n"
         "  In tmux the status line takes a row: run \"tmux set status off\"\n"
         "  or make the window larger, then start vellumcraft again."},
        {79, 25, true,  // rows enough: the status line is not the trouble
         "the terminal is 79x25; it needs at least 80x25\n"
         "  Make the window wider (or the font smaller), then start vellumcraft again."},
        {80, 24, false,
         "the terminal is 80x24; it needs at least 80x25\n"
         "  Make the window taller (or the font smaller), then start vellumcraft again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.rows << (c.inTmux ? " in tmux" : ""));
        EXPECT_EQ(tooSmallReport(c.columns, c.rows, c.inTmux), c.report);
        // The first line is printed after "vellumcraft: "; none runs past 80 columns.
        std::size_t prefix = 13;
        for (std::size_t start = 0, end; start < c.report.size(); start = end + 1, prefix = 0) {
            end = c.report.find('\n', start);
            if (end == std::string::npos) end = c.report.size();
            EXPECT_LE(prefix + end - start, 80u) << c.report.substr(start, end - start);
        }
    }
}

TEST(TerminalSize, TheScreenLinesFitASmallWindow) {
    std::vector<std::string> plain = tooSmallScreen(60, 20, false);
    EXPECT_EQ(plain, (std::vector<std::string>{"Vellumcraft needs a", "terminal of 80x25;", "this one is 60x20.",
                                               "Please enlarge it."}));
    std::vector<std::string> inTmux = tooSmallScreen(80, 24, true);
    ASSERT_EQ(inTmux.size(), 6u);
    EXPECT_EQ(inTmux[4], "Or, in tmux, run");
    EXPECT_EQ(inTmux[5], "tmux set status off");
    for (const std::string& line : inTmux) EXPECT_LE(line.size(), 20u) << line;
    EXPECT_EQ(tooSmallScreen(70, 30, true).size(), 4u) << "wide enough in rows: no word of tmux";
}

}  // namespace
}  // namespace vc
