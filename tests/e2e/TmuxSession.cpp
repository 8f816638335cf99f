// Driving tmux through its command line: the server, the pane, keys, captures and waits.
#include "tests/e2e/TmuxSession.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace vc::test {

namespace {

// Short enough that a wait ends soon after the screen changes, without running tmux in a tight
// loop.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Gives back what the command printed and ignores its exit code, so a failing command shows only
// in its text. It throws only when the pipe cannot be opened.
std::string run(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// Writes a space before each byte, so Esc [ H becomes " 1b 5b 48" and can follow an option
// directly. The bytes are taken as unsigned because a negative char would print as more than two
// digits.
std::string hexOf(const std::string& bytes) {
    std::string out;
    char hex[4];
    for (unsigned char c : bytes) {
        std::snprintf(hex, sizeof hex, " %02x", c);
        out += hex;
    }
    return out;
}

}  // namespace

// A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and opens
// them again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool TmuxSession::available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

TmuxSession::TmuxSession(int width, int height, const std::string& command, const std::string& term,
                         bool recordOutput) {
    // With the process number this gives each session a server of its own, also when several test
    // programs run at once.
    static std::atomic<int> counter{0};
    socket_ = "vellumcraft-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // Without the status line the pane has the full height asked for. An escape time of 0 passes a
    // lone Esc on at once.
    files_.writeText("tmux.conf", "set -g status off\n"
                                  "set -g default-terminal " + term + "\n"
                                  "set -g escape-time 0\n");
    // When recording, the command waits for a file that is written after pipe-pane is set up, so
    // its first output is not lost.
    std::string start = recordOutput ? "until [ -e recording ]; do sleep 0.01; done; " : "";
    // Quoted twice: the directory for the shell in the pane, and the whole command for the shell
    // that starts tmux.
    tmux("new-session -d -x " + std::to_string(width) + " -y " + std::to_string(height) + " " +
         shellQuote("cd " + shellQuote(files_.dir()) + " && " + start + command));
    if (recordOutput) {
        tmux("pipe-pane -t 0 -o " + shellQuote("cat > " + shellQuote(files_.file("output"))));
        files_.writeText("recording", "");
    }
}

std::string TmuxSession::output() const { return files_.exists("output") ? files_.readText("output") : ""; }

// Ends the pane's shell with its long sleep too. The body runs before the members are destroyed,
// so the directory with the socket and the configuration is still there.
TmuxSession::~TmuxSession() { tmux("kill-server"); }

// TMUX is unset so that the tests can themselves run inside tmux, and the socket goes into the
// session's directory. Error messages are joined to the output, so they turn up in captures.
std::string TmuxSession::tmux(const std::string& arguments) {
    return run("env -u TMUX LC_ALL=C.UTF-8 TMUX_TMPDIR=" + shellQuote(files_.path().string()) + " tmux -L " +
               socket_ + " -f " +
               shellQuote(files_.file("tmux.conf")) + " " + arguments + " 2>&1");
}

void TmuxSession::sendKeys(const std::vector<std::string>& names) {
    std::string arguments = "send-keys -t 0";
    for (const std::string& name : names) arguments += " " + shellQuote(name);
    tmux(arguments);
}

void TmuxSession::sendBytes(const std::string& bytes) { tmux("send-keys -t 0 -H" + hexOf(bytes)); }

void TmuxSession::resize(int width, int height) {
    tmux("resize-window -t 0 -x " + std::to_string(width) + " -y " + std::to_string(height));
}

// With escapes, -e adds the colours and attributes and -N keeps the spaces at the ends of lines.
std::string TmuxSession::capture(bool escapes) {
    return tmux(escapes ? "capture-pane -t 0 -p -e -N" : "capture-pane -t 0 -p");
}

// The line end is removed so that callers can compare with a bare "0" or "1".
std::string TmuxSession::paneFormat(const std::string& format) {
    std::string out = tmux("display-message -t 0 -p " + shellQuote(format));
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// The screen is looked at before the clock, so there is at least one try, and one more after the
// last sleep. The capture returned is the one the predicate accepted.
std::optional<std::string> TmuxSession::waitFor(const std::function<bool(const std::string&)>& predicate,
                                                bool escapes, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::string captured = capture(escapes);
        if (predicate(captured)) return captured;
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::optional<std::string> TmuxSession::waitForText(const std::string& text, bool escapes) {
    return waitFor([&](const std::string& captured) { return captured.find(text) != std::string::npos; }, escapes);
}

// Gives the text with its line end, or nothing once the limit has passed.
std::optional<std::string> TmuxSession::waitForFile(const std::string& name, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The command writes the file with a line end; a file without one is not finished.
        if (files_.exists(name)) {
            std::string text = files_.readText(name);
            if (!text.empty() && text.back() == '\n') return text;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace vc::test
