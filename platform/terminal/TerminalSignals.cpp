// The handler of the signals that end the program, and the bytes it sends: prepared while
// the terminal is held, written with write(2) alone.
#include "platform/terminal/TerminalSignals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace vc {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction gPreviousActions[std::size(kEndingSignals)];
volatile sig_atomic_t gTerminalTaken = 0;
char gRestoreBytes[512];
volatile sig_atomic_t gRestoreLength = 0;
char gCursorReset[kMaxSignalCursorReset + 1];
volatile sig_atomic_t gCursorResetLength = 0;
// The terminal's modes as the program found them.
struct termios gShellModes;
volatile sig_atomic_t gHaveShellModes = 0;

void writeAllFromHandler(const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Only async-signal-safe calls: write(2), tcsetattr, sigaction and raise. The signal is
// raised again with its default action, which ends the program once the handler returns.
extern "C" void endOnSignal(int signalNumber) {
    const int savedErrno = errno;
    if (gTerminalTaken) {
        gTerminalTaken = 0;
        writeAllFromHandler(gCursorReset, static_cast<std::size_t>(gCursorResetLength));
        writeAllFromHandler(gRestoreBytes, static_cast<std::size_t>(gRestoreLength));
        if (gHaveShellModes) tcsetattr(STDOUT_FILENO, TCSADRAIN, &gShellModes);
    }
    struct sigaction fallback;
    std::memset(&fallback, 0, sizeof fallback);
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signalNumber, &fallback, nullptr);
    raise(signalNumber);
    errno = savedErrno;
}

}  // namespace

void installSignalHandlers() {
    gHaveShellModes = tcgetattr(STDOUT_FILENO, &gShellModes) == 0;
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

void setTerminalTaken(bool taken) { gTerminalTaken = taken ? 1 : 0; }

void setSignalCursorReset(std::string_view bytes) {
    if (bytes.size() > kMaxSignalCursorReset) bytes = {};
    gCursorResetLength = 0;
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (!bytes.empty()) std::memcpy(gCursorReset, bytes.data(), bytes.size());
    gCursorResetLength = static_cast<sig_atomic_t>(bytes.size());
}

void setSignalRestoreBytes(std::string_view bytes) {
    if (bytes.size() > sizeof gRestoreBytes) bytes = {};
    gRestoreLength = 0;
    if (!bytes.empty()) std::memcpy(gRestoreBytes, bytes.data(), bytes.size());
    gRestoreLength = static_cast<sig_atomic_t>(bytes.size());
}

}  // namespace vc
