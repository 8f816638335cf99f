// The type-ahead's box: a show-only window of one line at row 22, column 28, as wide as the
// longest text a name field can begin with.
#include "editing/FindBox.h"

#include "screen/Palette.h"
#include "screen/Window.h"
#include "store/NameTable.h"

namespace vc {

namespace {

WindowSpec findBox() {
    WindowSpec spec;
    spec.kind = kShowOnly;
    spec.edgeStyle = kSingleEdge;
    spec.top = 22;
    spec.left = 28;
    spec.frameForeground = palette::dialogFrameColours.fg;
    spec.frameBackground = palette::dialogFrameColours.bg;
    spec.textForeground = palette::dialogColours.fg;
    spec.textBackground = palette::dialogColours.bg;
    return spec;
}

}  // namespace

void drawFindBox(Screen& screen, const std::string& text) {
    std::string line = "Find: " + text;
    line.resize(6 + kNameLength, ' ');
    WindowSpec box = findBox();
    showWindow(screen, box, {line}, "", "");
}

void eraseFindBox(Screen& screen) {
    for (int row = 22; row <= 24; ++row) screen.printAt(row, 28, std::string(26, ' '));
}

}  // namespace vc
