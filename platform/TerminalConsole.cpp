// The ncursesw backend of the console: locale and terminal set-up, cell drawing in code
// page 437 glyphs and DOS colours, key decoding, resizes, and giving the terminal back.
#include "platform/TerminalConsole.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/Cp437.h"
#include "platform/TerminalColours.h"
#include "platform/TerminalKeys.h"

namespace vc {

namespace {

constexpr int kEscDelayMs = 25;
constexpr int kPollTimeoutMs = 30;     // a menu polls in a loop: wait a little, not spin
constexpr int kDefinedKeyBase = 0x1000;  // curses codes of the sequences registered below
constexpr int kCtrlL = 12;             // redraws the screen, as in other terminal programs

// The signals that end the program; their handler gives the terminal back first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction gPreviousActions[sizeof kEndingSignals / sizeof kEndingSignals[0]];
volatile sig_atomic_t gTerminalTaken = 0;

extern "C" void endOnSignal(int signalNumber) {
    if (gTerminalTaken) {
        gTerminalTaken = 0;
        endwin();
    }
    _exit(128 + signalNumber);
}

void installSignalHandlers() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        sigaction(kEndingSignals[i], &action, &gPreviousActions[i]);
}

void removeSignalHandlers() {
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        sigaction(kEndingSignals[i], &gPreviousActions[i], nullptr);
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The environment's locale when it is UTF-8, otherwise C.UTF-8 for the characters.
void chooseUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (localeIsUtf8()) return;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && localeIsUtf8()) return;
}

// The DOS code of a key that curses decoded; 0 for keys the program has no code for.
int dosKeyFromCurses(int code) {
    auto sequences = terminalKeySequences();
    if (code >= kDefinedKeyBase && code < kDefinedKeyBase + static_cast<int>(sequences.size()))
        return sequences[static_cast<std::size_t>(code - kDefinedKeyBase)].code;
    if (code > KEY_F0 && code <= KEY_F(63)) return dosFunctionKey(code - KEY_F0);
    switch (code) {
        case KEY_UP: return 0x4800;
        case KEY_DOWN: return 0x5000;
        case KEY_LEFT: return 0x4B00;
        case KEY_RIGHT: return 0x4D00;
        case KEY_HOME: case KEY_A1: return 0x4700;
        case KEY_END: case KEY_C1: return 0x4F00;
        case KEY_PPAGE: case KEY_A3: return 0x4900;
        case KEY_NPAGE: case KEY_C3: return 0x5100;
        case KEY_IC: return 0x5200;
        case KEY_DC: return 0x5300;
        case KEY_BACKSPACE: return 8;
        case KEY_ENTER: return 13;
        default: return 0;
    }
}

}  // namespace

std::string TerminalConsole::probeFailure() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    struct winsize size;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
        (size.ws_col < kColumns || size.ws_row < kRows))
        return "the terminal is " + std::to_string(size.ws_col) + "x" + std::to_string(size.ws_row) +
               "; it needs at least 80x25";
    return {};
}

TerminalConsole::TerminalConsole() {
    chooseUtf8Locale();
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
    gTerminalTaken = 1;

    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(kEscDelayMs);
    auto sequences = terminalKeySequences();
    for (std::size_t i = 0; i < sequences.size(); ++i)
        define_key(std::string(sequences[i].bytes).c_str(), kDefinedKeyBase + static_cast<int>(i));

    if (has_colors()) {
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
    curs_set(1);
    repaint();
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
    if (!active_) return;
    active_ = false;
    gTerminalTaken = 0;
    endwin();
    delscreen(static_cast<SCREEN*>(screen_));
    screen_ = nullptr;
    removeSignalHandlers();
}

int TerminalConsole::rows() const { return active_ ? getmaxy(stdscr) : 0; }
int TerminalConsole::columns() const { return active_ ? getmaxx(stdscr) : 0; }

void TerminalConsole::put(int row, int column, std::uint8_t ch, int fg, int bg) {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
    image_[row - 1][column - 1] = Cell{ch, fg, bg};
    if (active_ && !tooSmall_) drawCell(row, column);
}

void TerminalConsole::drawCell(int row, int column) {
    const Cell& cell = image_[row - 1][column - 1];
    TerminalColour colour = terminalColour(cell.fg, cell.bg, brightColours_);
    attr_t attributes = A_NORMAL;
    if (colour.bold) attributes |= A_BOLD;
    if (colour.blink) attributes |= A_BLINK;
    if (!colours_ && colour.background != 0) attributes |= A_REVERSE;
    wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.ch)), L'\0'};
    cchar_t drawn;
    setcchar(&drawn, glyph, attributes, static_cast<short>(colours_ ? colour.pair : 0), nullptr);
    mvadd_wch(row - 1, column - 1, &drawn);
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
    move(cursorRow_ - 1, cursorColumn_ - 1);
}

// Output between key reads (a phase with its gauge) reaches the terminal at most every
// 40 ms: a gauge repainted for each of 200,000 records must not flood a slow link. Reading
// a key always brings the screen up to date.
void TerminalConsole::flush() {
    if (!active_ || tooSmall_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - lastFlush_ < std::chrono::milliseconds(40)) return;
    lastFlush_ = now;
    refresh();
}

// Draws the whole kept image, or the request for a bigger window while the terminal is
// smaller than 80 x 25.
void TerminalConsole::repaint() {
    tooSmall_ = getmaxy(stdscr) < kRows || getmaxx(stdscr) < kColumns;
    erase();
    if (tooSmall_) {
        std::string size = std::to_string(getmaxx(stdscr)) + "x" + std::to_string(getmaxy(stdscr));
        const std::string lines[] = {"Vellumcraft needs a", "terminal of 80x25;", "this one is " + size + ".",
                                     "Please enlarge it."};
        for (int i = 0; i < 4; ++i) mvaddnstr(i, 0, lines[i].c_str(), getmaxx(stdscr));
        curs_set(0);
        refresh();
        return;
    }
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) drawCell(row, column);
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
        showCursor();
        timeout(timeoutMs);
        wint_t input;
        int kind = get_wch(&input);
        if (kind == ERR) {
            if (timeoutMs >= 0) return 0;
            continue;
        }
        int code = 0;
        if (kind == KEY_CODE_YES && input == KEY_RESIZE) {
            repaint();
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

int TerminalConsole::pollKey() { return nextKey(kPollTimeoutMs); }

int TerminalConsole::waitKey() { return nextKey(-1); }

void TerminalConsole::beep() {
    if (active_) ::beep();
}

std::string TerminalConsole::finalImageText() const {
    ImageBytes bytes;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) bytes[row][column] = image_[row][column].ch;
    return imageText(bytes);
}

}  // namespace vc
