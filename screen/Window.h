// Framed windows: the status line, the message box and the menus all come from showWindow,
// which draws a frame around text lines and then, by the window's kind, returns at once,
// waits for a key, or runs a menu with a moving highlight and hot keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/KeyTable.h"
#include "screen/Screen.h"

namespace vc {

// WindowSpec::kind: what showWindow does once the window is drawn.
inline constexpr std::int16_t kShowOnly = 0;
inline constexpr std::int16_t kWaitForKey = 1;
inline constexpr std::int16_t kMenu = 2;
// WindowSpec::edgeStyle: the frame's characters.
inline constexpr std::int16_t kBlankEdge = 0;
inline constexpr std::int16_t kSingleEdge = 1;
inline constexpr std::int16_t kDoubleEdge = 2;

// What a key does in a menu; a character no row binds chooses the item it is the hot key of.
enum class MenuAction { Up, Down, Choose, Leave, Click };
const KeyTable<MenuAction>& menuKeys();

// A window description that breaks the rules: showWindow has printed the message and throws
// this instead of returning. The program's own descriptions are fixed and never fail; the
// driver ends the run with exit code 1 and the message.
struct WindowFault {
    std::string message;
};

// A window description. Its numbers are kept as given, so that a description that breaks
// the rules (an edge style of 3, say) reaches showWindow and gets its error message.
struct WindowSpec {
    std::int16_t kind = kShowOnly;
    std::int16_t edgeStyle = kSingleEdge;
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
