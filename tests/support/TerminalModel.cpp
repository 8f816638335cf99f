// The terminal model's parser: UTF-8 text, the C0 controls curses uses, and the ESC and CSI
// sequences with what each does to the cells and the cursor; the rest is read and ignored.
#include "tests/support/TerminalModel.h"

#include <algorithm>
#include <cstdlib>

namespace vc::test {

// Replays a terminal's output stream into a grid of cells, so that a test can ask what the screen
// would show. feed runs a state machine byte by byte: text goes to print, control bytes to
// control, and finished sequences to escape or csi. These change the cells, the cursor, the
// scrolling region and the choice of screen, which row and shows then read. Rows and columns count
// from 1, and state carries over between calls of feed, so a sequence may be split at any byte.
TerminalModel::TerminalModel(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      normalScreen_(static_cast<std::size_t>(rows), blankLine()),
      alternateScreen_(static_cast<std::size_t>(rows), blankLine()),
      bottom_(rows) {}

// Cells hold UTF-8 characters, so a position in the result counts bytes, not columns, once a row
// holds anything beyond ASCII.
std::string TerminalModel::row(int r) const {
    std::string text;
    for (const std::string& cell : screen()[static_cast<std::size_t>(r - 1)]) text += cell;
    return text;
}

// Searches row by row: text that wraps onto the next row is not found.
bool TerminalModel::shows(std::string_view text) const {
    for (int r = 1; r <= rows_; ++r)
        if (row(r).find(text) != std::string::npos) return true;
    return false;
}

void TerminalModel::feed(std::string_view bytes) {
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (state_) {
            case State::Text:
                // Continuation bytes are taken before any other test, since they are all above
                // 0x7f and would otherwise start a new character.
                if (pendingBytes_ > 0) {
                    character_ += c;
                    if (--pendingBytes_ == 0) print(character_);
                } else if (byte == 0x1b) {
                    state_ = State::Escape;
                    sequence_.clear();
                } else if (byte < 0x20 || byte == 0x7f) {
                    control(c);
                } else if (byte < 0x80) {
                    print(std::string(1, c));
                } else {
                    character_ = std::string(1, c);
                    // The lead byte tells how many bytes follow: E2 (hex) waits for 2 more, so E2
                    // 94 80 is printed as one cell on its third byte.
                    pendingBytes_ = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : 1;
                }
                break;
            case State::Escape:
                if (c == '[') {
                    state_ = State::Csi;
                } else if (c == ']') {
                    state_ = State::Osc;
                } else if (c == '(' || c == ')' || c == '*' || c == '+') {
                    state_ = State::Charset;
                } else {
                    state_ = State::Text;
                    escape(c);
                }
                break;
            case State::Csi:
                // Parameter bytes such as digits, ";" and "?" lie below 0x40, so the first byte
                // from 0x40 to 0x7e ends the sequence and names the operation.
                if (byte >= 0x40 && byte <= 0x7e) {
                    state_ = State::Text;
                    csi(c);
                } else {
                    sequence_ += c;
                }
                break;
            case State::Osc:
                // The string ends at BEL or at ESC followed by a backslash; its content is dropped
                // so that a window title does not reach the cells.
                if (byte == 0x07) state_ = State::Text;
                if (byte == 0x1b) state_ = State::OscEscape;
                break;
            case State::OscEscape:
                state_ = c == '\\' ? State::Text : State::Osc;
                break;
            case State::Charset:
                // Swallows the byte that names the character set; otherwise the B of ESC ( B would
                // be printed.
                state_ = State::Text;
                break;
        }
    }
}

void TerminalModel::print(const std::string& character) {
    // Filling the last column leaves the cursor there, and the wrap happens only when another
    // character comes. With 80 columns the 80th character stays in its row and the 81st opens the
    // next, so a CR LF after a full row moves down one row, not two.
    if (wrapPending_) {
        wrapPending_ = false;
        column_ = 1;
        lineFeed();
    }
    line(row_)[static_cast<std::size_t>(column_ - 1)] = character;
    last_ = character;
    if (column_ < columns_)
        ++column_;
    else
        wrapPending_ = true;
}

void TerminalModel::control(char c) {
    switch (c) {
        case '\r': column_ = 1; break;
        case '\n': case '\v': case '\f': lineFeed(); break;
        case '\b': if (column_ > 1) --column_; break;
        // Tab stops stand every 8 columns: from column 1 or 8 to 9, from 9 to 17, and at most to
        // the last column.
        case '\t': column_ = std::min(columns_, (column_ - 1) / 8 * 8 + 9); break;
        default: return;  // BEL, SI, SO and the rest change no cell
    }
    wrapPending_ = false;
}

void TerminalModel::lineFeed() {
    // The region scrolls only when the cursor is on its bottom row. Below the region the cursor
    // moves down to the last row and then stays. The column is kept.
    if (row_ == bottom_)
        scrollUp(top_, bottom_, 1);
    else if (row_ < rows_)
        ++row_;
}

void TerminalModel::scrollUp(int top, int bottom, int count) {
    auto& lines = screen();
    for (int i = 0; i < count; ++i) {
        // Removing the top row shifts the later ones up, and inserting at bottom - 1 puts those
        // below the region back. With top 2 and bottom 5, rows 3 to 5 move to 2 to 4, row 5 is
        // blank and row 6 is unchanged.
        lines.erase(lines.begin() + (top - 1));
        lines.insert(lines.begin() + (bottom - 1), blankLine());
    }
}

void TerminalModel::scrollDown(int top, int bottom, int count) {
    auto& lines = screen();
    for (int i = 0; i < count; ++i) {
        lines.erase(lines.begin() + (bottom - 1));
        lines.insert(lines.begin() + (top - 1), blankLine());
    }
}

void TerminalModel::escape(char final) {
    switch (final) {
        case '7': savedRow_ = row_; savedColumn_ = column_; break;
        case '8': row_ = savedRow_; column_ = savedColumn_; break;
        case 'D': lineFeed(); break;
        case 'E': column_ = 1; lineFeed(); break;
        case 'M':
            // The reverse of a line feed: at the top of the region the text moves down instead of
            // the cursor moving up.
            if (row_ == top_)
                scrollDown(top_, bottom_, 1);
            else if (row_ > 1)
                --row_;
            break;
        case 'c':
            *this = TerminalModel(rows_, columns_);
            break;
        default: break;  // keypad modes and the like
    }
    wrapPending_ = false;
}

// Parameters are separated by ";" and indexed from 0: in "5;10" index 1 gives 10. A missing,
// empty, non-numeric or zero parameter gives the fallback.
int TerminalModel::parameter(std::size_t index, int fallback) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = sequence_.find(';', start);
        if (start == std::string::npos) return fallback;
        ++start;
    }
    std::size_t end = sequence_.find(';', start);
    std::string text = sequence_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return fallback;
    int value = std::atoi(text.c_str());
    return value == 0 ? fallback : value;
}

void TerminalModel::clamp() {
    row_ = std::clamp(row_, 1, rows_);
    column_ = std::clamp(column_, 1, columns_);
}

void TerminalModel::csi(char final) {
    const bool isPrivate = !sequence_.empty() && sequence_[0] == '?';
    if (isPrivate) {
        const std::string mode = sequence_.substr(1);
        if (mode == "1049" || mode == "47" || mode == "1047") {
            bool on = final == 'h';
            // Only a real switch saves the cursor and blanks the alternate screen; repeating the
            // sequence while there keeps both. The saved position is the one ESC 7 and ESC 8 use.
            if (on && !alternate_) {
                savedRow_ = row_;
                savedColumn_ = column_;
                alternateScreen_.assign(static_cast<std::size_t>(rows_), blankLine());
            }
            if (!on && alternate_ && mode == "1049") {
                row_ = savedRow_;
                column_ = savedColumn_;
            }
            if (final == 'h' || final == 'l') alternate_ = on;
        }
        // Other private modes, such as showing the cursor, end here so that their final letter is
        // not taken for an ordinary operation.
        return;
    }
    const int n = parameter(0, 1);
    auto& cells = line(row_);
    const auto at = static_cast<std::size_t>(column_ - 1);
    switch (final) {
        case 'H': case 'f': row_ = parameter(0, 1); column_ = parameter(1, 1); break;
        case 'A': row_ -= n; break;
        case 'B': row_ += n; break;
        case 'C': column_ += n; break;
        case 'D': column_ -= n; break;
        case 'E': row_ += n; column_ = 1; break;
        case 'F': row_ -= n; column_ = 1; break;
        case 'G': case '`': column_ = n; break;
        case 'd': row_ = n; break;
        case 'J': {
            const int mode = parameter(0, 0);
            for (int r = 1; r <= rows_; ++r)
                for (int c = 1; c <= columns_; ++c) {
                    // Both ranges include the cursor's own cell. Mode 0 at row 3, column 5 clears
                    // row 3 from column 5 on and all rows below.
                    bool after = r > row_ || (r == row_ && c >= column_);
                    bool before = r < row_ || (r == row_ && c <= column_);
                    if (mode == 2 || mode == 3 || (mode == 0 && after) || (mode == 1 && before))
                        line(r)[static_cast<std::size_t>(c - 1)] = " ";
                }
            break;
        }
        case 'K': {
            const int mode = parameter(0, 0);
            for (int c = 1; c <= columns_; ++c)
                if (mode == 2 || (mode == 0 && c >= column_) || (mode == 1 && c <= column_))
                    cells[static_cast<std::size_t>(c - 1)] = " ";
            break;
        }
        case 'P':
            for (int i = 0; i < n && at < cells.size(); ++i) {
                // Each cell taken out is made up by a blank at the end, so the row keeps its
                // width, on which print's indexing relies.
                cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
                cells.push_back(" ");
            }
            break;
        case '@':
            for (int i = 0; i < n; ++i) {
                // The reverse of P: cells pushed past the right edge are lost.
                cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at), " ");
                cells.pop_back();
            }
            break;
        case 'X':
            // Blanks cells in place, without moving the rest of the row, and stops at the row's
            // end.
            for (std::size_t c = at; c < at + static_cast<std::size_t>(n) && c < cells.size(); ++c) cells[c] = " ";
            break;
        case 'b':
            for (int i = 0; i < n; ++i) print(last_);
            // Skips the reset below, since print may just have filled the last column and left a
            // wrap pending.
            return;
        case 'L':
            // Opens n blank rows at the cursor by scrolling just the part of the region from there
            // down; outside the region the rows stay as they are.
            if (row_ >= top_ && row_ <= bottom_) scrollDown(row_, bottom_, n);
            column_ = 1;
            break;
        case 'M':
            if (row_ >= top_ && row_ <= bottom_) scrollUp(row_, bottom_, n);
            column_ = 1;
            break;
        case 'S': scrollUp(top_, bottom_, n); break;
        case 'T': scrollDown(top_, bottom_, n); break;
        case 'r':
            top_ = parameter(0, 1);
            bottom_ = parameter(1, rows_);
            // A region needs at least two rows; anything less selects the whole screen. Without
            // parameters the fallbacks give the same.
            if (top_ >= bottom_) {
                top_ = 1;
                bottom_ = rows_;
            }
            row_ = 1;
            column_ = 1;
            break;
        default: return;  // colours, modes, reports: no cell changes
    }
    wrapPending_ = false;
    // The moves above are unchecked: 10 to the left from column 3 gives -7, which becomes 1 here
    // before the cursor is used as an index.
    clamp();
}

}  // namespace vc::test
