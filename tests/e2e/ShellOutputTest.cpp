// The real program as the shell sees it: command lines it refuses before anything is drawn
// (exit 2, two lines on stderr), and the tools writing into a full disk (/dev/full) and into a
// pipe whose reader has gone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

struct Finished {
    int exitCode = -1;  // 128 + the signal when one ended the program
    std::string err;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Runs the program with standard input from /dev/null and standard output on outFd; stderr is
// kept. SIGPIPE is ignored in the child when asked, as some shells and services leave it.
Finished runWithOutput(const std::vector<std::string>& arguments, int outFd, bool ignoreSigpipe = false) {
    int err[2];
    if (::pipe(err) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(outFd, 1);
        ::dup2(err[1], 2);
        ::close(err[0]);
        ::signal(SIGPIPE, ignoreSigpipe ? SIG_IGN : SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(VELLUMCRAFT_BINARY)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(err[1]);
    Finished finished;
    finished.err = readAll(err[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}

std::vector<std::string> withSample(TempDir& dir, std::vector<std::string> arguments) {
    for (const auto& entry : std::filesystem::directory_iterator(VELLUMCRAFT_SOURCE_DIR "/examples/sample"))
        std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
    for (std::string& a : arguments)
        if (a == "DIR") a = dir.dir();
    return arguments;
}

TEST(ShellOutput, BadCommandLinesAreRefusedBeforeAnythingIsDrawn) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"--bogus"}, "vellumcraft: unknown option '--bogus'"},
        {{"-x"}, "vellumcraft: unknown option '-x'"},
        {{"--help=foo"}, "vellumcraft: option '--help' takes no argument"},
        {{"/tmp", "-x"}, "vellumcraft: unknown option '-x'"},
        {{"--list"}, "vellumcraft: option '--list' needs a directory"},
        {{"--check", "a", "b"}, "vellumcraft: option '--check' takes one directory, not 2 words"},
        {{"--version", "now"}, "vellumcraft: option '--version' takes no argument"},
        {{"--uses", "x", "/tmp"}, "vellumcraft: option '--uses' needs a name number, not 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        Finished finished = runWithOutput(c.arguments, out[1]);
        ::close(out[1]);
        const std::string printed = readAll(out[0]);
        ::close(out[0]);
        EXPECT_EQ(finished.exitCode, 2);
        EXPECT_EQ(finished.err, c.firstLine + "\nTry 'vellumcraft --help'.\n");
        EXPECT_EQ(printed, "") << "nothing drawn, nothing printed";
    }
}

TEST(ShellOutput, ADirectoryNamedLikeAnOptionFollowsTheDoubleDash) {
    // "-- -x" is a directory, so the program goes on to need a terminal; "-x" alone is refused.
    int out = ::open("/dev/null", O_WRONLY);
    Finished named = runWithOutput({"--", "-x"}, out);
    ::close(out);
    EXPECT_EQ(named.exitCode, 2);
    EXPECT_EQ(named.err, "vellumcraft: standard input is not a terminal\n");
}

const std::vector<std::vector<std::string>> kWriters = {
    {"--list", "DIR"}, {"--check", "DIR"}, {"--similar", "DIR"}, {"--uses", "1", "DIR"}, {"--help"}, {"--version"}};

TEST(ShellOutput, AFullDiskIsAWriteErrorWithExitTwo) {
    for (const auto& arguments : kWriters) {
        SCOPED_TRACE(arguments.front());
        TempDir dir;
        int full = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        Finished finished = runWithOutput(withSample(dir, arguments), full);
        ::close(full);
        EXPECT_EQ(finished.exitCode, 2);
        EXPECT_EQ(finished.err, "vellumcraft: write error: No space left on device\n");
    }
}

TEST(ShellOutput, AClosedPipeEndsQuietly) {
    for (bool ignoreSigpipe : {false, true}) {
        for (const auto& arguments : kWriters) {
            SCOPED_TRACE(arguments.front() + (ignoreSigpipe ? " with SIGPIPE ignored" : ""));
            TempDir dir;
            int out[2];
            ASSERT_EQ(::pipe(out), 0);
            ::close(out[0]);  // the reader is gone before the first write
            Finished finished = runWithOutput(withSample(dir, arguments), out[1], ignoreSigpipe);
            ::close(out[1]);
            EXPECT_EQ(finished.exitCode, 128 + SIGPIPE);
            EXPECT_EQ(finished.err, "");
        }
    }
}

TEST(ShellOutput, ToolsThatCanWriteExitAsBefore) {
    TempDir dir;
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    Finished finished = runWithOutput(withSample(dir, {"--check", "DIR"}), out[1]);
    ::close(out[1]);
    const std::string printed = readAll(out[0]);
    ::close(out[0]);
    EXPECT_EQ(finished.exitCode, 0) << finished.err;
    EXPECT_NE(printed.find("0 problems"), std::string::npos) << printed;
}

}  // namespace
}  // namespace vc::test
