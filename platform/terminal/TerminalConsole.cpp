// The ncursesw backend of the console: locale and terminal set-up, cell drawing in code
// page 437 glyphs (or their stand-ins) and DOS colours, the cursor's shape, key decoding,
// resizes, and giving the terminal back (the signal handler's part is in TerminalSignals).
#include "platform/terminal/TerminalConsole.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Cp437.h"
#include "platform/KeyCodes.h"
#include "platform/terminal/TerminalColours.h"
#include "platform/terminal/TerminalEnvironment.h"
#include "platform/terminal/TerminalGlyphs.h"
#include "platform/TerminalKeys.h"
#include "platform/terminal/TerminalSignals.h"
#include "platform/terminal/TerminalSize.h"
#include "platform/terminal/TerminalType.h"

namespace vc {

namespace {

constexpr int kPollTimeoutMs = 30;     // a menu polls in a loop: wait a little, not spin
constexpr int kDefinedKeyBase = 0x1000;  // curses codes of the sequences registered below
constexpr int kCtrlL = 12;             // redraws the screen, as in other terminal programs

// The bytes that the signal handler sends, from the terminal's own entry.
void prepareRestoreBytes(const std::string& mouseOff) {
    std::string bytes;
    auto add = [&bytes](const char* capability) {
        char* text = tigetstr(capability);
        if (text && text != reinterpret_cast<char*>(-1)) bytes += text;
    };
    add("sgr0");
    bytes += mouseOff;
    add("rmkx");
    if (char* cup = tigetstr("cup"); cup && cup != reinterpret_cast<char*>(-1))
        if (const char* bottom = tiparm(cup, LINES - 1, 0)) bytes += bottom;
    add("cnorm");
    add("rmcup");
    setSignalRestoreBytes(bytes);
}

// Sends a sequence curses knows nothing of straight to the terminal; what curses still holds
// back may follow it, which does not matter for the cursor's shape.
void writeToTerminal(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// The DOS code of a key that curses decoded; 0 for keys the program has no code for.
int dosKeyFromCurses(int code) {
    auto sequences = terminalKeySequences();
    if (code >= kDefinedKeyBase && code < kDefinedKeyBase + static_cast<int>(sequences.size()))
        return sequences[static_cast<std::size_t>(code - kDefinedKeyBase)].code;
    if (code > KEY_F0 && code <= KEY_F(63)) return dosFunctionKey(code - KEY_F0);
    switch (code) {
        case KEY_UP: return keys::Up;
        case KEY_DOWN: return keys::Down;
        case KEY_LEFT: return keys::Left;
        case KEY_RIGHT: return keys::Right;
        case KEY_HOME: case KEY_A1: return keys::Home;
        case KEY_END: case KEY_C1: return keys::End;
        case KEY_PPAGE: case KEY_A3: return keys::PageUp;
        case KEY_NPAGE: case KEY_C3: return keys::PageDown;
        case KEY_IC: return keys::Ins;
        case KEY_DC: return keys::Del;
        case KEY_BACKSPACE: return keys::Backspace;
        case KEY_ENTER: return keys::Enter;
        default: return 0;
    }
}

}  // namespace

std::string TerminalConsole::probeFailure() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    if (std::string why = terminalTypeFailure(); !why.empty()) return why;
    struct winsize size;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
        (size.ws_col < kColumns || size.ws_row < kRows))
        return tooSmallReport(size.ws_col, size.ws_row, insideTmux());
    return {};
}

// The curses cell of a byte in a pair of colours, made once: a phase's status window and
// gauge draw the same few forms thousands of times, and making one asks the locale for the
// width and printability of its character each time. Direct-mapped on the byte and the
// colours; a form only ever replaces another in its slot.
struct TerminalConsole::DrawnForms {
    static constexpr std::size_t kSlots = 1024;
    struct Slot {
        std::uint32_t key = 0;  // 0: empty
        cchar_t form;
    };
    Slot slots[kSlots];

    static std::uint32_t keyOf(std::uint8_t ch, int fg, int bg) {
        return 1u << 31 | static_cast<std::uint32_t>(ch) | (static_cast<std::uint32_t>(fg) & 0xFFF) << 8 |
               (static_cast<std::uint32_t>(bg) & 0xFFF) << 20;
    }
    Slot& slotOf(std::uint32_t key) { return slots[(key ^ key >> 11 ^ key >> 19) % kSlots]; }
    static cchar_t make(const TerminalConsole& console, const Cell& cell);
};

TerminalConsole::TerminalConsole() : drawnForms_(std::make_unique<DrawnForms>()) {
    // As curses programs do: the characters the terminal shows are those of the locale.
    std::setlocale(LC_ALL, "");
    installSignalHandlers();
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        removeSignalHandlers();
        const char* type = std::getenv("TERM");
        throw TerminalUnavailable(std::string("the terminal type \"") + (type ? type : "") +
                                  "\" is unknown or cannot address the cursor (TERM)");
    }
    screen_ = screen;
    set_term(screen);
    active_ = true;
    setTerminalTaken(true);

    cbreak();
    // A refresh need not look for keys typed ahead: curses only flushes its output early when
    // it finds one, and the look is a system call or more in every frame.
    typeahead(-1);
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(escapeDelayMs(std::getenv("ESCDELAY")));
    auto sequences = terminalKeySequences();
    for (std::size_t i = 0; i < sequences.size(); ++i)
        define_key(std::string(sequences[i].bytes).c_str(), kDefinedKeyBase + static_cast<int>(i));

    if (has_colors() && !coloursRefused(std::getenv("NO_COLOR"))) {
        start_color();
        colours_ = true;
        brightColours_ = COLORS >= 16 && COLOR_PAIRS >= terminalPairCount(true);
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);  // pair 0: DOS 7 on 0
        int foregrounds = brightColours_ ? 16 : 8;
        for (int fg = 0; fg < foregrounds; ++fg)
            for (int bg = 0; bg < 8; ++bg) {
                TerminalColour colour = terminalColour(fg, bg, brightColours_);
                if (colour.pair != 0)
                    init_pair(static_cast<short>(colour.pair), static_cast<short>(colour.foreground),
                              static_cast<short>(colour.background));
            }
    }
    chooseGlyphs();
    finalGlyphs_ = glyphTexts(appendLocaleGlyph);
    chooseCursorShapes();
    chooseColourCodes();
    curs_set(1);
    prepareRestoreBytes(askForMouse());
    repaint();
}

TerminalConsole::~TerminalConsole() {
    restore();
    delscreen(static_cast<SCREEN*>(screen_));
}

// In a UTF-8 locale every byte is its Unicode glyph. In any other, the terminal is sent only
// what it can show: line and block characters through its alternate character set (or the
// ASCII that curses puts in their place where it has none), other glyphs in the locale's own
// set, the ASCII stand-in otherwise.
void TerminalConsole::chooseGlyphs() {
    bool utf8 = localeIsUtf8();
    for (int byte = 0; byte < 256; ++byte) {
        Glyph& glyph = glyphs_[byte];
        if (utf8) {
            glyph = {static_cast<wchar_t>(cp437Glyph(static_cast<std::uint8_t>(byte))), A_NORMAL};
            continue;
        }
        NarrowGlyph narrow = narrowGlyph(static_cast<std::uint8_t>(byte), localeShows);
        switch (narrow.kind) {
            case NarrowGlyph::Kind::Locale:
                glyph = {static_cast<wchar_t>(narrow.character), A_NORMAL};
                break;
            case NarrowGlyph::Kind::AlternateSet: {
                chtype drawn = NCURSES_ACS(narrow.alternate);
                glyph = {static_cast<wchar_t>(drawn & A_CHARTEXT), drawn & A_ALTCHARSET};
                break;
            }
            case NarrowGlyph::Kind::Ascii:
                glyph = {static_cast<wchar_t>(narrow.ascii), A_NORMAL};
                break;
        }
    }
}

// Asks the terminal for reports of the left button and the wheel, where its entry has a
// mouse (xterm's 1000 and 1006 modes); returns the sequence that stops the reports, empty
// where there is no mouse. Shift and a click stays the terminal's own selection.
std::string TerminalConsole::askForMouse() {
    mmask_t wanted = BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED;
#ifdef BUTTON5_PRESSED
    wanted |= BUTTON5_PRESSED;
#endif
    if (terminfoString("kmous").empty() || mousemask(wanted, nullptr) == 0) return {};
    std::string xm = terminfoString("XM");
    if (xm.empty()) return "\x1b[?1000l";
    const char* off = tiparm(xm.c_str(), 0);
    return off ? off : "";
}

// A mouse report as a key: the wheel pages, the left button clicks; 0 for the rest.
int TerminalConsole::mouseKey() {
    MEVENT event;
    if (getmouse(&event) != OK) return 0;
    fromWheel_ = true;
    if (event.bstate & BUTTON4_PRESSED) return keys::PageUp;
#ifdef BUTTON5_PRESSED
    if (event.bstate & BUTTON5_PRESSED) return keys::PageDown;
#endif
    fromWheel_ = false;
    if (event.bstate & (BUTTON_SHIFT | BUTTON_CTRL | BUTTON_ALT)) return 0;
    if (event.y < 0 || event.y >= kRows || event.x < 0 || event.x >= kColumns) return 0;
    mousePlace_ = MousePlace{event.y + 1, event.x + 1};
    if (event.bstate & BUTTON1_DOUBLE_CLICKED) return keys::MouseDoubleClick;
    if (event.bstate & BUTTON1_CLICKED) return keys::MouseClick;
    return 0;
}

// The sequences of the last screen printed in colour once the terminal is given back: made now,
// while the terminal's entry is at hand. None where the screen has no colours.
void TerminalConsole::chooseColourCodes() {
    if (!colours_) return;
    std::string reset = terminfoString("sgr0");
    std::string setaf = terminfoString("setaf");
    std::string setab = terminfoString("setab");
    std::string bold = terminfoString("bold");
    if (reset.empty() || setaf.empty() || setab.empty()) return;
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 8; ++bg) {
            TerminalColour colour = terminalColour(fg, bg, brightColours_);
            std::string code = reset;
            if (colour.bold) code += bold;
            code += tiparm(setaf.c_str(), colour.foreground);
            code += tiparm(setab.c_str(), colour.background);
            colourCodes_.push_back(code);
        }
    colourReset_ = reset;
}

void TerminalConsole::chooseCursorShapes() {
    std::string ss = terminfoString("Ss");
    std::string bar, block;
    if (!ss.empty()) {
        bar = tiparm(ss.c_str(), kBarCursorStyle);
        block = tiparm(ss.c_str(), kBlockCursorStyle);
    }
    const char* type = std::getenv("TERM");
    cursorShapes_ = cursorShapeCodes(bar, block, terminfoString("Se"), type ? type : "", insideTmux());
    if (cursorShapes_.reset.size() > kMaxSignalCursorReset) cursorShapes_ = {};
}

void TerminalConsole::sendCursorShape(CursorShape shape) {
    if (!cursorShapes_.available() || shape == shapeSent_) return;
    writeToTerminal(shape == CursorShape::Tall ? cursorShapes_.block : cursorShapes_.bar);
    if (shapeSent_ == CursorShape::Hidden) {
        setSignalCursorReset(cursorShapes_.reset);
    }
    shapeSent_ = shape;
}

// The screen's memory is freed only with the console, once the last screen has been printed.
void TerminalConsole::restore() {
    if (!active_) return;
    active_ = false;
    setTerminalTaken(false);
    if (shapeSent_ != CursorShape::Hidden) {
        writeToTerminal(cursorShapes_.reset);
        shapeSent_ = CursorShape::Hidden;
        setSignalCursorReset({});
    }
    endwin();
    removeSignalHandlers();
}

int TerminalConsole::rows() const { return active_ ? getmaxy(stdscr) : 0; }
int TerminalConsole::columns() const { return active_ ? getmaxx(stdscr) : 0; }

// A cell that already shows what is asked costs nothing: no curses call, no output. The kept
// image is what the terminal shows (or will, once it is large enough again).
void TerminalConsole::put(int row, int column, std::uint8_t ch, int fg, int bg) {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
    Cell& cell = image_[row - 1][column - 1];
    if (cell == Cell{ch, fg, bg}) return;
    cell = Cell{ch, fg, bg};
    noteChanged(row - 1, column - 1);
}

void TerminalConsole::noteChanged(int rowIndex, int columnIndex) {
    ++imageChanges_;
    if (active_ && !tooSmall_) {
        bool& changed = changed_[rowIndex][columnIndex];
        changedCount_ += changed ? 0 : 1;
        changed = true;
        ++cellsDrawn_;
    }
}

// Each row's runs of changed cells go to curses, less the cells that are back to what curses
// already holds (a status window drawn again where the backdrop was just drawn over it): one
// call for each run of cells that differ. The cursor is left just after the last changed
// cell, where drawing every changed cell would have left it.
void TerminalConsole::drawChanged() {
    if (changedCount_ == 0) return;
    int lastRow = 0, lastEnd = 0;
    for (int row = 1; row <= kRows; ++row) {
        bool* changed = changed_[row - 1];
        for (int column = 1; column <= kColumns;) {
            if (!changed[column - 1]) {
                ++column;
                continue;
            }
            int end = column;
            while (end <= kColumns && changed[end - 1]) changed[end++ - 1] = false;
            drawDiffering(row, column, end);
            lastRow = row;
            lastEnd = end;
            column = end;
        }
    }
    changedCount_ = 0;
    leaveCursorAfter(lastRow, lastEnd);
}

// The cells from column to end (exclusive) of a row that differ from what curses holds.
void TerminalConsole::drawDiffering(int row, int column, int end) {
    const Cell* shown = image_[row - 1];
    const Cell* given = given_[row - 1];
    while (column < end) {
        if (shown[column - 1] == given[column - 1]) {
            ++column;
            continue;
        }
        int stop = column + 1;
        while (stop < end && !(shown[stop - 1] == given[stop - 1])) ++stop;
        drawRun(row, column, stop - column);
        column = stop;
    }
}

// The gauge writes the same run once per record. The run written last, with no cell changed
// since, is still shown as it is; any other run is compared with the kept image cell by
// cell, and only the cells that differ are changed.
void TerminalConsole::putText(int row, int column, std::string_view text, int fg, int bg) {
    if (imageChanges_ == lastRun_.imageChanges && row == lastRun_.row && column == lastRun_.column &&
        fg == lastRun_.fg && bg == lastRun_.bg && text == lastRun_.text)
        return;
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kColumns - column + 1));
    Cell* cells = &image_[row - 1][column - 1];
    for (std::size_t i = 0; i < length; ++i) {
        const Cell wanted{static_cast<std::uint8_t>(text[i]), fg, bg};
        Cell& cell = cells[i];
        if (cell == wanted) continue;
        cell = wanted;
        noteChanged(row - 1, column - 1 + static_cast<int>(i));
    }
    // The whole run, as asked; its text kept in the room of the last one.
    lastRun_.row = row;
    lastRun_.column = column;
    lastRun_.fg = fg;
    lastRun_.bg = bg;
    lastRun_.text.assign(text);
    lastRun_.imageChanges = imageChanges_;
}

vc::Cell TerminalConsole::cellAt(int row, int column) const {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return {};
    const Cell& cell = image_[row - 1][column - 1];
    return vc::Cell{cell.ch, cell.fg, cell.bg};
}

// The cells are copied as they are, with none of the per-character work of adding one: each
// is a printable glyph of one column (or a line character of the alternate set), and the
// window has no background of its own to merge in. What curses now holds is noted.
void TerminalConsole::drawRun(int row, int column, int count) {
    cchar_t cells[kColumns];
    const Cell* source = &image_[row - 1][column - 1];
    for (int i = 0; i < count; ++i) {
        const Cell& cell = source[i];
        if (i > 0 && cell == source[i - 1]) {
            cells[i] = cells[i - 1];  // rows of shade or blanks: one look-up for the lot
            continue;
        }
        const std::uint32_t key = DrawnForms::keyOf(cell.ch, cell.fg, cell.bg);
        DrawnForms::Slot& slot = drawnForms_->slotOf(key);
        if (slot.key != key) {
            slot.form = DrawnForms::make(*this, cell);
            slot.key = key;
        }
        cells[i] = slot.form;
    }
    std::copy(source, source + count, &given_[row - 1][column - 1]);
    cellsGiven_ += static_cast<std::uint64_t>(count);
    mvadd_wchnstr(row - 1, column - 1, cells, count);
}

// Puts the cursor where adding cells one by one would have left it after the cell before
// column end: just after it, on the next line past the right edge, on the last cell at the
// bottom right; a frame sent with no key read shows it there. Row 0: no cell was changed.
void TerminalConsole::leaveCursorAfter(int row, int end) {
    if (row == 0) return;
    const int y = row - 1;
    const int maxY = getmaxy(stdscr) - 1;
    const int maxX = getmaxx(stdscr) - 1;
    const int nextX = end - 1;
    if (nextX <= maxX)
        move(y, nextX);
    else if (y < maxY)
        move(y + 1, 0);
    else
        move(maxY, maxX);
}

cchar_t TerminalConsole::DrawnForms::make(const TerminalConsole& console, const Cell& cell) {
    TerminalColour colour = terminalColour(cell.fg, cell.bg, console.brightColours_);
    const Glyph& glyph = console.glyphs_[cell.ch];
    attr_t attributes = glyph.attributes;
    if (colour.bold) attributes |= A_BOLD;
    if (colour.blink) attributes |= A_BLINK;
    if (!console.colours_ && reverseWithoutColours(cell.bg)) attributes |= A_REVERSE;
    wchar_t text[2] = {glyph.character, L'\0'};
    cchar_t drawn;
    setcchar(&drawn, text, attributes, static_cast<short>(console.colours_ ? colour.pair : 0), nullptr);
    return drawn;
}

void TerminalConsole::placeCursor(int row, int column, CursorShape shape) {
    cursorRow_ = row;
    cursorColumn_ = column;
    cursorShape_ = shape;
}

void TerminalConsole::showCursor() {
    if (tooSmall_ || cursorShape_ == CursorShape::Hidden) {
        curs_set(0);
        return;
    }
    curs_set(cursorShape_ == CursorShape::Tall ? 2 : 1);
    sendCursorShape(cursorShape_);
    move(cursorRow_ - 1, cursorColumn_ - 1);
}

// Output between key reads (a phase with its gauge) reaches the terminal at most once a
// frame period, and only once it has waited a frame period: a gauge repainted for each of
// 200,000 records must not flood a slow link, and a screen drawn in less than a period (a
// page of names) goes out whole with the key read that follows, not half drawn. The clock
// is read only when a cell was drawn since flush last looked, so a step that changed
// nothing costs nothing; a frame held back goes out with the next change, the next flushNow
// or the next key read, which always brings the screen up to date.
void TerminalConsole::flush() {
    if (!active_ || tooSmall_ || cellsDrawn_ == cellsLookedAt_) return;
    cellsLookedAt_ = cellsDrawn_;
    const auto now = std::chrono::steady_clock::now();
    if (!unshownSince_) unshownSince_ = now;
    // The first frame goes at once, so that curses leaves its start-up state (see sendFrame)
    // before the first screen is sent.
    if (framesBuffered_ && (now - *unshownSince_ < framePeriod_ || now - lastFlush_ < framePeriod_)) return;
    lastFlush_ = now;
    sendFrame();
}

void TerminalConsole::flushNow() {
    if (!active_ || tooSmall_) return;
    lastFlush_ = std::chrono::steady_clock::now();
    sendFrame();
}

// A key read refreshes the screen: what has been drawn so far is shown by it.
void TerminalConsole::noteKeyRead() {
    cellsLookedAt_ = cellsDrawn_;
    unshownSince_.reset();
}

// One frame, one buffered write (more only past curses' buffer of about a screenful). Until a
// screen has once been suspended and resumed, curses writes its buffer out at every cursor
// move, dozens of writes a frame; so before the first frame the screen makes that round trip
// (endwin, then the refresh resumes it, as after a shell escape). The resumed screen is sent
// whole, as the start-up frame is anyway.
void TerminalConsole::sendFrame() {
    if (!framesBuffered_) {
        endwin();
        framesBuffered_ = true;
    }
    drawChanged();
    refresh();
    cellsLookedAt_ = cellsDrawn_;
    unshownSince_.reset();
    ++framesSent_;
}

// Draws the whole kept image, or the request for a bigger window while the terminal is
// smaller than 80 x 25.
void TerminalConsole::repaint() {
    tooSmall_ = getmaxy(stdscr) < kRows || getmaxx(stdscr) < kColumns;
    // Every cell is drawn here, or none while the terminal is too small.
    std::fill(&changed_[0][0], &changed_[0][0] + kRows * kColumns, false);
    changedCount_ = 0;
    std::fill(&given_[0][0], &given_[0][0] + kRows * kColumns, kNotGiven);
    erase();
    if (tooSmall_) {
        std::vector<std::string> lines = tooSmallScreen(getmaxx(stdscr), getmaxy(stdscr), insideTmux());
        for (std::size_t i = 0; i < lines.size(); ++i)
            mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), getmaxx(stdscr));
        curs_set(0);
        refresh();
        return;
    }
    for (int row = 1; row <= kRows; ++row) drawRun(row, 1, kColumns);
    leaveCursorAfter(kRows, kColumns + 1);
    showCursor();
    refresh();
}

// Bytes that follow an Esc at once belong to a sequence nobody registered (or to an Alt
// key); they are dropped together, so that they never act as an Esc and some letters.
void TerminalConsole::discardBurst() {
    timeout(0);
    wint_t ignored;
    for (int i = 0; i < 64 && get_wch(&ignored) != ERR; ++i) {
    }
}

int TerminalConsole::decodeCharacter(unsigned int character) {
    if (character == 27) {
        timeout(0);
        wint_t next;
        int kind = get_wch(&next);
        if (kind == ERR) return 27;
        discardBurst();
        return 0;
    }
    return dosKeyFromCharacter(static_cast<char32_t>(character));
}

int TerminalConsole::nextKey(int timeoutMs) {
    if (!active_) return 0;
    for (;;) {
        drawChanged();  // a key read refreshes the screen
        showCursor();
        timeout(timeoutMs);
        wint_t input;
        int kind = get_wch(&input);
        fromWheel_ = false;
        if (kind == ERR) {
            if (timeoutMs >= 0) return 0;
            continue;
        }
        int code = 0;
        if (kind == KEY_CODE_YES && input == KEY_RESIZE) {
            repaint();
        } else if (kind == KEY_CODE_YES && input == KEY_MOUSE) {
            code = mouseKey();
        } else if (kind == KEY_CODE_YES) {
            code = dosKeyFromCurses(static_cast<int>(input));
        } else if (input == kCtrlL) {
            clearok(curscr, TRUE);
            repaint();
        } else {
            code = decodeCharacter(input);
        }
        if (tooSmall_) code = 0;  // keys pressed blind are dropped
        if (code != 0 || timeoutMs >= 0) return code;
    }
}

int TerminalConsole::pollKey() {
    noteKeyRead();
    return nextKey(kPollTimeoutMs);
}

int TerminalConsole::waitKey() {
    noteKeyRead();
    return nextKey(-1);
}

void TerminalConsole::beep() {
    if (active_) ::beep();
}

std::string TerminalConsole::finalImageText() const {
    if (!colourCodes_.empty()) {
        auto colourOf = [](void* context, int fg, int bg) {
            const auto* codes = static_cast<const std::vector<std::string>*>(context);
            return (*codes)[static_cast<std::size_t>(fg * 8 + bg)];
        };
        return colouredImageText(image_, finalGlyphs_, colourOf, const_cast<std::vector<std::string>*>(&colourCodes_),
                                 colourReset_);
    }
    ImageBytes bytes;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) bytes[row][column] = image_[row][column].ch;
    return imageText(bytes, finalGlyphs_);
}

}  // namespace vc
