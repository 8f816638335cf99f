// The in-memory test console: grid writes, the key script and screen inspection.
#include "tests/support/VirtualConsole.h"

#include "platform/KeyCodes.h"

namespace vc {

namespace {
constexpr int kIdlePollLimit = 100000;  // a poll loop this long with no key means a stuck script
}

// These sizes are only what rows() and columns() report. The grid and its bounds checks keep to
// kRows and kColumns.
VirtualConsole::VirtualConsole(int rows, int columns) : rows_(rows), columns_(columns) {}

void VirtualConsole::put(int row, int column, std::uint8_t ch, int fg, int bg) {
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        throw std::out_of_range("cell written off screen at row " + std::to_string(row) +
                                " column " + std::to_string(column));
    grid_[row - 1][column - 1] = Cell{ch, fg, bg};
}

void VirtualConsole::placeCursor(int row, int column, CursorShape shape) {
    cursorRow_ = row;
    cursorColumn_ = column;
    cursorShape_ = shape;
}

// Runs the checkpoints at the head of the script until a key turns up, so several in a row all run
// within one request.
int VirtualConsole::nextKey(bool blocking) {
    while (!script_.empty()) {
        Step step = std::move(script_.front());
        // The step leaves the queue before it runs, so a checkpoint that throws is not run again,
        // and the last one already sees scriptDone() as true.
        script_.pop_front();
        if (auto* code = std::get_if<int>(&step)) {
            idlePolls_ = 0;
            return *code;
        }
        std::get<std::function<void()>>(step)();
    }
    // A wait fails at once, while polls return 0 for the first 100000 empty tries in a row and
    // throw on the next. A delivered key restarts that count.
    if (blocking || ++idlePolls_ > kIdlePollLimit)
        throw ScriptExhausted("the program waits for a key, but the key script is used up");
    return 0;
}

int VirtualConsole::pollKey() { return nextKey(false); }
int VirtualConsole::waitKey() { return nextKey(true); }

VirtualConsole& VirtualConsole::key(int code) {
    script_.emplace_back(code);
    return *this;
}

VirtualConsole& VirtualConsole::click(int row, int column, bool twice) {
    // The position is queued as a checkpoint just before the key, so mousePlace() changes when the
    // program asks for the click, not while the script is being written.
    check([this, row, column] { mouse_ = MousePlace{row, column}; });
    return key(twice ? vc::keys::MouseDoubleClick : vc::keys::MouseClick);
}

VirtualConsole& VirtualConsole::keys(std::initializer_list<int> codes) {
    for (int code : codes) key(code);
    return *this;
}

VirtualConsole& VirtualConsole::keys(const std::vector<int>& codes) {
    for (int code : codes) key(code);
    return *this;
}

VirtualConsole& VirtualConsole::text(const std::string& typed) {
    // Unsigned, so that bytes from 128 up become positive key codes.
    for (unsigned char c : typed) key(c);
    return *this;
}

VirtualConsole& VirtualConsole::check(std::function<void()> checkpoint) {
    script_.emplace_back(std::move(checkpoint));
    return *this;
}

const Cell& VirtualConsole::at(int row, int column) const {
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        throw std::out_of_range("cell read off screen");
    return grid_[row - 1][column - 1];
}

std::string VirtualConsole::rowText(int row) const { return textAt(row, 1, kColumns); }

std::string VirtualConsole::textAt(int row, int column, int length) const {
    std::string out;
    // A slice running past the right edge is cut short, but a bad row or a column below 1 still
    // throws in at().
    for (int c = column; c < column + length && c <= kColumns; ++c)
        out.push_back(static_cast<char>(at(row, c).ch));
    return out;
}

std::string VirtualConsole::dump() const {
    std::string out;
    for (int r = 1; r <= kRows; ++r) {
        std::string line = rowText(r);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

// Each row is searched by itself, so text that continues on the next row is not found.
bool VirtualConsole::contains(const std::string& needle) const {
    for (int r = 1; r <= kRows; ++r)
        if (rowText(r).find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace vc
