// Print-position and colour handling on top of the console's cell writes. Text goes to the
// console a row's run at a time, so that a backend can compare the run with what it shows;
// a scroll reads back what the console shows.
#include "screen/Screen.h"

#include <algorithm>

#include "platform/KeyCodes.h"

namespace vc {

void Screen::locate(int row, int column) {
    row_ = row < 1 ? 1 : (row > Console::kRows ? Console::kRows : row);
    column_ = column < 1 ? 1 : (column > Console::kColumns ? Console::kColumns : column);
}

void Screen::putRun(std::string_view text) {
    console_.putText(row_, column_, text, fg_, bg_);
    column_ += static_cast<int>(text.size());
}

void Screen::print(std::string_view text) {
    if (column_ + static_cast<int>(text.size()) <= Console::kColumns + 1) {
        putRun(text);  // within the row, as nearly every print is
        console_.flush();
        return;
    }
    while (!text.empty()) {
        if (column_ > Console::kColumns) newLine();
        const std::size_t room = static_cast<std::size_t>(Console::kColumns - column_ + 1);
        putRun(text.substr(0, room));
        text.remove_prefix(std::min(room, text.size()));
    }
    console_.flush();
}

void Screen::printLine(std::string_view text) {
    print(text);
    newLine();
    console_.flush();
}

void Screen::newLine() {
    column_ = 1;
    if (row_ < Console::kRows) {
        ++row_;
    } else {
        scrollUp();
    }
}

void Screen::scrollUp() {
    for (int r = 1; r < Console::kRows; ++r)
        for (int c = 1; c <= Console::kColumns; ++c) {
            const Cell below = console_.cellAt(r + 1, c);
            console_.put(r, c, below.ch, below.fg, below.bg);
        }
    for (int c = 1; c <= Console::kColumns; ++c) console_.put(Console::kRows, c, ' ', fg_, bg_);
}

void Screen::clear() {
    const std::string_view blanks = "                                                                                ";
    static_assert(Console::kColumns == 80);
    for (row_ = 1; row_ <= Console::kRows; ++row_) {
        column_ = 1;
        putRun(blanks);
    }
    row_ = 1;
    column_ = 1;
    console_.flush();
}

void Screen::syncCursor() { console_.placeCursor(row_, column(), shape_); }

int Screen::pollKey() {
    syncCursor();
    return console_.pollKey();
}

int Screen::waitKey() {
    syncCursor();
    return console_.waitKey();
}

int Screen::waitKeyPress() {
    int key = waitKey();
    while (keys::isMouse(key) || console_.keyFromWheel()) key = waitKey();
    return key;
}

}  // namespace vc
