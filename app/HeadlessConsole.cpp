// HeadlessConsole: the grid of cells without a terminal, and its lines when a key is wanted.
#include "app/HeadlessConsole.h"

namespace vc {

// Keeps a screen in memory as one array of cells, row after row: put writes it and cellAt reads it
// back. A wait for a key cannot be met, so waitKey throws the rows drawn so far.
void HeadlessConsole::clearCells() { cells_.fill(Cell{}); }

void HeadlessConsole::put(int row, int column, std::uint8_t ch, int fg, int bg) {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
    // Rows and columns count from 1, so row 1, column 1 is index 0 and row 2 starts at kColumns.
    cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)] = Cell{ch, fg, bg};
}

Cell HeadlessConsole::cellAt(int row, int column) const {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return Cell{};
    return cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
}

int HeadlessConsole::waitKey() { throw KeyWanted{shownLines()}; }

std::vector<std::string> HeadlessConsole::shownLines() const {
    std::vector<std::string> lines;
    for (int row = 1; row <= kRows; ++row) {
        std::string text;
        for (int column = 1; column <= kColumns; ++column) text.push_back(static_cast<char>(cellAt(row, column).ch));
        const std::size_t end = text.find_last_not_of(' ');
        // A blank row is left out, not kept as an empty line.
        if (end != std::string::npos) lines.push_back(text.substr(0, end + 1));
    }
    return lines;
}

}  // namespace vc
