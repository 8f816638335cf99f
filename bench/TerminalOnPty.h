// The benchmarks' real terminal: for as long as it lives, standard input and output are a
// pseudo-terminal of 80 x 25 whose output a thread reads and drops, so that TerminalConsole
// can take it over in this process; the real ones come back after.
#pragma once

#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace vc::bench {

class TerminalOnPty {
public:
    TerminalOnPty() {
        struct winsize size {};
        size.ws_row = 25;
        size.ws_col = 80;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
        std::fflush(stdout);
        savedIn_ = ::dup(STDIN_FILENO);
        savedOut_ = ::dup(STDOUT_FILENO);
        ::dup2(slave_, STDIN_FILENO);
        ::dup2(slave_, STDOUT_FILENO);
        ::setenv("TERM", "xterm-256color", 0);
        drain_ = std::thread([fd = master_] {
            char buffer[65536];
            while (::read(fd, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ~TerminalOnPty() {
        std::fflush(stdout);
        ::dup2(savedIn_, STDIN_FILENO);
        ::dup2(savedOut_, STDOUT_FILENO);
        ::close(savedIn_);
        ::close(savedOut_);
        ::close(slave_);  // the reader then sees the end and stops
        drain_.join();
        ::close(master_);
    }
    TerminalOnPty(const TerminalOnPty&) = delete;
    TerminalOnPty& operator=(const TerminalOnPty&) = delete;

private:
    int master_ = -1, slave_ = -1, savedIn_ = -1, savedOut_ = -1;
    std::thread drain_;
};

}  // namespace vc::bench
