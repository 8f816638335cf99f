// Start-up values of the status window, the message box and the menu window.
#include "screen/StandardWindows.h"

#include "platform/Cp437.h"

namespace vc {

namespace {

struct Colours {
    std::int16_t fg, bg;
};

// A standard window's values, by name.
struct Look {
    std::int16_t kind;
    std::int16_t edge;
    std::int16_t top;
    std::int16_t left;
    Colours frame;
    Colours text;
    Colours highlight;
    Colours titleAndFooter;
};

WindowSpec describe(const Look& look) {
    WindowSpec spec;
    spec.kind = look.kind;
    spec.edgeStyle = look.edge;
    spec.top = look.top;
    spec.left = look.left;
    spec.frameForeground = look.frame.fg;
    spec.frameBackground = look.frame.bg;
    spec.textForeground = look.text.fg;
    spec.textBackground = look.text.bg;
    spec.highlightForeground = look.highlight.fg;
    spec.highlightBackground = look.highlight.bg;
    spec.titleForeground = look.titleAndFooter.fg;
    spec.titleBackground = look.titleAndFooter.bg;
    spec.footerForeground = look.titleAndFooter.fg;
    spec.footerBackground = look.titleAndFooter.bg;
    return spec;
}

}  // namespace

// Its left column follows its text: 38 - LEN \ 2, here for "Gathering information".
WindowSpec makeStatusWindow() {
    return describe({.kind = kShowOnly, .edge = kSingleEdge, .top = 21, .left = 28, .frame = {14, 1},
                     .text = {15, 1}, .highlight = {0, 0}, .titleAndFooter = {14, 1}});
}

WindowSpec makeMessageBox() {
    return describe({.kind = kWaitForKey, .edge = kSingleEdge, .top = 21, .left = 23, .frame = {14, 4},
                     .text = {15, 4}, .highlight = {0, 0}, .titleAndFooter = {14, 4}});
}

// Each menu sets its own left column and first selection.
WindowSpec makeMenuWindow() {
    return describe({.kind = kMenu, .edge = kDoubleEdge, .top = 8, .left = 20, .frame = {14, 7},
                     .text = {0, 7}, .highlight = {15, 0}, .titleAndFooter = {14, 7}});
}

std::string makeMenuFooter() {
    std::string footer = " <Character> ";
    footer += {cp437::kUpArrow, ' ', cp437::kDownArrow, ' '};
    footer += {static_cast<char>(17), static_cast<char>(196), static_cast<char>(217)};  // the Enter key
    footer += " or use mouse ";
    return footer;
}

}  // namespace vc
