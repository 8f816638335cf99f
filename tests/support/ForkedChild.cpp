// The forked child of runInChild: an alarm that ends it, its body's text sent up a pipe.
#include "tests/support/ForkedChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>

namespace vc::test {

namespace {

constexpr int kThrew = 3;

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string ChildEnd::describe() const {
    if (returned) return "returned";
    if (signal == SIGALRM) return "hung (ended by the alarm)";
    if (signal != 0) return "ended by signal " + std::to_string(signal);
    return "threw: " + output;
}

ChildEnd runInChild(const std::function<std::string()>& body, unsigned alarmSeconds) {
    ChildEnd end;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        end.output = "pipe failed";
        return end;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        end.output = "fork failed";
        return end;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(alarmSeconds);
        int code = 0;
        std::string text;
        try {
            text = body();
        } catch (const std::exception& error) {
            text = error.what();
            code = kThrew;
        } catch (...) {
            text = "an exception that is not a std::exception";
            code = kThrew;
        }
        writeAll(pipeFds[1], text);
        ::_exit(code);  // no exit handlers: they belong to the parent
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        end.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    end.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return end;
}

}  // namespace vc::test
