// The text console the program draws on: an 80 x 25 grid of code page 437 cells in DOS
// colours, a cursor, the keyboard as DOS key codes, and the refusal beep.
#pragma once

#include <cstdint>
#include <string_view>

namespace vc {

enum class CursorShape { Hidden, Thin, Tall };

// A screen position of the mouse: row 1..25, column 1..80; 0, 0 for none.
struct MousePlace {
    int row = 0;
    int column = 0;
};

// What one cell shows: a code page 437 byte in a DOS colour pair.
struct Cell {
    std::uint8_t ch = ' ';
    int fg = 7;
    int bg = 0;
    bool operator==(const Cell&) const = default;
};

class Console {
public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = 80;

    virtual ~Console() = default;

    // The display size the console can offer (the screen profile's probe).
    virtual int rows() const = 0;
    virtual int columns() const = 0;

    // Writes one cell; row 1..25, column 1..80. fg is 0..31 (16 and up blink), bg 0..7 (or 0..15).
    virtual void put(int row, int column, std::uint8_t ch, int fg, int bg) = 0;
    // Writes the bytes of text into one row from column on, all in fg on bg: the same as put()
    // for each in turn. A backend that can compare a run with what it shows overrides it.
    virtual void putText(int row, int column, std::string_view text, int fg, int bg) {
        for (char c : text) put(row, column++, static_cast<std::uint8_t>(c), fg, bg);
    }
    // What a cell shows: what was last written there, a blank in 7 on 0 before that.
    virtual Cell cellAt(int row, int column) const = 0;
    // Places the visible cursor; Hidden hides it.
    virtual void placeCursor(int row, int column, CursorShape shape) = 0;
    // Shows what has been written so far; a terminal gathers cell writes until then, and may
    // hold a frame back that would follow the last one too closely.
    virtual void flush() {}
    // Shows what has been written so far, at once (a phase that announces itself).
    virtual void flushNow() { flush(); }

    // Next key as a DOS key code (character 1..255, or scan code * 256); 0 when none is waiting.
    virtual int pollKey() = 0;
    // Blocks until a key arrives; never 0.
    virtual int waitKey() = 0;
    // Where the mouse click last read (keys::MouseClick, keys::MouseDoubleClick) happened.
    virtual MousePlace mousePlace() const { return {}; }
    // Whether the key last read was a turn of the mouse wheel, given as PgUp or PgDn.
    virtual bool keyFromWheel() const { return false; }

    // The refusal tone (999 Hz for one clock tick on the PC).
    virtual void beep() = 0;
};

}  // namespace vc
