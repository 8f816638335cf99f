// The program's command line without a terminal: --help and --version print and end with 0
// without taking the screen over, and without a terminal the program refuses with code 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "editing/ScreenKeys.h"
#include "tests/e2e/TmuxSession.h"

namespace vc::test {
namespace {

struct Outcome {
    // Stays -1 when the pipe can't be opened, a value no test expects.
    int exitCode = -1;
    std::string output;  // standard output, or both streams with "2>&1"
};

// Only the binary's path is quoted; the arguments go to the shell as they are, so that
// redirections in them work.
Outcome runBinary(const std::string& arguments) {
    std::string command = shellQuote(VELLUMCRAFT_BINARY) + " " + arguments;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    Outcome outcome;
    if (!pipe) return outcome;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    // The output is read to its end first, so the command can't block on a full pipe while pclose
    // waits for it. The result is a wait status: on Linux exit code 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, HelpListsTheKeysAndTheirStandIns) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        Outcome outcome = runBinary(std::string(option) + " < /dev/null 2>&1");
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.output.find("Usage: vellumcraft [DIRECTORY]"), std::string::npos);
        for (const char* text : {"NAME2.OLD", "F1", "Ctrl+F10", "Alt+F5", "Ctrl+Left", "Esc", "--key-test",
                                 "Ctrl-D              instead of Ctrl+F10", "Ctrl-X              instead of Alt+F5",
                                 "Ctrl-B              instead of Ctrl+Left",
                                 "Ctrl-F              instead of Ctrl+Right", "Linux console"})
            EXPECT_NE(outcome.output.find(text), std::string::npos) << text;
        // 0x1b is the escape byte that begins terminal control sequences.
        EXPECT_EQ(outcome.output.find('\x1b'), std::string::npos) << "no terminal control in the help";
    }
}

// The keys of each screen are its key table's rows, in their order, each on a line of its own.
TEST(CommandLine, HelpListsEachScreensKeysAsItsKeyTableHasThem) {
    Outcome outcome = runBinary("--help < /dev/null");
    ASSERT_EQ(outcome.exitCode, 0);
    for (const ScreenKeys& screen : screenKeys()) {
        SCOPED_TRACE(screen.place);
        std::string block = "\nKeys of the " + screen.place + ":\n";
        for (const KeyHelpLine& line : screen.lines) block += "  " + keyHelpText(line) + "\n";
        EXPECT_NE(outcome.output.find(block + "\n"), std::string::npos) << outcome.output;
    }
}

TEST(CommandLine, VersionPrintsTheNameAndVersion) {
    Outcome outcome = runBinary("--version < /dev/null 2>&1");
    EXPECT_EQ(outcome.exitCode, 0);
    // With both streams merged, an exact match also fails on any stray warning.
    EXPECT_EQ(outcome.output, "vellumcraft " VELLUMCRAFT_VERSION "\n");
}

TEST(CommandLine, WithoutATerminalTheProgramRefusesWithCodeTwo) {
    // The redirection keeps standard input off the terminal even when the tests are started from
    // one.
    Outcome outcome = runBinary(". < /dev/null 2>&1");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.output, "vellumcraft: standard input is not a terminal\n");
}

}  // namespace
}  // namespace vc::test
