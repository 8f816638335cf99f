// The real console: the program's 80 x 25 code page 437 screen on a terminal through
// ncursesw, in the locale's character set, with DOS colours, DOS key codes, a cursor shaped
// where the terminal can, and the terminal given back on every way out.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/terminal/CursorShapeCodes.h"
#include "platform/ImageText.h"

namespace vc {

// The terminal cannot be taken over (an unknown terminal type, for one).
struct TerminalUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TerminalConsole : public Console {
public:
    // Why the program cannot run here, or empty when it can: standard input and output must
    // be a terminal of at least 80 x 25 whose type (TERM) is known and can address the cursor
    // and clear the screen. Looks without touching the terminal.
    static std::string probeFailure();

    // Takes the terminal over: the environment's locale, the full-screen mode, keys, colours.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    int rows() const override;
    int columns() const override;
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override;
    void placeCursor(int row, int column, CursorShape shape) override;
    void putText(int row, int column, std::string_view text, int fg, int bg) override;
    vc::Cell cellAt(int row, int column) const override;
    void flush() override;
    void flushNow() override;
    int pollKey() override;
    int waitKey() override;
    void beep() override;
    MousePlace mousePlace() const override { return mousePlace_; }
    bool keyFromWheel() const override { return fromWheel_; }

    // Gives the terminal back as it was found; later calls do nothing.
    void restore();
    // The screen the program left, as text to print after restore.
    std::string finalImageText() const;

    // What has gone to curses so far: the cells changed for it, and the frames sent.
    std::uint64_t cellsDrawn() const { return cellsDrawn_; }
    // The cells handed to curses: the changed ones less those back to what it already holds.
    std::uint64_t cellsGiven() const { return cellsGiven_; }
    std::uint64_t framesSent() const { return framesSent_; }
    // The least time between two frames that flush() sends; flushNow() never waits.
    void setFramePeriod(std::chrono::steady_clock::duration period) { framePeriod_ = period; }

private:
    using Cell = vc::Cell;

    // How a byte is drawn: a character and the attributes it needs (the alternate set).
    struct Glyph {
        wchar_t character = L' ';
        unsigned int attributes = 0;
    };

    void chooseGlyphs();
    void chooseCursorShapes();
    void chooseColourCodes();
    std::string askForMouse();
    int mouseKey();
    void sendCursorShape(CursorShape shape);
    int nextKey(int timeoutMs);  // -1 waits; 0 when the time ran out or the key means nothing
    int decodeCharacter(unsigned int character);
    void drawRun(int row, int column, int count);  // cells of the kept image to curses
    void drawDiffering(int row, int column, int end);
    void leaveCursorAfter(int row, int end);
    void noteChanged(int rowIndex, int columnIndex);  // a cell of the kept image was just changed
    void drawChanged();
    // The curses form of each byte in each colour pair drawn so far (see drawRun).
    struct DrawnForms;
    std::unique_ptr<DrawnForms> drawnForms_;
    void showCursor();
    void repaint();
    void discardBurst();

    bool active_ = false;
    bool tooSmall_ = false;
    bool colours_ = false;
    bool brightColours_ = false;
    MousePlace mousePlace_;
    bool fromWheel_ = false;
    ImageCells image_;
    // The cells changed since curses was last given them: they go to curses only when a
    // frame is sent or a key is read, so that a cell changed twice meanwhile is drawn once
    // and a screen never sent (the last one, printed after the terminal is given back) is
    // not drawn at all.
    bool changed_[kRows][kColumns] = {};
    int changedCount_ = 0;
    // What curses holds for each cell, as drawn from the kept image; kNotGiven where it holds
    // something else (the request for a bigger window) or nothing yet.
    static constexpr Cell kNotGiven{0, -1, -1};
    Cell given_[kRows][kColumns];
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    CursorShape cursorShape_ = CursorShape::Thin;
    Glyph glyphs_[256];
    GlyphTexts finalGlyphs_;  // each byte as plain text in the locale, for the last screen
    CursorShapeCodes cursorShapes_;
    std::vector<std::string> colourCodes_;  // by fg * 8 + bg; empty: the last screen in plain text
    std::string colourReset_;
    CursorShape shapeSent_ = CursorShape::Hidden;  // Hidden: none sent yet
    void* screen_ = nullptr;  // the curses SCREEN
    std::chrono::steady_clock::time_point lastFlush_{};
    // About 30 frames a second at most.
    std::chrono::steady_clock::duration framePeriod_ = std::chrono::microseconds(1'000'000 / 30);
    std::uint64_t imageChanges_ = 0;   // cells of the kept image changed so far
    struct Run {
        int row = 0, column = 0, fg = 0, bg = 0;
        std::string text;
        std::uint64_t imageChanges = 0;  // imageChanges_ once it was written
    } lastRun_;
    std::uint64_t cellsDrawn_ = 0;
    std::uint64_t cellsGiven_ = 0;
    std::uint64_t cellsLookedAt_ = 0;  // cellsDrawn_ when flush last looked at the clock
    std::uint64_t framesSent_ = 0;
    bool framesBuffered_ = false;      // curses out of its start-up state (see sendFrame)
    // When the oldest change not yet sent was drawn; empty when all is shown.
    std::optional<std::chrono::steady_clock::time_point> unshownSince_;
    void sendFrame();
    void noteKeyRead();
};

}  // namespace vc
