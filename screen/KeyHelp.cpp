// showKeyHelp: the screen's cells kept, the window drawn with showWindow, one key waited
// for, and every cell, the colours, the print position and the cursor put back.
#include "screen/KeyHelp.h"

#include <algorithm>

#include "platform/TerminalKeys.h"
#include "screen/Palette.h"
#include "screen/Window.h"

namespace vc {

// Lays a centred list of keys over the current screen and then puts the screen back. showKeyHelp
// copies the cells, colours, print position and cursor shape, builds one text per row with
// keyHelpText and sizes the window by the widest. The copy has to come before any drawing, and the
// cells must be written back in the order they were copied, row by row, since kept holds no
// positions.
std::string keyHelpText(const KeyHelpLine& line, std::size_t keyColumn) {
    std::string keys = line.keys;
    for (int code : line.codes)
        for (const ControlStandIn& standIn : controlStandIns())
            if (standIn.code == code) keys += std::string(" or Ctrl-") + standIn.letter;
    // At least one blank parts the keys from the help: with keyColumn 22, "Enter" is padded to 22
    // characters, while 30 characters of keys become 31.
    keys.resize(std::max(keys.size() + 1, keyColumn), ' ');
    return keys + line.help;
}

std::string keyHelpTitle(const ScreenKeys& keys) { return " Keys of the " + keys.place + " "; }

void showKeyHelp(Screen& screen, const ScreenKeys& keys) {
    Console& console = screen.console();
    std::vector<Cell> kept;
    kept.reserve(Console::kRows * Console::kColumns);
    for (int row = 1; row <= Console::kRows; ++row)
        for (int column = 1; column <= Console::kColumns; ++column) kept.push_back(console.cellAt(row, column));
    const int fg = screen.fg(), bg = screen.bg();
    const int row = screen.row(), column = screen.column();
    const CursorShape shape = screen.cursorShape();

    std::vector<std::string> texts;
    std::size_t widest = 0;
    for (const KeyHelpLine& line : keys.lines) {
        texts.push_back(keyHelpText(line));
        widest = std::max(widest, texts.back().size());
    }
    const std::string title = keyHelpTitle(keys);
    const std::string footer = " Any key returns ";
    widest = std::max({widest, title.size(), footer.size()});
    widest = std::min<std::size_t>(widest, Console::kColumns - 4);
    WindowSpec spec;
    spec.kind = kShowOnly;
    spec.edgeStyle = kDoubleEdge;
    // If kRows is 25, nine lines and two edge rows start at (25 - 9 - 2) / 2 + 1 = 8 and end at
    // 18, with seven rows free above and below. A list too long for the screen starts at row 1.
    spec.top = static_cast<std::int16_t>(std::max(1, (Console::kRows - static_cast<int>(texts.size()) - 2) / 2 + 1));
    spec.left = static_cast<std::int16_t>((Console::kColumns - static_cast<int>(widest) - 4) / 2 + 1);
    spec.frameForeground = palette::dialogFrameColours.fg;
    // Taken from dialogColours, not from the frame's own pair, so that frame, text, title and
    // footer share one background.
    spec.frameBackground = palette::dialogColours.bg;
    spec.textForeground = 15;
    spec.textBackground = palette::dialogColours.bg;
    spec.titleForeground = palette::titleColour;
    spec.titleBackground = palette::dialogColours.bg;
    spec.footerForeground = palette::dialogColours.fg;
    spec.footerBackground = palette::dialogColours.bg;
    screen.hideCursor();
    showWindow(screen, spec, texts, title, footer);
    screen.waitKey();

    std::size_t i = 0;
    for (int r = 1; r <= Console::kRows; ++r)
        for (int c = 1; c <= Console::kColumns; ++c, ++i) console.put(r, c, kept[i].ch, kept[i].fg, kept[i].bg);
    screen.color(fg, bg);
    screen.locate(row, column);
    if (shape == CursorShape::Hidden) screen.hideCursor();
    else screen.showCursor(shape);
}

}  // namespace vc
