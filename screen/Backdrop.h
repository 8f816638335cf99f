// The screens every phase stands on: the title backdrop, the warning screen, the one-line
// status window that announces a phase, and the plain page of lines that a refusal shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/Screen.h"
#include "screen/StandardWindows.h"
#include "screen/Window.h"

namespace vc {

inline constexpr std::string_view kProductVersion = "6.3";

// The four lines of the product title from firstRow on, in the current colours.
void drawTitleBlock(Screen& screen, int firstRow);

// Paints the shaded title backdrop with the product block; leaves colour 7 on 0.
void drawBackdrop(Screen& screen);

// Paints the warning screen in fg on bg and returns the code of the key pressed.
int showWarning(Screen& screen, int fg, int bg);

// Sets statusText, recentres statusWindow by 38 - LEN \ 2, repaints the backdrop and shows
// the status window, and sends the screen to the terminal at once.
void announcePhase(Screen& screen, WindowSpec& statusWindow, std::string& statusText,
                   std::string_view text);

// Clears the screen in the backdrop colours and leaves the lines on it from the top row.
void showLines(Screen& screen, const std::vector<std::string>& lines);

}  // namespace vc
