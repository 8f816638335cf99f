// The screen profile: the display size probed at start-up, and the mouse (a terminal has
// no pointer for the program, so no buttons).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Console.h"

namespace vc {

struct ScreenProfile {
    std::int16_t rows = 0;
    std::int16_t columns = 0;
    std::int16_t mouseButtons = 0;
    std::int16_t mouseTop = 0, mouseLeft = 0, mouseBottom = 0, mouseRight = 0;
};

// Fills the profile from the console. A display smaller than 80 x 25 is a failed probe: the
// answer is then the line that says why (the program ends with exit code 2), otherwise "".
std::string initScreenProfile(ScreenProfile& profile, Console& console);

}  // namespace vc
