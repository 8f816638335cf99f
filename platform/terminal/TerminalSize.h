// What the program says of a terminal smaller than 80 x 25, and what to do about it. Inside
// tmux the status line takes a row of the window, so an 80 x 25 window gives an 80 x 24 pane:
// "tmux set status off" frees that row.
#pragma once

#include <string>
#include <vector>

namespace vc {

// True when the program runs inside tmux (TMUX is set).
bool insideTmux();

// The refusal at start-up: the size, then what to do, on lines indented by two blanks.
std::string tooSmallReport(int columns, int rows, bool inTmux);

// The same on the screen while the terminal is too small: short lines that fit a small window.
std::vector<std::string> tooSmallScreen(int columns, int rows, bool inTmux);

}  // namespace vc
