// The screen as the program's procedures see it: a current colour pair, a print position
// that advances as text is printed, a visible cursor of some shape, and the key readers.
#pragma once

#include <string_view>

#include "platform/Console.h"

namespace vc {

class Screen {
public:
    explicit Screen(Console& console) : console_(console) {}

    Console& console() { return console_; }

    // Current colours; a foreground of 16 and up blinks.
    void color(int fg, int bg) { fg_ = fg; bg_ = bg; }
    void foreground(int fg) { fg_ = fg; }
    int fg() const { return fg_; }
    int bg() const { return bg_; }

    // Print position, 1-based.
    void locate(int row, int column);
    int row() const { return row_; }
    int column() const { return column_ > Console::kColumns ? Console::kColumns : column_; }

    // Writes text at the print position in the current colours and advances; text that runs
    // past column 80 goes on at the start of the next row.
    void print(std::string_view text);
    // print, then a line end: the next row, column 1 (the screen scrolls up at the bottom).
    void printLine(std::string_view text = {});
    // print at a position.
    void printAt(int row, int column, std::string_view text) { locate(row, column); print(text); }
    // Fills the whole screen with blanks in the current colours; print position 1, 1.
    void clear();
    // Shows what has been written at once, where a terminal would otherwise hold it back a while.
    void flushNow() { console_.flushNow(); }

    void showCursor(CursorShape shape) { shape_ = shape; }
    void hideCursor() { shape_ = CursorShape::Hidden; }
    CursorShape cursorShape() const { return shape_; }

    // Key readers; the visible cursor is placed at the print position first.
    int pollKey();
    int waitKey();
    // The next key of the keyboard, passing over clicks and the wheel: where any key but one
    // ends the program, a click that only brings the window to the front, or a turn of the
    // wheel to scroll the terminal, must not.
    int waitKeyPress();
    // Where the last click read happened.
    MousePlace mousePlace() const { return console_.mousePlace(); }
    void beep() { console_.beep(); }

private:
    void newLine();
    void scrollUp();
    void syncCursor();

    Console& console_;
    int fg_ = 7;
    int bg_ = 0;
    int row_ = 1;
    int column_ = 1;
    CursorShape shape_ = CursorShape::Thin;
    // Text that fits in the row from the print position on, in the current colours.
    void putRun(std::string_view text);
};

}  // namespace vc
