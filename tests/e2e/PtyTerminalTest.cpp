// The real program on a pseudo-terminal of its own, for what tmux cannot send or show: mouse
// reports (xterm's 1006 form), the colour sequences themselves (NO_COLOR), the key-help
// windows, and what is left on the normal screen at the end: the closing report in colour
// with the directory as the disk spells it, the line after Alt-F5, the cursor's own shape.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/AsciiLetters.h"
#include "tests/support/PtyProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/TerminalModel.h"

namespace vc::test {
namespace {

const std::string kF1 = "\x1bOP";
const std::string kEsc = "\x1b";
const std::string kEnter = "\r";
const std::string kCtrlX = "\x18";
const std::string kCtrlD = "\x04";

// A press and a release of the left button at a screen position, as xterm reports them.
std::string click(int row, int column) {
    const std::string at = std::to_string(column) + ";" + std::to_string(row);
    return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
}
std::string wheel(bool down, int row, int column) {
    return "\x1b[<" + std::string(down ? "65;" : "64;") + std::to_string(column) + ";" + std::to_string(row) + "M";
}

void copySample(const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(VELLUMCRAFT_SOURCE_DIR "/examples/sample"))
        std::filesystem::copy_file(entry.path(), to / entry.path().filename());
}

std::vector<std::string> environment(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> settings = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    settings.insert(settings.end(), extra.begin(), extra.end());
    return settings;
}

// Columns first..first + length - 1 of a screen row (UTF-8: a character is one column).
std::string columns(const std::string& row, int first, int length) {
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool lead = (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
        if (lead) ++column;
        if (column >= first && column < first + length) out += row[i];
    }
    return out;
}

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> rowsOf(const TerminalModel& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) rows.push_back(screen.row(row));
    return rows;
}

// The name the change dialog is open on ("Old Name: ..." on row 11), or "" when it is closed.
std::string dialogName(const TerminalModel& screen) {
    const std::string row = screen.row(11);
    const std::size_t at = row.find("Old Name: ");
    if (at == std::string::npos) return {};
    std::string rest = row.substr(at + 10);
    return trimmed(rest.substr(0, rest.find("  ")));
}

// The name of the browser's cell at a row and its first column.
std::string cellName(const TerminalModel& screen, int row, int column) {
    return trimmed(columns(screen.row(row), column, 16));
}

// Every colour parameter of every SGR sequence (30-37, 38, 40-47, 48, 90-97, 100-107).
std::set<int> colourParameters(const std::string& bytes) {
    std::set<int> found;
    static const std::regex sgr("\x1b\\[([0-9;]*)m");
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), sgr); it != std::sregex_iterator(); ++it) {
        std::string parameters = (*it)[1];
        std::size_t start = 0;
        while (start <= parameters.size()) {
            std::size_t end = parameters.find(';', start);
            if (end == std::string::npos) end = parameters.size();
            if (end > start) {
                int p = std::stoi(parameters.substr(start, end - start));
                if ((p >= 30 && p <= 38) || (p >= 40 && p <= 48) || (p >= 90 && p <= 97) || (p >= 100 && p <= 107))
                    found.insert(p);
            }
            start = end + 1;
        }
    }
    return found;
}

// F1 at the warning, then the rules menu.
void toRulesMenu(PtyProgram& program) {
    program.waitFor("Push the F1 key");
    program.send(kF1);
    program.waitFor("Proceed");
}

void toBrowser(PtyProgram& program) {
    toRulesMenu(program);
    program.send("0");
    program.waitFor("<Esc> to proceed");
}

TEST(PtyTerminal, TheMouseInTheRulesMenuAndTheNameList) {
    TempDir dir;
    copySample(dir.path());
    PtyProgram program({VELLUMCRAFT_BINARY, dir.dir()}, environment());
    toRulesMenu(program);
    // Item 2 of the rules menu is on row 10; a click switches it, as its hot key does.
    program.send(click(10, 25));
    program.waitFor("The letter following Mc is capitalized");
    program.send(click(10, 30));
    program.waitFor("The letter following Mc is NOT capitalized");
    program.send(click(20, 5));  // beside the menu: nothing
    program.send("0");
    program.waitFor("<Esc> to proceed");

    // The wheel pages as PgDn and PgUp do.
    program.waitQuiet(std::chrono::milliseconds(100));
    const std::vector<std::string> firstPage = rowsOf(program.screen());
    program.send(wheel(true, 10, 10));
    program.waitUntil([&](const TerminalModel& s) { return s.row(1) != firstPage[0]; }, "the second page");
    program.send(wheel(false, 10, 10));
    program.waitUntil([&](const TerminalModel& s) { return rowsOf(s) == firstPage; }, "the first page again");

    // A click highlights a name: Enter then opens the change dialog on it.
    const std::string clicked = cellName(program.screen(), 5, 21);
    ASSERT_NE(clicked, cellName(program.screen(), 1, 1));
    program.send(click(5, 21));
    program.waitQuiet(std::chrono::milliseconds(400));  // the click told from a double click
    program.send(kEnter);
    program.waitUntil([&](const TerminalModel& s) { return dialogName(s) == clicked; }, "the dialog on " + clicked);
    program.send(kEnter);  // nothing typed: no change
    program.waitUntil([](const TerminalModel& s) { return dialogName(s).empty(); }, "the dialog closed");

    // A double click acts as Enter.
    const std::string doubled = cellName(program.screen(), 3, 41);
    program.send(click(3, 41) + click(3, 41));
    program.waitUntil([&](const TerminalModel& s) { return dialogName(s) == doubled; }, "the dialog on " + doubled);
    program.send(kEnter);
    program.waitUntil([](const TerminalModel& s) { return dialogName(s).empty(); }, "the dialog closed");
    program.send(kCtrlX);
    EXPECT_EQ(program.waitExit(), 0);
}

// At the warning only a key decides: a click, or a turn of the wheel to scroll the terminal,
// neither goes on nor ends the program.
TEST(PtyTerminal, AtTheWarningTheWheelAndAClickArePassedOver) {
    TempDir dir;
    copySample(dir.path());
    PtyProgram program({VELLUMCRAFT_BINARY, dir.dir()}, environment());
    program.waitFor("Push the F1 key");
    program.send(wheel(true, 10, 10) + wheel(false, 10, 10) + click(12, 40));
    program.waitQuiet(std::chrono::milliseconds(400));
    EXPECT_TRUE(program.screen().shows("Push the F1 key to continue, any other key to abort."));
    program.send(kF1);
    program.waitFor("Proceed");
    program.send("0");
    program.waitFor("<Esc> to proceed");
    program.send(kCtrlX);
    EXPECT_EQ(program.waitExit(), 0);
}

TEST(PtyTerminal, F1InTheNameListAndTheReviewShowsTheKeysAndAnyKeyReturns) {
    TempDir dir;
    copySample(dir.path());
    PtyProgram program({VELLUMCRAFT_BINARY, dir.dir()}, environment());
    toBrowser(program);
    struct Screen {
        const char* title;
        const char* line;
    };
    auto helpAndBack = [&](const Screen& screen) {
        program.waitQuiet(std::chrono::milliseconds(100));
        const std::vector<std::string> before = rowsOf(program.screen());
        program.send(kF1);
        program.waitFor(screen.title);
        EXPECT_TRUE(program.screen().shows(screen.line));
        EXPECT_TRUE(program.screen().shows("Alt+F5 or Ctrl-X"));
        program.send("q");
        program.waitUntil([&](const TerminalModel& s) { return rowsOf(s) == before; }, "the screen as it was");
    };
    helpAndBack({"Keys of the name list", "Ctrl+F10 or Ctrl-D    delete the highlighted name"});
    program.send(kCtrlD);  // a deletion, so that there is a review
    program.send(kEsc);
    program.waitFor("to be deleted");
    helpAndBack({"Keys of the change review", "Ctrl+F10 or Ctrl-D    withdraw the highlighted change"});
    program.send(kCtrlX);
    EXPECT_EQ(program.waitExit(), 0);
    EXPECT_TRUE(program.screen().shows("Nothing was changed: the database is as it was."));
}

TEST(PtyTerminal, NoColorSendsNoColourOnTheWayToTheNameList) {
    for (bool noColor : {false, true}) {
        SCOPED_TRACE(noColor ? "NO_COLOR=1" : "colours");
        TempDir dir;
        copySample(dir.path());
        PtyProgram program({VELLUMCRAFT_BINARY, dir.dir()}, environment({noColor ? "NO_COLOR=1" : "NO_COLOR="}));
        toBrowser(program);
        program.waitQuiet(std::chrono::milliseconds(100));
        const std::set<int> colours = colourParameters(program.output());
        if (noColor) {
            EXPECT_TRUE(colours.empty()) << colours.size() << " colour parameters";
            static const std::regex reverse("\x1b\\[([0-9]*;)*7(;[0-9]*)*m");
            EXPECT_TRUE(std::regex_search(program.output(), reverse)) << "the highlight in reverse video";
        } else {
            EXPECT_FALSE(colours.empty());
        }
        program.send(kCtrlX);
        EXPECT_EQ(program.waitExit(), 0);
        // The last screen printed again on the normal screen follows the same rule.
        EXPECT_EQ(colourParameters(program.output()).empty(), noColor);
        EXPECT_TRUE(program.screen().shows("Nothing was changed: the database is as it was."));
    }
}

// A signal while the cursor is shaped: the handler sends its prepared bytes (the cursor's own
// shape, the normal screen) and the program ends by the signal itself.
TEST(PtyTerminal, ASignalGivesTheTerminalBackAndEndsTheProgramByTheSignal) {
    TempDir dir;
    copySample(dir.path());
    PtyProgram program({VELLUMCRAFT_BINARY, dir.dir()}, environment());
    toBrowser(program);
    program.send(kEnter);
    program.waitFor("New Name:");
    program.waitQuiet(std::chrono::milliseconds(100));
    const std::size_t before = program.output().size();
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    EXPECT_EQ(program.waitExit(), 128 + SIGTERM);
    EXPECT_TRUE(program.endedBySignal());
    const std::string last = program.output().substr(before);
    EXPECT_NE(last.find("\x1b[0 q"), std::string::npos) << "the cursor's own shape";
    EXPECT_NE(last.find("\x1b[?1049l"), std::string::npos) << "the normal screen";
    EXPECT_LT(last.find("\x1b[0 q"), last.find("\x1b[?1049l"));
}

TEST(PtyTerminal, TheClosingReportStaysOnTheNormalScreenInColourWithTheRealPath) {
    TempDir dir;
    const std::filesystem::path real = dir.path() / "Paf-Copy";
    std::filesystem::create_directory(real);
    copySample(real);
    // The directory as DOS users type it, in capitals.
    const std::string typed = upperAscii(real.string());
    ASSERT_NE(typed, real.string());
    PtyProgram program({VELLUMCRAFT_BINARY, typed}, environment());
    toBrowser(program);
    program.send(kEsc);  // no change: straight on to the rewrite
    EXPECT_EQ(program.waitExit(), 0);

    const std::string& output = program.output();
    const std::size_t normal = output.rfind("\x1b[?1049l");
    ASSERT_NE(normal, std::string::npos) << "the alternate screen was never left";
    const std::string after = output.substr(normal);
    const std::size_t report = after.find("ZORBIK has finished.");
    ASSERT_NE(report, std::string::npos) << "the report is not on the normal screen";
    EXPECT_FALSE(colourParameters(after.substr(0, report)).empty()) << "the report is not in colour";
    EXPECT_TRUE(program.screen().shows("ZORBIK has finished.")) << "left on the screen";
    // The path whole on one line, as the disk spells it.
    EXPECT_TRUE(program.screen().shows(real.string() + ".")) << real;
    EXPECT_FALSE(program.screen().shows(typed));
    EXPECT_TRUE(std::filesystem::exists(real / "NAME2.OLD"));

    // The cursor's last shape is the terminal's own.
    static const std::regex shape("\x1b\\[[0-9]+ q");
    std::string lastShape;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), shape); it != std::sregex_iterator(); ++it)
        lastShape = it->str();
    EXPECT_EQ(lastShape, "\x1b[0 q");
}

// A DOSBox C: drive: the location menu's C:\PAF\DATA (chosen with a click) and the same path
// on the command line find $VELLUMCRAFT_DRIVE_C/paf/data; A: without a variable does not exist.
TEST(PtyTerminal, TheDriveVariablesMapTheLocationMenusDrives) {
    TempDir drive;
    const std::filesystem::path data = drive.path() / "paf" / "data";
    std::filesystem::create_directories(data);
    copySample(data);
    const std::string variable = "VELLUMCRAFT_DRIVE_C=" + drive.path().string();
    {
        PtyProgram program({VELLUMCRAFT_BINARY}, environment({variable}));
        program.waitFor("Push the F1 key");
        program.send(kF1);
        program.waitFor("Where is NAME2.DAT located?");
        program.send("1");  // A: has no variable
        program.waitFor("The directory you have selected does not exist.");
        program.send(" ");
        program.waitFor("Where is NAME2.DAT located?");
        program.send(click(11, 26));  // item 3, C:\PAF\DATA
        program.waitFor("Proceed");
        program.send("0");
        program.waitFor("<Esc> to proceed");
        program.send(kEsc);
        EXPECT_EQ(program.waitExit(), 0);
        EXPECT_TRUE(program.screen().shows(data.string() + ".")) << "the report names the host directory";
        EXPECT_TRUE(std::filesystem::exists(data / "NAME2.OLD"));
    }
    {
        PtyProgram program({VELLUMCRAFT_BINARY, "C:\\PAF\\DATA"}, environment({variable}));
        toBrowser(program);
        program.send(kCtrlX);
        EXPECT_EQ(program.waitExit(), 0);
    }
}

}  // namespace
}  // namespace vc::test
