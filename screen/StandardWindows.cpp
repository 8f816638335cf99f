// Start-up values of the status window, the message box and the menu window.
#include "screen/StandardWindows.h"

namespace vc {

namespace {

struct Colours {
    std::int16_t fg, bg;
};

WindowSpec describe(std::int16_t kind, std::int16_t edge, std::int16_t top, std::int16_t left, Colours frame,
                    Colours text, Colours highlight, Colours titleAndFooter) {
    WindowSpec spec;
    spec.kind = kind;
    spec.edgeStyle = edge;
    spec.top = top;
    spec.left = left;
    spec.frameForeground = frame.fg;
    spec.frameBackground = frame.bg;
    spec.textForeground = text.fg;
    spec.textBackground = text.bg;
    spec.highlightForeground = highlight.fg;
    spec.highlightBackground = highlight.bg;
    spec.titleForeground = titleAndFooter.fg;
    spec.titleBackground = titleAndFooter.bg;
    spec.footerForeground = titleAndFooter.fg;
    spec.footerBackground = titleAndFooter.bg;
    return spec;
}

}  // namespace

// Its left column follows its text: 38 - LEN \ 2, here for "Gathering information".
WindowSpec makeStatusWindow() { return describe(0, 1, 21, 28, {14, 1}, {15, 1}, {0, 0}, {14, 1}); }

WindowSpec makeMessageBox() { return describe(1, 1, 21, 23, {14, 4}, {15, 4}, {0, 0}, {14, 4}); }

// Each menu sets its own left column and first selection.
WindowSpec makeMenuWindow() { return describe(2, 2, 8, 20, {14, 7}, {0, 7}, {15, 0}, {14, 7}); }

std::string makeMenuFooter() {
    std::string footer = " <Character> ";
    footer += {static_cast<char>(24), ' ', static_cast<char>(25), ' '};        // up and down arrows
    footer += {static_cast<char>(17), static_cast<char>(196), static_cast<char>(217)};  // the Enter key
    footer += " or use mouse ";
    return footer;
}

}  // namespace vc
