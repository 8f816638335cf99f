// The program's entry: the command line, the real console and file system, and the way out:
// the terminal given back, the last screen left readable, and the exit code.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <exception>
#include <string>

#include "app/CheckCommand.h"
#include "app/Driver.h"
#include "app/KeyTest.h"
#include "app/ListCommand.h"
#include "app/RestoreCommand.h"
#include "app/SimilarCommand.h"
#include "platform/PosixFileSystem.h"
#include "run/ProgramEnd.h"
#include "platform/TerminalConsole.h"
#include "platform/TerminalKeys.h"

namespace {

constexpr const char* kUsage = R"(Usage: vellumcraft [DIRECTORY]
       vellumcraft --list DIRECTORY | --similar DIRECTORY | --check DIRECTORY
       vellumcraft --restore DIRECTORY
       vellumcraft --help | -h | --version | --key-test

Vellumcraft cleans up the names of a PAF 2.x genealogy database: the files
NAME2.DAT, INDIV2.DAT and MARR2.DAT in DIRECTORY. It recases the names by the
rules you choose, shows them alphabetically with how often each is used, and
lets you merge, rename, recase or delete them. Then it rewrites the database:
every reference is translated, names that nothing uses are dropped, and the
name tree is rebuilt. The previous files are kept as NAME2.OLD, INDIV2.OLD and
MARR2.OLD. Work on a copy of your database.

Without DIRECTORY a menu asks for it. The terminal must be at least 80x25
(inside tmux, whose status line takes a row: tmux set status off).

Tools that need no terminal:
  --list DIRECTORY    every name with its number and how often it is used,
                      as a tab-separated table (number, count, name); writes
                      nothing
  --similar DIRECTORY the groups of names that are probably one name (F3 in
                      the name list), tab-separated (group, number, count,
                      name); writes nothing
  --check DIRECTORY   checks the headers, the name tree and every reference;
                      one line per problem, then notes and a summary; writes
                      nothing. Exit 0: no problem, 1: problems, 2: cannot check
  --restore DIRECTORY puts the previous database back: swaps NAME2.DAT,
                      INDIV2.DAT and MARR2.DAT with their .OLD files; a second
                      --restore swaps them back
One program at a time works on a data directory; a second one says it is in
use and ends with exit code 1.

Keys:
  F1                  go on past the warning screen (any other key stops)
  Up, Down, Enter     move and choose in a menu; its digits choose at once
  Esc                 leave a menu; leave the name list or the review and go on
  Up, Down, PgUp, PgDn, Home, End
                      move in the name list and the change review
  Enter               change the highlighted name
  letters             in the name list: go to the first name that begins with
                      them; Backspace takes one back, Esc clears them
  F3                  in the name list: the similar names; there Enter merges
                      a name into the first of its group, Ins makes it the
                      first, F1 shows the keys, Esc goes back
  Ctrl+F10            delete the highlighted name; withdraw a change
  Alt+F5              quit, leaving the database untouched
  Left, Right, Home, End, Ins, Del, Backspace, Ctrl+Left, Ctrl+Right
                      edit a name
  Ctrl-L              redraw the screen

Terminals that cannot send some of these keys (the Linux console, where
Alt+F5 switches consoles) have control keys in their place, in every terminal:
)";

std::string joinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

void printUsage() {
    std::fputs(kUsage, stdout);
    for (const vc::ControlStandIn& standIn : vc::controlStandIns())
        std::printf("  Ctrl-%c              instead of %.*s\n", standIn.letter,
                    static_cast<int>(standIn.name.size()), standIn.name.data());
    std::fputs("\n  vellumcraft --key-test shows the code and the name of each key the terminal\n"
               "  sends, and what the stand-ins give. See also: man vellumcraft\n",
               stdout);
}

void printFinalScreen(vc::TerminalConsole& console) {
    console.restore();
    std::fputs(console.finalImageText().c_str(), stdout);
    std::fflush(stdout);
}

int run(const std::string& commandLine) {
    vc::TerminalConsole console;
    vc::PosixFileSystem fs;
    try {
        if (commandLine == "--key-test") vc::runKeyTest(console);
        vc::runProgram(console, fs, commandLine);
    } catch (const vc::ProgramEnd& end) {
        printFinalScreen(console);
        if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
        return end.exitCode;
    } catch (const vc::FileError& error) {
        console.restore();
        std::fprintf(stderr, "vellumcraft: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        console.restore();
        std::fprintf(stderr, "vellumcraft: unexpected failure: %s\n", error.what());
        return 1;
    }
    console.restore();
    std::fputs("vellumcraft: the program ended without an exit code\n", stderr);
    return 1;
}

}  // namespace

// The tools that take a directory and need no terminal; -1 when argv is not one of them.
int runTool(int argc, char** argv) {
    using Tool = int (*)(vc::FileSystem&, const std::string&, std::ostream&, std::ostream&);
    const std::pair<const char*, Tool> tools[] = {
        {"--list", vc::runListCommand},
        {"--similar", vc::runSimilarCommand},
        {"--check", vc::runCheckCommand},
        {"--restore", vc::runRestoreCommand}};
    if (argc < 2) return -1;
    for (const auto& [name, tool] : tools) {
        if (std::strcmp(argv[1], name) != 0) continue;
        if (argc != 3) {
            std::fprintf(stderr, "vellumcraft: %s needs one directory (see vellumcraft --help)\n", name);
            return 2;
        }
        vc::PosixFileSystem fs;
        return tool(fs, argv[2], std::cout, std::cerr);
    }
    return -1;
}

int main(int argc, char** argv) {
    if (int status = runTool(argc, argv); status >= 0) return status;
    const std::string commandLine = joinArguments(argc, argv);
    if (commandLine == "--help" || commandLine == "-h") {
        printUsage();
        return 0;
    }
    if (commandLine == "--version") {
        std::puts("vellumcraft " VELLUMCRAFT_VERSION);
        return 0;
    }
    if (std::string why = vc::TerminalConsole::probeFailure(); !why.empty()) {
        std::fprintf(stderr, "vellumcraft: %s\n", why.c_str());
        return 2;
    }
    try {
        return run(commandLine);
    } catch (const vc::TerminalUnavailable& error) {
        std::fprintf(stderr, "vellumcraft: %s\n", error.what());
        return 2;
    }
}
