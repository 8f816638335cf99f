// A tool run as the shell runs it, with its standard output and error on /dev/null, timed
// from the start to the end. Its peak memory is read from /proc as it is about to exit (the
// child is traced for that one stop): the resource use the kernel reports at the end would
// also count the memory of this process, which the child had before its exec.
#include "bench/wholerun/ToolTimes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vc::bench {

namespace {

double peakMbOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return static_cast<double>(std::strtoull(line.c_str() + 6, nullptr, 10)) / 1024.0;
    return 0;
}

[[noreturn]] void startTraced(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error(std::string("cannot wait for a tool: ") + std::strerror(errno));
    return status;
}

}  // namespace

ToolTimes timeTool(const std::vector<std::string>& argv) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(errno));
    if (child == 0) startTraced(argv);
    ToolTimes times;
    int status = waitFor(child);  // stopped at the exec
    if (WIFSTOPPED(status)) {
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
        ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
        for (status = waitFor(child); WIFSTOPPED(status); status = waitFor(child)) {
            int pass = WSTOPSIG(status);
            if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                times.peakMb = peakMbOf(child);
                pass = 0;
            }
            ::ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
        }
    }
    times.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    times.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return times;
}

}  // namespace vc::bench
