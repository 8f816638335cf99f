// showKeyHelp: the keys in a column as wide as the widest of them, the window centred, in the
// dialog's colours with the footer of the message box.
#include "screen/KeyHelp.h"

#include <algorithm>

#include "screen/Palette.h"
#include "screen/Window.h"

namespace vc {

int showKeyHelp(Screen& screen, std::string_view title, const std::vector<KeyHelpLine>& lines) {
    std::size_t keyWidth = 0;
    for (const KeyHelpLine& line : lines) keyWidth = std::max(keyWidth, line.keys.size());
    std::vector<std::string> texts;
    std::size_t width = std::string_view("Hit any key to continue").size();
    for (const KeyHelpLine& line : lines) {
        std::string text = line.keys + std::string(keyWidth + 2 - line.keys.size(), ' ') + line.what;
        width = std::max(width, text.size());
        texts.push_back(std::move(text));
    }
    width = std::max(width, title.size());
    WindowSpec spec;
    spec.kind = kWaitForKey;
    spec.edgeStyle = kDoubleEdge;
    spec.top = static_cast<std::int16_t>(std::max<std::size_t>(1, (25 - (texts.size() + 2)) / 2 + 1));
    spec.left = static_cast<std::int16_t>(std::max<std::size_t>(1, (80 - (width + 4)) / 2 + 1));
    spec.frameForeground = palette::dialogFrameColours.fg;
    spec.frameBackground = palette::dialogFrameColours.bg;
    spec.textForeground = palette::dialogColours.fg;
    spec.textBackground = palette::dialogColours.bg;
    spec.titleForeground = spec.footerForeground = palette::dialogFrameColours.fg;
    spec.titleBackground = spec.footerBackground = palette::dialogFrameColours.bg;
    const CursorShape shape = screen.cursorShape();
    screen.hideCursor();
    showWindow(screen, spec, texts, title, "Hit any key to continue");
    if (shape == CursorShape::Hidden)
        screen.hideCursor();
    else
        screen.showCursor(shape);
    return spec.result;
}

}  // namespace vc
