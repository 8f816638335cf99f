// The type-ahead's box of the list screens: "Find: " and the text typed so far, one line
// over the middle of the help lines.
#pragma once

#include <string>

#include "screen/Screen.h"

namespace vc {

void drawFindBox(Screen& screen, const std::string& text);
// Blanks where the box stood; the screen then draws its help lines again.
void eraseFindBox(Screen& screen);

}  // namespace vc
