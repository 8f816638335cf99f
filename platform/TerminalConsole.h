// The real console: the program's 80 x 25 code page 437 screen on a terminal through
// ncursesw, with DOS colours, DOS key codes, and the terminal given back on every way out.
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Console.h"
#include "platform/ImageText.h"

namespace vc {

// The terminal cannot be taken over (an unknown terminal type, for one).
struct TerminalUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TerminalConsole : public Console {
public:
    // Why the program cannot run here, or empty when it can: standard input and output must
    // be a terminal of at least 80 x 25. Looks without touching the terminal.
    static std::string probeFailure();

    // Takes the terminal over: a UTF-8 locale, the full-screen mode, keys and colours.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    int rows() const override;
    int columns() const override;
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override;
    void placeCursor(int row, int column, CursorShape shape) override;
    void flush() override;
    int pollKey() override;
    int waitKey() override;
    void beep() override;

    // Gives the terminal back as it was found; later calls do nothing.
    void restore();
    // The screen the program left, as text to print after restore.
    std::string finalImageText() const;

private:
    struct Cell {
        std::uint8_t ch = ' ';
        int fg = 7;
        int bg = 0;
    };

    int nextKey(int timeoutMs);  // -1 waits; 0 when the time ran out or the key means nothing
    int decodeCharacter(unsigned int character);
    void drawCell(int row, int column);
    void showCursor();
    void repaint();
    void discardBurst();

    bool active_ = false;
    bool tooSmall_ = false;
    bool colours_ = false;
    bool brightColours_ = false;
    Cell image_[kRows][kColumns];
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    CursorShape cursorShape_ = CursorShape::Thin;
    void* screen_ = nullptr;  // the curses SCREEN
    std::chrono::steady_clock::time_point lastFlush_{};
};

}  // namespace vc
