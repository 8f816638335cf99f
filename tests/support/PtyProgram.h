// A program run on a pseudo-terminal of 80 x 25, watched as a user at a terminal would: its
// output goes into a model of the terminal's screen, chunk by chunk as it arrives, and keys
// are sent as a terminal sends them. Used by the end-to-end tests and the whole-run timing.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TerminalModel.h"

namespace vc::test {

using Clock = std::chrono::steady_clock;

class PtyProgram {
public:
    // Starts argv[0] with the given extra environment ("NAME=value") on a new pty.
    PtyProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    Clock::time_point started() const { return started_; }

    void send(const std::string& bytes);

    // Called after each chunk of output has gone into the screen, with its arrival time.
    std::function<void(const TerminalModel&, Clock::time_point)> onChunk;

    // Reads until the screen shows text; its arrival time, or throws when the program ended
    // or the time ran out first.
    Clock::time_point waitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(60));
    // The same for any condition on the screen.
    Clock::time_point waitUntil(const std::function<bool(const TerminalModel&)>& shown, const std::string& what,
                                std::chrono::milliseconds limit = std::chrono::seconds(60));
    // Reads until nothing has come for quiet; the arrival time of the last chunk read.
    Clock::time_point waitQuiet(std::chrono::milliseconds quiet);
    // Reads to the end of the output; the exit code (128 + signal when killed).
    int waitExit(std::chrono::milliseconds limit = std::chrono::seconds(60));

    const TerminalModel& screen() const { return screen_; }
    pid_t pid() const { return child_; }
    // Once waitExit has returned: whether a signal ended the program.
    bool endedBySignal() const { return signalled_; }
    // Every byte the program sent to the terminal: how many, and the bytes themselves.
    std::size_t bytesReceived() const { return bytes_; }
    const std::string& output() const { return output_; }
    // The processor time the program used (user and system), once it has ended.
    double cpuMs() const { return cpuMs_; }
    // Its peak resident memory so far in kilobytes, while it runs; 0 when unknown.
    std::size_t peakKb() const;

private:
    bool readSome(int timeoutMs);  // false once the output has ended

    pid_t child_ = -1;
    int master_ = -1;
    bool ended_ = false;
    bool signalled_ = false;
    Clock::time_point started_;
    Clock::time_point lastChunk_;
    std::size_t bytes_ = 0;
    std::string output_;
    double cpuMs_ = 0;
    TerminalModel screen_;
};

}  // namespace vc::test
