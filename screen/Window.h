// Framed windows: the status line, the message box and the menus all come from showWindow,
// which draws a frame around text lines and then, by the window's kind, returns at once,
// waits for a key, or runs a menu with a moving highlight and hot keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/Screen.h"

namespace vc {

struct WindowSpec {
    std::int16_t kind = 0;  // 0 show only, 1 wait for a key, 2 menu
    std::int16_t edgeStyle = 1;  // 0 blanks, 1 single line, 2 double line
    std::int16_t top = 1;
    std::int16_t left = 1;
    std::int16_t frameForeground = 7, frameBackground = 0;
    std::int16_t textForeground = 7, textBackground = 0;
    std::int16_t highlightForeground = 0, highlightBackground = 0;
    std::int16_t titleForeground = 7, titleBackground = 0;
    std::int16_t footerForeground = 7, footerBackground = 0;
    std::int16_t result = 0;  // menu: item to highlight first on entry; outcome on return
};

// The window error texts; a failing description ends the program with one of them.
inline constexpr std::string_view kWindowTextError = "Error: Windows - text array dimensioned incorrectly";
inline constexpr std::string_view kWindowOffScreenError = "Error: Windows - part of window is off screen";
inline constexpr std::string_view kWindowEdgeError = "Error: Windows - Edge line type incorrect";
inline constexpr std::string_view kWindowHotKeyError = "Error: Windows - No unique character";

// lines[0] is the window's first text line. title and footer: empty for none.
void showWindow(Screen& screen, WindowSpec& spec, const std::vector<std::string>& lines,
                std::string_view title, std::string_view footer);

}  // namespace vc
