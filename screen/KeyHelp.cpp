// showKeyHelp: the screen's cells kept, the window drawn with showWindow, one key waited
// for, and every cell, the colours, the print position and the cursor put back.
#include "screen/KeyHelp.h"

#include <algorithm>

#include "platform/TerminalKeys.h"
#include "screen/Palette.h"
#include "screen/Window.h"

namespace vc {

namespace {

// Shows a list of keys in a window over the current screen and then restores what was there.
// showKeyHelp saves the console's cells and the screen's colours, print position and cursor before
// drawing, because the window overwrites them. Each line's text comes from keyHelpText, which pads
// the keys to this width so that the actions line up.
constexpr std::size_t kKeyColumn = 22;

}  // namespace

std::string keyHelpText(const KeyHelpLine& line) {
    std::string keys = line.keys;
    if (line.code != 0)
        for (const ControlStandIn& standIn : controlStandIns())
            if (standIn.code == line.code) keys += std::string(" or Ctrl-") + standIn.letter;
    // At least one blank always separates keys and action: 10 characters are padded to 22, but 25
    // become 26 and push that action to the right.
    keys.resize(std::max(keys.size() + 1, kKeyColumn), ' ');
    return keys + line.action;
}

void showKeyHelp(Screen& screen, std::string_view title, const std::vector<KeyHelpLine>& lines) {
    Console& console = screen.console();
    // Filled row by row; the restoring loop walks the same order with one running index, so the
    // two must change together.
    std::vector<Cell> kept;
    kept.reserve(Console::kRows * Console::kColumns);
    for (int row = 1; row <= Console::kRows; ++row)
        for (int column = 1; column <= Console::kColumns; ++column) kept.push_back(console.cellAt(row, column));
    const int fg = screen.fg(), bg = screen.bg();
    const int row = screen.row(), column = screen.column();
    const CursorShape shape = screen.cursorShape();

    std::vector<std::string> texts;
    std::size_t widest = 0;
    for (const KeyHelpLine& line : lines) {
        texts.push_back(keyHelpText(line));
        widest = std::max(widest, texts.back().size());
    }
    const std::string footer = " Any key returns ";
    widest = std::max({widest, title.size(), footer.size()});
    // Leaves four columns for the frame and keeps the left edge at 1 or more. The texts themselves
    // are not shortened here.
    widest = std::min<std::size_t>(widest, Console::kColumns - 4);
    WindowSpec spec;
    spec.kind = kShowOnly;
    spec.edgeStyle = kDoubleEdge;
    // On 25 rows, 10 lines give (25 - 10 - 2) / 2 + 1 = 7. A list too long for the screen starts
    // at row 1.
    spec.top = static_cast<std::int16_t>(std::max(1, (Console::kRows - static_cast<int>(texts.size()) - 2) / 2 + 1));
    spec.left = static_cast<std::int16_t>((Console::kColumns - static_cast<int>(widest) - 4) / 2 + 1);
    spec.frameForeground = palette::dialogFrameColours.fg;
    spec.frameBackground = palette::dialogColours.bg;
    spec.textForeground = 15;
    spec.textBackground = palette::dialogColours.bg;
    spec.titleForeground = palette::titleColour;
    spec.titleBackground = palette::dialogColours.bg;
    spec.footerForeground = palette::dialogColours.fg;
    spec.footerBackground = palette::dialogColours.bg;
    screen.hideCursor();
    showWindow(screen, spec, texts, title, footer);
    // The key only closes the window; it is dropped, not passed on to the caller.
    screen.waitKey();

    std::size_t i = 0;
    for (int r = 1; r <= Console::kRows; ++r)
        for (int c = 1; c <= Console::kColumns; ++c, ++i) console.put(r, c, kept[i].ch, kept[i].fg, kept[i].bg);
    // The cells went straight to the console, so the screen's own colours and position are put
    // back separately.
    screen.color(fg, bg);
    screen.locate(row, column);
    // A hidden cursor is restored through hideCursor; showCursor takes the visible shapes.
    if (shape == CursorShape::Hidden) screen.hideCursor();
    else screen.showCursor(shape);
}

}  // namespace vc
