// The program's entry: the command line, the real console and file system, and the way out:
// the terminal given back, the last screen left readable, and the exit code.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/KeyTest.h"
#include "app/ProgramEnd.h"
#include "editing/ScreenKeys.h"
#include "platform/CheckedOutput.h"
#include "platform/DriveLetters.h"
#include "platform/PosixFileSystem.h"
#include "platform/ShellLines.h"
#include "platform/TerminalKeys.h"
#include "platform/terminal/TerminalConsole.h"
#include "shell/CommandLine.h"

namespace {

// Turns the arguments into one command, runs it and makes an exit code of whatever happens.
// runCommandLine answers help, version, tools and change scripts itself and passes the interactive
// program and the key test to run; main catches what escapes it. In run the program ends by
// throwing ProgramEnd, so the normal way out lies in a catch block. Each handler there restores
// the console before it prints, so that the text lands on the ordinary screen. Output sent through
// CheckedOutput gets its exit code from finish, which is called once the writing is done.
constexpr const char* kUsage = R"(Usage: vellumcraft [DIRECTORY]
       vellumcraft --list DIRECTORY | --similar DIRECTORY | --check DIRECTORY
       vellumcraft --uses NUMBER DIRECTORY
       vellumcraft --restore DIRECTORY
       vellumcraft [--dry-run] [--rules RULES] --apply FILE DIRECTORY
       vellumcraft --help | -h | --version | --key-test

Vellumcraft cleans up the names of a PAF 2.x genealogy database: the files
NAME2.DAT, INDIV2.DAT and MARR2.DAT in DIRECTORY. It recases the names by the
rules you choose, shows them alphabetically with how often each is used, and
lets you merge, rename, recase or delete them. Then it rewrites the database:
every reference is translated, names that nothing uses are dropped, and the
name tree is rebuilt. The previous files are kept as NAME2.OLD, INDIV2.OLD and
MARR2.OLD. Work on a copy of your database.

Without DIRECTORY a menu asks for it; a DIRECTORY that begins with "-" follows
"--". The terminal must be at least 80x25 (inside tmux, whose status line takes
a row: tmux set status off).

Tools that need no terminal:
  --list DIRECTORY    every name with its number and how often it is used,
                      as a tab-separated table (number, count, name); writes
                      nothing
  --similar DIRECTORY the groups of names that are probably one name (F3 in
                      the name list), tab-separated (group, number, count,
                      kind, name), kind leader, same or alike; the names
                      marked not the same in ZORBIK.NOT kept apart (delete
                      that file to forget the marks); writes nothing
  --uses NUMBER DIRECTORY
                      every reference to the name of that number (as --list
                      numbers it), one line each, tab-separated (kind,
                      record, field, name); writes nothing
  --check DIRECTORY   checks the headers, the name tree and every reference;
                      one line per problem, then notes and a summary; writes
                      nothing. Exit 0: no problem, 1: problems, 2: cannot check
  --restore DIRECTORY puts the previous database back: swaps NAME2.DAT,
                      INDIV2.DAT and MARR2.DAT with their .OLD files; a second
                      --restore swaps them back
  --apply FILE DIRECTORY
                      applies a change script: --list's table, edited (FILE
                      may be - for standard input). A line whose name differs
                      does what typing it in the change dialog does; delete or
                      merge in the count column deletes the name or merges it
                      into the name stored as the name column. Every line is
                      checked first: one refused line, and nothing is written.
                      Then the database is rewritten as the program does it,
                      every name recased by the rules, and ZORBIK.LOG told
  --dry-run           with --apply: what each line would do; writes nothing
  --rules RULES       with --apply: the capitalisation rules that are on, as
                      first,mc,mac (or 1,2,3); without it all are off
One program at a time works on a data directory; a second one says it is in
use and ends with exit code 1.

Keys:
  F1                    go on past the warning screen (any other key stops)
  Ctrl-L                redraw the screen
  Mouse                 a click dismisses a message box
)";

constexpr const char* kStandIns = R"(
Terminals that cannot send some of these keys (the Linux console, where
Alt+F5 switches consoles) have control keys in their place, in every terminal:
)";

// Joins the fixed text with lines made from screenKeys() and controlStandIns(), so a key changed
// in those tables shows here without an edit of kUsage.
void printUsage(std::ostream& out) {
    out << kUsage;
    for (const vc::ScreenKeys& screen : vc::screenKeys()) {
        out << "\nKeys of the " << screen.place << ":\n";
        for (const vc::KeyHelpLine& line : screen.lines) out << "  " << vc::keyHelpText(line) << '\n';
    }
    out << kStandIns;
    for (const vc::ControlStandIn& standIn : vc::controlStandIns())
        out << "  Ctrl-" << standIn.letter << "              instead of " << standIn.name << '\n';
    out << "\n  vellumcraft --key-test shows the code and the name of each key the terminal\n"
           "  sends, and what the stand-ins give. See also: man vellumcraft\n";
}

// One message on standard error, its lines broken between words to fit 80 columns.
void printError(const std::string& text) {
    // The line end is added before the wrapping, so callers pass their text without one.
    std::fputs(vc::wrappedLines(text + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// The last screen, printed again once the terminal is given back. A write that fails there
// is said on stderr; it changes the exit code of the key test only, whose output this is.
int printFinalScreen(vc::TerminalConsole& console, const vc::ProgramEnd& end, bool keyTest) {
    const int status = end.exitCode;
    console.restore();
    // Empties C's own buffer first, so that anything waiting there comes out before the final
    // image.
    std::fflush(stdout);
    vc::CheckedOutput out;
    out.stream() << console.finalImageText();
    if (!end.closingLine.empty()) out.stream() << end.closingLine << '\n';
    const int finished = out.finish(status);
    return keyTest ? finished : status;
}

// A message of the program's own as standard error says it: beginning with its name.
std::string prefixed(const std::string& message) {
    // A message that already begins with the prefix is passed on as it is: "disk full" gains it,
    // while "vellumcraft: disk full" does not get it twice.
    const std::string prefix = "vellumcraft: ";
    return message.compare(0, prefix.size(), prefix) == 0 ? message : prefix + message;
}

int run(const vc::Command& command) {
    // Made outside the try below, so a TerminalUnavailable thrown by the constructor passes the
    // handlers here and reaches runCommandLine, which answers 2 instead of 1.
    vc::TerminalConsole console;
    vc::PosixFileSystem posix;
    vc::DriveLetterFileSystem fs(posix, vc::drivesFromEnvironment());
    const bool keyTest = command.kind == vc::CommandKind::KeyTest;
    try {
        // runKeyTest has to leave by an exception: if it returned, the next line would start the
        // program itself.
        if (keyTest) vc::runKeyTest(console);
        vc::runProgram(console, fs, command.directory);
    } catch (const vc::ProgramEnd& end) {
        const int status = printFinalScreen(console, end, keyTest);
        // A refusal that the reprinted screen shows reads once on the terminal.
        if (!end.message.empty() && !(end.onScreen && vc::standardErrorIsTheScreen())) printError(prefixed(end.message));
        return status;
    } catch (const vc::FileError& error) {
        console.restore();
        printError(std::string("vellumcraft: ") + error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        // Handlers are tried in order, so bad_alloc has to stand before std::exception, its base,
        // or this message would never appear.
        console.restore();
        printError("vellumcraft: out of memory");
        return 1;
    } catch (const std::exception& error) {
        console.restore();
        printError(std::string("vellumcraft: unexpected failure: ") + error.what());
        return 1;
    } catch (...) {
        console.restore();
        printError("vellumcraft: unexpected failure");
        return 1;
    }
    // Reached when runProgram returns without throwing, which counts as a failure because no exit
    // code came with it.
    console.restore();
    printError("vellumcraft: the program ended without an exit code");
    return 1;
}

// Names go out in the locale's character set.
struct LocaleFromEnvironment {
    // Character handling alone follows the environment; the C library's number formats and sorting
    // order stay as they were. If the environment names an unknown locale, setlocale changes
    // nothing.
    LocaleFromEnvironment() { std::setlocale(LC_CTYPE, ""); }
};

// What a shell tool runs in: the locale, the disk's file system under the drive letters and
// standard error broken between words, in that order.
struct ToolSetting {
    // Members are built in the order they are declared, and the initialisers depend on it: fs
    // takes posix, and err writes through wrapping. Moving one above what it uses would hand it an
    // object not yet built.
    LocaleFromEnvironment locale;
    vc::PosixFileSystem posix;
    vc::DriveLetterFileSystem fs{posix, vc::drivesFromEnvironment()};
    vc::WrappingBuffer wrapping{std::cerr};
    std::ostream err{&wrapping};
};

}  // namespace

// Each case either returns its exit code or, for the two kinds that need a screen, breaks out to
// the terminal part below. A refused command line and an unusable terminal give 2, help and
// version pass 0 to finish, and tools and change scripts supply their own status.
int runCommandLine(int argc, char** argv) {
    const vc::Command command = vc::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.kind) {
        case vc::CommandKind::Refused:
            printError("vellumcraft: " + command.refusal + "\nTry 'vellumcraft --help'.");
            return 2;
        case vc::CommandKind::Help: {
            vc::CheckedOutput out;
            printUsage(out.stream());
            return out.finish(0);
        }
        case vc::CommandKind::Version: {
            vc::CheckedOutput out;
            // VELLUMCRAFT_VERSION has to be a string literal, since it is joined with its
            // neighbours at compile time.
            out.stream() << "vellumcraft " VELLUMCRAFT_VERSION "\n";
            return out.finish(0);
        }
        case vc::CommandKind::Tool: {
            ToolSetting tool;
            auto runTool = [&](std::ostream& out) {
                // A command with a numberTool also hands over the number from the command line;
                // without one, tool gets the directory alone.
                return command.numberTool ? command.numberTool(tool.fs, command.number, command.directory, out, tool.err)
                                          : command.tool(tool.fs, command.directory, out, tool.err);
            };
            // Without checkedOutput the tool writes straight to std::cout and its own status is
            // the exit code.
            if (!command.checkedOutput) return runTool(std::cout);
            vc::CheckedOutput out;
            // The tool must be done writing before finish is called, so its status is held in
            // between.
            const int status = runTool(out.stream());
            return out.finish(status);
        }
        case vc::CommandKind::Apply: {
            ToolSetting tool;
            vc::CheckedOutput out;
            // A copy, because command is const and showProgress is still to be set from the state
            // of standard error.
            vc::ApplyRequest request = command.apply;
            request.showProgress = vc::standardErrorIsATerminal();
            const int status = vc::runApplyCommand(tool.fs, request, std::cin, out.stream(), tool.err);
            return out.finish(status);
        }
        case vc::CommandKind::Program:
        case vc::CommandKind::KeyTest:
            break;
    }
    // Asked before a console is made, so a terminal that cannot be used is answered with a plain
    // line and the screen is left alone.
    if (std::string why = vc::TerminalConsole::probeFailure(); !why.empty()) {
        printError("vellumcraft: " + why);
        return 2;
    }
    // The probe does not settle everything: opening the console can still fail, and that too ends
    // with 2.
    try {
        return run(command);
    } catch (const vc::TerminalUnavailable& error) {
        printError(std::string("vellumcraft: ") + error.what());
        return 2;
    }
}

// Nothing leaves main uncaught: the program and the tools alike end with a line and exit 1.
int main(int argc, char** argv) {
    // Each handler prints its line and falls through to the shared return of 1; a run that ends
    // normally has already returned its own code.
    try {
        return runCommandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        printError("vellumcraft: out of memory");
    } catch (const std::exception& error) {
        printError(std::string("vellumcraft: unexpected failure: ") + error.what());
    } catch (...) {
        printError("vellumcraft: unexpected failure");
    }
    return 1;
}
