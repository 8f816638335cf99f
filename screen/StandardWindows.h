// The three window descriptions every screen uses, as they are filled at start-up: the
// one-line status window, the red message box and the settings menu, with the menu footer.
#pragma once

#include <string>

#include "screen/Window.h"

namespace vc {

WindowSpec makeStatusWindow();
WindowSpec makeMessageBox();
WindowSpec makeMenuWindow();
std::string makeMenuFooter();

}  // namespace vc
