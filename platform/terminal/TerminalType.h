// The terminal type (TERM) in terminfo: whether it can carry the full screen (terminfo must
// know it, and it must move the cursor anywhere and clear the screen, which TERM=dumb and
// hard-copy types cannot), and its string capabilities.
#pragma once

#include <string>

namespace vc {

// Why the terminal type cannot be used, or empty when it can. Reads terminfo only.
std::string terminalTypeFailure();

// A string capability of the terminal curses has set up (or the one looked at last), empty when
// its terminfo entry lacks it.
std::string terminfoString(const char* name);

}  // namespace vc
