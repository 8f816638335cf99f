// The display probe of start-up.
#include "screen/ScreenProfile.h"

#include <string>

namespace vc {

// Stores the console's size in the profile before judging it, so the fields are filled even when
// the probe fails: 80x24 gives the message, 80x25 the empty string.
std::string initScreenProfile(ScreenProfile& profile, Console& console) {
    profile.rows = static_cast<std::int16_t>(console.rows());
    profile.columns = static_cast<std::int16_t>(console.columns());
    profile.mouseButtons = 0;
    if (profile.rows < Console::kRows || profile.columns < Console::kColumns)
        return "vellumcraft: the terminal is " + std::to_string(profile.columns) + "x" + std::to_string(profile.rows) +
               "; it needs at least 80x25";
    return "";
}

}  // namespace vc
