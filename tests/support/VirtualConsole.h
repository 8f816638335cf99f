// The console backend for tests: an in-memory 80 x 25 grid, a scripted key queue with
// checkpoints, and a beep counter. A script that runs dry fails the test instead of hanging.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/Console.h"

namespace vc {

// Thrown when the program asks for a key and the script has none left.
struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class VirtualConsole : public Console {
public:
    VirtualConsole(int rows = kRows, int columns = kColumns);

    int rows() const override { return rows_; }
    int columns() const override { return columns_; }
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override;
    Cell cellAt(int row, int column) const override { return at(row, column); }
    void placeCursor(int row, int column, CursorShape shape) override;
    int pollKey() override;
    int waitKey() override;
    void beep() override { ++beeps_; }

    // Script: keys are delivered in order; a checkpoint runs when the program reaches it,
    // that is when it asks for the key after it.
    VirtualConsole& key(int code);
    VirtualConsole& keys(std::initializer_list<int> codes);
    VirtualConsole& keys(const std::vector<int>& codes);
    VirtualConsole& text(const std::string& typed);  // one key per character
    VirtualConsole& check(std::function<void()> checkpoint);
    // A click of the left button (twice: a double click) at a screen position.
    VirtualConsole& click(int row, int column, bool twice = false);
    MousePlace mousePlace() const override { return mouse_; }
    bool scriptDone() const { return script_.empty(); }

    // Inspection.
    const Cell& at(int row, int column) const;
    std::string rowText(int row) const;                        // all 80 bytes of a row
    std::string textAt(int row, int column, int length) const;  // bytes of a row slice
    std::string dump() const;                                  // 25 lines, trailing blanks cut
    bool contains(const std::string& needle) const;
    int beeps() const { return beeps_; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    CursorShape cursorShape() const { return cursorShape_; }

private:
    using Step = std::variant<int, std::function<void()>>;
    int nextKey(bool blocking);

    int rows_;
    int columns_;
    Cell grid_[kRows][kColumns];
    std::deque<Step> script_;
    int beeps_ = 0;
    int idlePolls_ = 0;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    CursorShape cursorShape_ = CursorShape::Thin;
    MousePlace mouse_;
};

}  // namespace vc
