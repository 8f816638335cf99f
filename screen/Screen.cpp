// Print-position and colour handling on top of the console's cell writes.
#include "screen/Screen.h"

namespace vc {

void Screen::locate(int row, int column) {
    row_ = row < 1 ? 1 : (row > Console::kRows ? Console::kRows : row);
    column_ = column < 1 ? 1 : (column > Console::kColumns ? Console::kColumns : column);
}

void Screen::putCell(int row, int column, unsigned char ch, int fg, int bg) {
    image_[row - 1][column - 1] = Cell{ch, fg, bg};
    console_.put(row, column, ch, fg, bg);
}

void Screen::print(std::string_view text) {
    for (char c : text) {
        if (column_ > Console::kColumns) newLine();
        putCell(row_, column_, static_cast<unsigned char>(c), fg_, bg_);
        ++column_;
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
            const Cell& below = image_[r][c - 1];
            putCell(r, c, below.ch, below.fg, below.bg);
        }
    for (int c = 1; c <= Console::kColumns; ++c) putCell(Console::kRows, c, ' ', fg_, bg_);
}

void Screen::clear() {
    for (int r = 1; r <= Console::kRows; ++r)
        for (int c = 1; c <= Console::kColumns; ++c) putCell(r, c, ' ', fg_, bg_);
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

}  // namespace vc
