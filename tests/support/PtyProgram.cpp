// forkpty, and a read loop with poll that feeds the screen model and stamps each chunk.
#include "tests/support/PtyProgram.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vc::test {

// Starts a program on its own terminal and lets a test type to it and wait for what its screen
// shows. All output goes through readSome, which the wait methods call in a loop: it appends the
// bytes to the log, feeds the screen model and stamps the arrival time that the waits return.
// Nothing is read between these calls, so the screen stands still until the next wait. waitExit
// comes last, as it collects the child's status and processor time.
PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    // Taken before the fork, so that times measured from started() include the program's loading.
    // lastChunk_ gets the same value, which gives the waits something to return before any output
    // has come.
    started_ = lastChunk_ = Clock::now();
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    if (child_ == 0) {
        // putenv keeps the pointer it is given and makes no copy; the strings stay alive in
        // environment until execv replaces the process.
        for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
}

PtyProgram::~PtyProgram() {
    if (!ended_ && child_ > 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
}

void PtyProgram::send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throw std::runtime_error(std::string("write to the pty: ") + std::strerror(errno));
        done += static_cast<std::size_t>(put);
    }
}

// A timeout returns true just as data does; a caller that must tell them apart compares lastChunk_
// before and after.
bool PtyProgram::readSome(int timeoutMs) {
    if (ended_) return false;
    struct pollfd poller {master_, POLLIN, 0};
    int ready = ::poll(&poller, 1, timeoutMs);
    if (ready <= 0) return true;
    char buffer[65536];
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    // Stamped before the screen and onChunk do their work, so that their cost does not count as
    // the program's delay.
    const auto now = Clock::now();
    if (got < 0 && errno == EINTR) return true;
    if (got <= 0) {  // EIO: the slave side is closed, the program has ended
        ended_ = true;
        return false;
    }
    bytes_ += static_cast<std::size_t>(got);
    output_.append(buffer, static_cast<std::size_t>(got));
    lastChunk_ = now;
    // A slow reader can find two frames in one chunk; the screen is looked at before each
    // escape sequence as well, so that a frame replaced within the chunk is still seen.
    std::string_view chunk(buffer, static_cast<std::size_t>(got));
    while (!chunk.empty()) {
        // The search starts at 1 so that a piece beginning with an escape keeps it and each cut is
        // at least one byte. "ab", an escape and "[Hcd" become two pieces: "ab" and the rest.
        std::size_t cut = chunk.find('\x1b', 1);
        if (cut == std::string_view::npos) cut = chunk.size();
        screen_.feed(chunk.substr(0, cut));
        chunk.remove_prefix(cut);
        if (onChunk) onChunk(screen_, now);
    }
    return true;
}

Clock::time_point PtyProgram::waitFor(const std::string& text, std::chrono::milliseconds limit) {
    return waitUntil([&](const TerminalModel& screen) { return screen.shows(text); }, "\"" + text + "\"", limit);
}

Clock::time_point PtyProgram::waitUntil(const std::function<bool(const TerminalModel&)>& shown,
                                        const std::string& what, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // The screen is tested before anything is read, so a text already there returns at once, with
    // a time that may lie before the call.
    while (!shown(screen_)) {
        if (Clock::now() >= deadline || !readSome(10)) {
            std::string rows;
            for (int row = 1; row <= 25; ++row) rows += screen_.row(row) + "\n";
            throw std::runtime_error("the screen never showed " + what + "; it shows:\n" + rows);
        }
    }
    return lastChunk_;
}

Clock::time_point PtyProgram::waitQuiet(std::chrono::milliseconds quiet) {
    for (;;) {
        const auto before = lastChunk_;
        if (!readSome(static_cast<int>(quiet.count())) || lastChunk_ == before) break;
    }
    return lastChunk_;
}

int PtyProgram::waitExit(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (readSome(50))
        if (Clock::now() >= deadline) {
            ::kill(child_, SIGKILL);
            break;
        }
    // Keeps the destructor from signalling or waiting for a process that is collected here.
    ended_ = true;
    int status = 0;
    struct rusage usage {};
    if (::wait4(child_, &status, 0, &usage) < 0) return -1;
    // One second and 500000 microseconds give 1500 ms.
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
    cpuMs_ = ms(usage.ru_utime) + ms(usage.ru_stime);
    signalled_ = WIFSIGNALED(status);
    // As a shell reports it: SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// VmHWM of the running program: its own peak, without the image of the process it was forked
// from (which a peak taken after the end, from wait4, would count).
std::size_t PtyProgram::peakKb() const {
    std::ifstream status("/proc/" + std::to_string(child_) + "/status");
    std::string line;
    // The 6 skips "VmHWM:"; strtoull passes over the blanks and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return static_cast<std::size_t>(std::strtoull(line.c_str() + 6, nullptr, 10));
    return 0;
}

}  // namespace vc::test
