// The forked child: fork (or forkpty), an alarm that ends it, two pipes for its pauses and its
// result, and the parent's loop that drains the terminal while it waits for either.
#include "tests/support/ForkedChild.h"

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

// Runs a body in a forked child and gathers how it ended. The pipe up carries a mark for each
// pause, then one mark for the ending and the result text up to end of file; the pipe down carries
// one byte to release each pause. The parent polls the report pipe and the terminal together,
// since a child whose terminal output nobody reads could block on it. The alarm ends a hung child,
// which closes its pipe end and so ends the parent's loop. The final mark and the wait status
// together fill in the ChildRun.
constexpr char kPause = 'P';
constexpr char kReturned = 'R';
constexpr char kThrew = 'T';

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A write may be interrupted or take only part of the text: if 4 of 10 bytes go out, the
        // next round starts at byte 4. Any other failure gives up silently, and the reader sees a
        // shorter text.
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
        // The master is non-blocking, so EAGAIN means emptied but still open. End of file or
        // another error, such as the EIO Linux gives once the child's side is closed, counts as
        // closed.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// The child: the body run under the alarm, its text sent up behind a mark of how it ended.
[[noreturn]] void runChild(const std::function<std::string(ChildSide&)>& body, unsigned alarmSeconds, int up,
                           int down) {
    // A handler or an ignored SIGALRM would be inherited through fork, and then the alarm would
    // not end the child.
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(alarmSeconds);
    ChildSide self(up, down);
    char mark = kReturned;
    std::string text;
    try {
        text = body(self);
    } catch (const std::exception& error) {
        text = error.what();
        mark = kThrew;
    } catch (...) {
        text = "an exception that is not a std::exception";
        mark = kThrew;
    }
    // The mark goes first, because the parent takes everything after it as text.
    writeAll(up, std::string(1, mark) + text);
    ::_exit(0);  // no exit handlers: they belong to the parent
}

ChildRun runForked(const std::function<std::string(ChildSide&)>& body, unsigned alarmSeconds, bool onPty) {
    ChildRun run;
    int up[2], down[2];
    if (::pipe(up) != 0) {
        run.output = "pipe failed";
        return run;
    }
    if (::pipe(down) != 0) {
        ::close(up[0]);
        ::close(up[1]);
        run.output = "pipe failed";
        return run;
    }
    int master = -1;
    pid_t child;
    if (onPty) {
        struct winsize size {};
        size.ws_row = 25;
        size.ws_col = 80;
        child = ::forkpty(&master, nullptr, nullptr, &size);
    } else {
        child = ::fork();
    }
    if (child < 0) {
        for (int fd : {up[0], up[1], down[0], down[1]}) ::close(fd);
        run.output = onPty ? "forkpty failed" : "fork failed";
        return run;
    }
    // Each side closes the pipe ends it does not use. If the parent kept up[1] open, it would
    // never see end of file and would wait for ever once the child had ended.
    if (child == 0) {
        ::close(up[0]);
        ::close(down[1]);
        if (onPty) {
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("LC_ALL", "C.UTF-8", 1);
        }
        runChild(body, alarmSeconds, up[1], down[0]);
    }
    ::close(up[1]);
    ::close(down[0]);
    // drain() reads until nothing is left, so on a blocking descriptor it would hang after the
    // last byte.
    if (onPty) ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    bool terminalOpen = onPty, reportOpen = true;
    char mark = 0;
    while (reportOpen) {
        // poll ignores a descriptor of -1 and leaves its revents at 0, so a closed or absent
        // terminal drops out while the report pipe keeps its index.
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
        for (ssize_t i = 0; i < n; ++i) {
            // Once the ending mark is in, bytes that look like marks are plain text: "PPRTest" is
            // two pauses, a return and the output "Test".
            if (mark != 0) {
                run.output += buffer[i];
            } else if (buffer[i] == kReturned || buffer[i] == kThrew) {
                mark = buffer[i];
            } else if (buffer[i] == kPause) {
                // The child wrote all of this before it paused, so all of it can be read now.
                if (terminalOpen) terminalOpen = drain(master, run.terminal);
                // This is a copy of everything since the start, not just since the previous pause.
                // Without a terminal it is an empty string, so the number of entries still tells
                // the number of pauses.
                run.atPauses.push_back(run.terminal);
                writeAll(down[1], "g");
            }
        }
    }
    // The report can end before the last terminal output is read. The wait is bounded to one
    // second a round, so another process holding the terminal open in silence cannot stall the
    // test.
    while (terminalOpen) {
        struct pollfd polled{master, POLLIN, 0};
        if (::poll(&polled, 1, 1000) <= 0) break;
        terminalOpen = drain(master, run.terminal);
    }
    ::close(up[0]);
    ::close(down[1]);
    if (master >= 0) ::close(master);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.threw = mark == kThrew;
    // A zero exit status is not enough: a body that calls exit(0) itself sends no ending mark and
    // is described as ended without a result.
    run.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0 && mark == kReturned;
    return run;
}

}  // namespace

void ChildSide::pause() {
    writeAll(toParent_, std::string(1, kPause));
    char go = 0;
    // The value of the byte is not looked at. End of file also ends the wait, so the child goes on
    // if the parent's end is closed.
    while (::read(fromParent_, &go, 1) < 0 && errno == EINTR) {
    }
}

std::string ChildRun::describe() const {
    if (returned) return "returned";
    if (signal == SIGALRM) return "hung (ended by the alarm)";
    if (signal != 0) return "ended by signal " + std::to_string(signal);
    if (threw) return "threw: " + output;
    return "ended without a result: " + output;
}

ChildRun runInChild(const std::function<std::string()>& body, unsigned alarmSeconds) {
    return runForked([&](ChildSide&) { return body(); }, alarmSeconds, false);
}

ChildRun runOnPty(const std::function<std::string(ChildSide&)>& body, unsigned alarmSeconds) {
    return runForked(body, alarmSeconds, true);
}

}  // namespace vc::test
