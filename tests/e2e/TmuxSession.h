// The real program in a real terminal: a detached tmux server of its own, one pane of a
// chosen size running a shell command in a UTF-8 locale unless it sets another, keys sent as
// a terminal sends them, the pane captured with its colours, and, when asked, every byte the
// command sent to the terminal. Every wait polls with a time limit.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace vc::test {

class TmuxSession {
public:
    // True when a tmux can be started.
    static bool available();

    // Starts command (run by sh) in a width x height pane whose TERM is term. The command
    // should end by waiting (exec sleep), so that the pane and what it shows stay. With
    // recordOutput the command starts only once its output is being recorded.
    TmuxSession(int width, int height, const std::string& command, const std::string& term = "screen",
                bool recordOutput = false);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by tmux's names ("F1", "C-Left", "M-F5", "Escape", "a").
    void sendKeys(const std::vector<std::string>& names);
    // Raw bytes, as a terminal would send them.
    void sendBytes(const std::string& bytes);
    void resize(int width, int height);

    // capture-pane -p, with -e -N when escapes is set.
    std::string capture(bool escapes = false);
    // The bytes the command has sent to the terminal so far (recordOutput only).
    std::string output() const;
    // A pane format variable such as "#{alternate_on}".
    std::string paneFormat(const std::string& format);

    // Polls the pane until predicate holds; returns the last capture (nullopt on timeout).
    std::optional<std::string> waitFor(const std::function<bool(const std::string&)>& predicate,
                                       bool escapes = false,
                                       std::chrono::milliseconds limit = std::chrono::seconds(20));
    std::optional<std::string> waitForText(const std::string& text, bool escapes = false);

    // The scratch directory the command may write files into, and the wait for one.
    const TempDir& files() const { return files_; }
    std::optional<std::string> waitForFile(const std::string& name,
                                           std::chrono::milliseconds limit = std::chrono::seconds(20));

private:
    std::string tmux(const std::string& arguments);

    TempDir files_;
    std::string socket_;
};

// Single-quotes a word for sh.
std::string shellQuote(const std::string& word);

}  // namespace vc::test
