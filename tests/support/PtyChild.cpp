// forkpty for the child, two pipes for its pauses and its result, and the parent's loop that
// drains the terminal while it waits for either.
#include "tests/support/PtyChild.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace vc::test {

namespace {

// Runs a function in a forked child on a new terminal while the parent gathers the terminal's
// output and a tagged byte stream from a pipe. On that pipe 'P' asks for a snapshot, and the child
// then blocks until one byte comes back on the second pipe; 'R' starts the result text, which runs
// to the end of the pipe. The parent keeps draining the terminal while it waits, because a full
// terminal buffer would block the child.
constexpr char kPause = 'P';
constexpr char kResult = 'R';

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Everything the terminal holds now; false once the child's side is closed.
bool drain(int master, std::string& into) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // An empty terminal shows as EAGAIN only because the parent has made master non-blocking;
        // on a blocking one this loop would hang. A closed child side gives 0 or another error,
        // hence false.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

}  // namespace

void PtyChild::pause() {
    writeAll(toParent_, std::string(1, kPause));
    char go = 0;
    // Only an interrupted read is repeated. End of file also ends the wait, so a parent that has
    // gone does not leave the child stuck.
    while (::read(fromParent_, &go, 1) < 0 && errno == EINTR) {
    }
}

PtyRun runOnPty(const std::function<std::string(PtyChild&)>& body, unsigned alarmSeconds) {
    PtyRun run;
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0) {
        run.result = "pipe failed";
        return run;
    }
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
        run.result = "forkpty failed";
        return run;
    }
    if (child == 0) {
        ::close(up[0]);
        ::close(down[1]);
        // A handler inherited from the test process would keep the alarm from ending a hung child.
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(alarmSeconds);
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        PtyChild self(up[1], down[0]);
        std::string text;
        try {
            text = body(self);
        } catch (const std::exception& error) {
            text = std::string("threw: ") + error.what();
        } catch (...) {
            text = "threw something that is not a std::exception";
        }
        // Once the tag is sent, everything after it is text, so a result may itself contain 'P' or
        // 'R'.
        writeAll(up[1], std::string(1, kResult) + text);
        ::_exit(0);  // no exit handlers: they belong to the parent
    }
    ::close(up[1]);
    ::close(down[0]);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    bool terminalOpen = true, reportOpen = true, resultSeen = false;
    while (reportOpen) {
        // poll ignores a negative descriptor and clears its revents. A closed terminal left in the
        // set would report at once each time and make this loop spin.
        struct pollfd polled[2] = {{up[0], POLLIN, 0}, {terminalOpen ? master : -1, POLLIN, 0}};
        if (::poll(polled, 2, -1) < 0 && errno != EINTR) break;
        if (terminalOpen && polled[1].revents) terminalOpen = drain(master, run.terminal);
        if (!polled[0].revents) continue;
        char buffer[4096];
        ssize_t n = ::read(up[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reportOpen = false;
            break;
        }
        // One read can hold several messages: "PRok" gives one snapshot and then the result "ok".
        for (ssize_t i = 0; i < n; ++i) {
            if (resultSeen) {
                run.result += buffer[i];
            } else if (buffer[i] == kResult) {
                resultSeen = true;
            } else if (buffer[i] == kPause) {
                // The child wrote all of this before it paused, so all of it can be read now.
                if (terminalOpen) terminalOpen = drain(master, run.terminal);
                run.atPauses.push_back(run.terminal);
                writeAll(down[1], "g");
            }
        }
    }
    // The report pipe can close while the last output is still in the terminal, so reading goes on
    // until the terminal closes or stays silent for a second.
    while (terminalOpen) {
        struct pollfd polled{master, POLLIN, 0};
        if (::poll(&polled, 1, 1000) <= 0) break;
        terminalOpen = drain(master, run.terminal);
    }
    ::close(up[0]);
    ::close(down[1]);
    ::close(master);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.returned = WIFEXITED(status) && resultSeen;
    return run;
}

}  // namespace vc::test
