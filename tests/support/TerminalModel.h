// A model of the terminal a curses program writes to: as much of xterm's control sequences
// as curses sends for TERM=xterm-256color (cursor moves, erases, insert and delete of
// characters and lines, repeats, scrolling, the alternate screen) to know which character
// each cell shows. Colours and attributes are not kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vc::test {

class TerminalModel {
public:
    explicit TerminalModel(int rows = 25, int columns = 80);

    // Takes bytes as the program wrote them; a sequence may be split between calls.
    void feed(std::string_view bytes);

    // A row's characters (UTF-8), row from 1.
    std::string row(int row) const;
    // True when some row shows text.
    bool shows(std::string_view text) const;
    // Where the cursor is, from 1.
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

private:
    void print(const std::string& character);
    void control(char c);
    void escape(char final);
    void csi(char final);
    void lineFeed();
    void scrollUp(int top, int bottom, int count);
    void scrollDown(int top, int bottom, int count);
    void clamp();
    int parameter(std::size_t index, int fallback) const;
    std::vector<std::string>& line(int row) { return screen()[static_cast<std::size_t>(row - 1)]; }
    std::vector<std::vector<std::string>>& screen() { return alternate_ ? alternateScreen_ : normalScreen_; }
    const std::vector<std::vector<std::string>>& screen() const {
        return alternate_ ? alternateScreen_ : normalScreen_;
    }
    std::vector<std::string> blankLine() const { return std::vector<std::string>(static_cast<std::size_t>(columns_), " "); }

    int rows_, columns_;
    std::vector<std::vector<std::string>> normalScreen_, alternateScreen_;
    bool alternate_ = false;
    int row_ = 1, column_ = 1;
    bool wrapPending_ = false;
    int savedRow_ = 1, savedColumn_ = 1;
    int top_ = 1, bottom_;
    std::string last_ = " ";  // the last character printed, for a repeat

    enum class State { Text, Escape, Csi, Osc, OscEscape, Charset } state_ = State::Text;
    std::string sequence_;   // parameters of the sequence being read
    std::string character_;  // a UTF-8 character being read
    std::size_t pendingBytes_ = 0;
};

}  // namespace vc::test
