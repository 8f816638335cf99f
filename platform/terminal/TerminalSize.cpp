// The texts for a terminal smaller than 80 x 25.
#include "platform/terminal/TerminalSize.h"

#include <cstdlib>

#include "platform/Console.h"

namespace vc {

namespace {

std::string sizeText(int columns, int rows) { return std::to_string(columns) + "x" + std::to_string(rows); }

// A window that lacks rows only is to be made taller, one that lacks columns only wider.
const char* whatToEnlarge(int columns, int rows) {
    // With 80x25 needed, 80x24 gives "taller", 70x25 "wider" and 70x20, short of both, "larger". A
    // size that already fits would also give "taller", so this is only for sizes found too small.
    if (columns >= Console::kColumns) return "taller";
    if (rows >= Console::kRows) return "wider";
    return "larger";
}

// Missing columns don't matter here: 70x24 in tmux still gets the status line advice, which frees
// one row and no columns.
bool statusLineIsTheTrouble(int rows, bool inTmux) { return inTmux && rows < Console::kRows; }

}  // namespace

bool insideTmux() {
    // A TMUX that is set but empty counts as not being in tmux.
    const char* tmux = std::getenv("TMUX");
    return tmux && *tmux;
}

// The text ends without a newline.
std::string tooSmallReport(int columns, int rows, bool inTmux) {
    std::string report = "the terminal is " + sizeText(columns, rows) + "; it needs at least 80x25\n";
    if (statusLineIsTheTrouble(rows, inTmux))
        return report + "  In tmux the status line takes a row: run \"tmux set status off\"\n"
                        "  or make the window " + whatToEnlarge(columns, rows) + ", then start vellumcraft again.";
    return report + "  Make the window " + whatToEnlarge(columns, rows) +
           " (or the font smaller), then start vellumcraft again.";
}

std::vector<std::string> tooSmallScreen(int columns, int rows, bool inTmux) {
    // The fixed lines are at most 19 characters wide; only the one with the size can grow.
    std::vector<std::string> lines = {"Vellumcraft needs a", "terminal of 80x25;",
                                      "this one is " + sizeText(columns, rows) + ".", "Please enlarge it."};
    if (statusLineIsTheTrouble(rows, inTmux)) {
        lines.push_back("Or, in tmux, run");
        lines.push_back("tmux set status off");
    }
    return lines;
}

}  // namespace vc
