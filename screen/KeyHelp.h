// The key-help window of a screen (F1): its keys and what each does, framed in the middle of
// the screen until a key is pressed. The screen that asked for it redraws itself afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/Screen.h"

namespace vc {

struct KeyHelpLine {
    std::string keys;  // "Enter", "PgUp, PgDn"
    std::string what;  // "merge the name into the first of its group"
};

// Waits for a key and returns it; the lines must fit in 72 columns.
int showKeyHelp(Screen& screen, std::string_view title, const std::vector<KeyHelpLine>& lines);

}  // namespace vc
