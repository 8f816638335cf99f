// One echoed line typed at the print position, with the console's ordinary line editing:
// typing inserts, Backspace and Del delete, Left, Right, Home and End move, Esc clears.
#pragma once

#include <cstddef>
#include <string>

#include "screen/Screen.h"

namespace vc {

// The longest line a console line input takes.
inline constexpr std::size_t kLineInputLimit = 255;

// Reads keys until Enter and returns the text exactly as typed. The text is echoed from the
// print position in the current colours, running on to the next rows past column 80; it is
// held to what fits before the end of the screen. A key that would make the line too long
// beeps. The print position is left after the text.
std::string readLine(Screen& screen, std::size_t maxLength = kLineInputLimit);

}  // namespace vc
