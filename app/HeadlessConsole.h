// The console of a shell tool that runs the program's phases without a terminal: it keeps
// the cells the phases draw, so that what a phase would have said on the screen can be told
// on standard error, and a phase that would wait for a key stops the tool instead.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Console.h"

namespace vc {

// Thrown where a phase would wait for a key: the screen's lines as it stood then.
struct KeyWanted {
    std::vector<std::string> lines;
};

class HeadlessConsole : public Console {
public:
    HeadlessConsole() { clearCells(); }
    int rows() const override { return kRows; }
    int columns() const override { return kColumns; }
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override;
    Cell cellAt(int row, int column) const override;
    void placeCursor(int, int, CursorShape) override {}
    int pollKey() override { return 0; }
    [[noreturn]] int waitKey() override;
    void beep() override {}

    // The rows that hold anything but blanks, each without its trailing blanks.
    std::vector<std::string> shownLines() const;

private:
    void clearCells();
    std::array<Cell, kRows * kColumns> cells_;
};

}  // namespace vc
