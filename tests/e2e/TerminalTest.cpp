// The real program in tmux at 80 x 25: the warning screen exactly, the ways out of it with the
// terminal given back and the warning left readable, F1 to the title backdrop, the keys as
// terminals send them, resizes, a terminal too small, and the ending signals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/e2e/PaneImage.h"
#include "tests/e2e/TmuxSession.h"

namespace vc::test {
namespace {

// GTEST_SKIP returns from the function it is expanded in, so this has to be a macro used directly
// in the test body, ahead of the first session. A helper function would return to the test, which
// would then run on without tmux.
#define SKIP_WITHOUT_TMUX() \
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped"

// Row and column count from 1. The texts are plain ASCII, so size() is also the width in columns.
struct PlacedText {
    int row, column;
    std::string text;
    bool blinks;
};

// The one table for both the running screen and what is left after the end. The texts do not
// overlap: in row 5 the first 19-character warning covers columns 10 to 28 and the second starts
// at 50.
const std::vector<PlacedText>& warningTexts() {
    static const std::vector<PlacedText> texts = {
        {2, 11, "Vellumcraft for Personal Ancestral File (tm), Version 6.3", false},
        {5, 10, "W A R N I N G ! ! !", true},
        {5, 50, "W A R N I N G ! ! !", true},
        {6, 30, "W A R N I N G ! ! !", true},
        {7, 10, "W A R N I N G ! ! !", true},
        {7, 50, "W A R N I N G ! ! !", true},
        {11, 5, "This program will access and write to your Personal Ancestral File", false},
        {12, 5, "files.  You should have a back up copy or be using a copy of the PAF", false},
        {13, 5, "files with this program to insure that you can recover any information", false},
        {14, 5, "that may inadvertently be lost.", false},
        {17, 15, "HAVE YOU MADE A BACK UP OR ARE YOU USING A COPY?", false},
        {20, 14, "Push the F1 key to continue, any other key to abort.", false},
    };
    return texts;
}

// The program run by sh in the pane: the terminal settings before and after, its exit code and
// its standard error in files. The shell then waits, so the pane keeps what was printed.
std::string programCommand(const std::string& arguments, const std::string& environment = "") {
    // The file names are relative because TmuxSession starts the command in its own directory. The
    // exit code has to be saved straight after the program, as the next stty would replace $?. The
    // arguments go in unquoted, so a test can add a redirection such as ". > out", and the
    // environment is a command prefix such as "env LC_ALL=C".
    return "stty -a > before; " + environment + " " + shellQuote(VELLUMCRAFT_BINARY) + " " + arguments +
           " 2> err; echo $? > rc; stty -a > after; exec sleep 600";
}

// Every text at its place in bright yellow on red, blinking where it should. Blank cells are
// checked for red too where the terminal type makes curses write them (a terminal with
// background colour erase clears them instead, and tmux does not capture cleared cells).
void expectWarningScreen(const PaneImage& pane, bool blanksWritten) {
    // One row and one column more than 25 x 80, so that the screen's own numbers index it
    // directly; row 0 and column 0 stay unused.
    std::vector<std::vector<int>> expected(26, std::vector<int>(81, 0));  // 0 blank, 1 text, 2 blinking
    for (const PlacedText& placed : warningTexts()) {
        EXPECT_EQ(pane.textAt(placed.row, placed.column, static_cast<int>(placed.text.size())), placed.text);
        for (int c = 0; c < static_cast<int>(placed.text.size()); ++c)
            expected[placed.row][placed.column + c] = placed.blinks ? 2 : 1;
    }
    // Counts the wrong cells but reports the first three one by one, so a screen in the wrong
    // colour does not give 2000 failures.
    int wrong = 0;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            const PaneCell& cell = pane.at(r, c);
            bool right;
            if (expected[r][c] == 0) {
                right = cell.text == " " && (!blanksWritten || cell.bg == 1);
            } else {
                // Bright yellow may be captured as bold with colour 3 or as bold with colour 11;
                // bold is required in both cases.
                bool yellow = cell.bold && (cell.fg == 3 || cell.fg == 11);
                right = yellow && cell.bg == 1 && cell.blink == (expected[r][c] == 2);
            }
            // The count goes up only when the cell is wrong, because && stops at a right one.
            if (!right && ++wrong <= 3)
                ADD_FAILURE() << "row " << r << " column " << c << " '" << cell.text << "': fg " << cell.fg
                              << (cell.bold ? " bold" : "") << " bg " << cell.bg << (cell.blink ? " blink" : "");
        }
    EXPECT_EQ(wrong, 0) << "cells not in bright yellow on red, or blinking where they should not";
}

class TerminalTest : public ::testing::Test {
protected:
    // Waits for the program's end and checks the terminal came back as it was.
    std::string expectEndWithTerminalRestored(TmuxSession& session) {
        // The shell writes rc first and after second, so the waits follow that order. The file
        // before needs no wait: it is finished before the program starts.
        auto rc = session.waitForFile("rc");
        EXPECT_TRUE(rc.has_value()) << "the program did not end";
        auto after = session.waitForFile("after");
        EXPECT_TRUE(after.has_value());
        if (after) {
            // The first line holds the speed and the size, which a resize changes.
            auto modes = [](const std::string& stty) { return stty.substr(stty.find('\n') + 1); };
            // Cutting through the first line end leaves the lines with the control characters and
            // mode flags. These must match to the letter.
            EXPECT_EQ(modes(*after), modes(session.files().readText("before"))) << "terminal modes not restored";
        }
        EXPECT_EQ(session.paneFormat("#{alternate_on}"), "0") << "still on the alternate screen";
        // The text keeps the line end echo wrote, so callers compare with "0\n". When the program
        // did not end, "none" makes that comparison fail too, instead of reading an empty
        // optional.
        return rc.value_or("none");
    }
};

TEST_F(TerminalTest, TheWarningScreenExactly) {
    SKIP_WITHOUT_TMUX();
    // With screen the blank cells must be red as well; with xterm-256color they need only be
    // blank, since curses may have cleared them rather than written them.
    for (const std::string term : {"screen", "xterm-256color"}) {
        SCOPED_TRACE(term);
        TmuxSession session(80, 25, programCommand("."), term);
        // Captured with the escape sequences, from which PaneImage gets the colours and the
        // blinking.
        auto captured = session.waitForText("Push the F1 key", true);
        ASSERT_TRUE(captured) << session.capture();
        expectWarningScreen(PaneImage(*captured), term == "screen");
        // Shows that the program did switch to the alternate screen; otherwise the check for 0
        // after the end would prove nothing.
        EXPECT_EQ(session.paneFormat("#{alternate_on}"), "1");
        session.sendKeys({"Escape"});
        EXPECT_EQ(expectEndWithTerminalRestored(session), "0\n");
    }
}

TEST_F(TerminalTest, AnyOtherKeyEndsWithTheWarningStillReadable) {
    SKIP_WITHOUT_TMUX();
    // One key of each sort: the lone escape byte, a control character, a letter, and a function
    // key next to F1 that must not be taken for it.
    for (const std::string key : {"Escape", "Enter", "q", "F2"}) {
        SCOPED_TRACE(key);
        TmuxSession session(80, 25, programCommand("."));
        ASSERT_TRUE(session.waitForText("Push the F1 key"));
        session.sendKeys({key});
        EXPECT_EQ(expectEndWithTerminalRestored(session), "0\n");
        EXPECT_EQ(session.files().readText("err"), "");
        // Back on the normal screen, the warning is still there to read, each line in its place.
        PaneImage shown(session.capture());
        for (const PlacedText& placed : warningTexts())
            EXPECT_EQ(shown.textAt(placed.row, placed.column, static_cast<int>(placed.text.size())), placed.text);
    }
}

TEST_F(TerminalTest, F1GoesOnToTheTitleBackdropInAnyLocale) {
    SKIP_WITHOUT_TMUX();
    // A UTF-8 locale gets the dark shade itself; one that is not, the shade of the terminal's
    // line-drawing set.
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "C.UTF-8" : "C");
        // The program is given "sample" before that directory exists. This works because the copy
        // is made while the program is still waiting at the warning screen for F1.
        TmuxSession session(80, 25, programCommand("sample", utf8 ? "env LC_ALL=C.UTF-8" : "env LC_ALL=C LANG=C"));
        std::filesystem::copy(std::filesystem::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample",
                              session.files().path() / "sample");  // the copy is there before F1
        ASSERT_TRUE(session.waitForText("Push the F1 key"));
        session.sendKeys({"F1"});
        auto captured = session.waitForText(" * Vellumcraft * ", true);
        ASSERT_TRUE(captured) << session.capture();
        PaneImage pane(*captured);
        // The title is 17 columns wide, so from column 31 it ends at 47.
        EXPECT_EQ(pane.textAt(3, 31, 17), " * Vellumcraft * ");
        for (int column = 1; column <= 80; ++column) {
            const PaneCell& cell = pane.at(1, column);
            // In the terminal's line-drawing set the letter a is drawn as the shade, so the cell
            // holds "a" and lineDrawing tells it from a real letter. ASSERT stops at the first
            // wrong column instead of failing 80 times.
            ASSERT_EQ(cell.text, utf8 ? "\u2593" : "a") << "column " << column;
            ASSERT_EQ(cell.lineDrawing, !utf8) << "column " << column;
        }
    }
}

TEST_F(TerminalTest, KeysArriveAsTheirCodes) {
    SKIP_WITHOUT_TMUX();
    // One key press and what the key test must print for it. A code of 0 marks input that must
    // give no key at all.
    struct Press {
        std::string what;
        bool raw;  // bytes as a terminal sends them, else a tmux key name
        std::string input;
        int code;
        std::string name;  // as the key test names it, in UTF-8
    };
    // The order matters. All presses go to one program, which numbers the keys as they arrive, and
    // the dropped sequence needs an ordinary key after it to show that it was dropped. The lone
    // Esc is likewise followed by a letter, since two in a row are what the test sends to end the
    // program.
    const Press presses[] = {
        {"F1", false, "F1", 0x3B00, "F1"},
        {"Up", false, "Up", 0x4800, "Up"},
        {"Down", false, "Down", 0x5000, "Down"},
        {"Left", false, "Left", 0x4B00, "Left"},
        {"Right", false, "Right", 0x4D00, "Right"},
        {"Home", false, "Home", 0x4700, "Home"},
        {"End", false, "End", 0x4F00, "End"},
        {"PgUp", false, "PPage", 0x4900, "PgUp"},
        {"PgDn", false, "NPage", 0x5100, "PgDn"},
        {"Ins", false, "IC", 0x5200, "Ins"},
        {"Del", false, "DC", 0x5300, "Del"},
        {"Ctrl+F10", false, "C-F10", 0x6700, "Ctrl+F10 (or Ctrl-D)"},
        {"Alt+F5", false, "M-F5", 0x6C00, "Alt+F5 (or Ctrl-X)"},
        {"Ctrl+Left", false, "C-Left", 0x7300, "Ctrl+Left (or Ctrl-B)"},
        {"Ctrl+Right", false, "C-Right", 0x7400, "Ctrl+Right (or Ctrl-F)"},
        {"Enter", false, "Enter", 13, "Enter"},
        {"Backspace", false, "BSpace", 8, "Backspace"},
        {"Esc", false, "Escape", 27, "Esc"},
        {"a letter", false, "a", 'a', "a"},
        {"a digit", false, "0", '0', "0"},
        {"F2", false, "F2", 0x3C00, "F2"},
        {"Ctrl+F10 in xterm", true, "\x1b[21;5~", 0x6700, "Ctrl+F10 (or Ctrl-D)"},
        {"Ctrl+F10 in rxvt", true, "\x1b[21^", 0x6700, "Ctrl+F10 (or Ctrl-D)"},
        {"Alt+F5 in xterm", true, "\x1b[15;3~", 0x6C00, "Alt+F5 (or Ctrl-X)"},
        {"Esc-prefixed F5", true, "\x1b\x1b[15~", 0x6C00, "Alt+F5 (or Ctrl-X)"},
        {"Ctrl+Left in rxvt", true, "\x1bOd", 0x7300, "Ctrl+Left (or Ctrl-B)"},
        {"Ctrl+Right in rxvt", true, "\x1bOc", 0x7400, "Ctrl+Right (or Ctrl-F)"},
        {"F1 in VT220 form", true, "\x1b[11~", 0x3B00, "F1"},
        {"F1 on the Linux console", true, "\x1b[[A", 0x3B00, "F1"},
        {"Home in xterm", true, "\x1b[H", 0x4700, "Home"},
        {"Ctrl-D for Ctrl+F10", false, "C-d", 0x6700, "Ctrl+F10 (or Ctrl-D)"},
        {"Ctrl-X for Alt+F5", false, "C-x", 0x6C00, "Alt+F5 (or Ctrl-X)"},
        {"Ctrl-B for Ctrl+Left", false, "C-b", 0x7300, "Ctrl+Left (or Ctrl-B)"},
        {"Ctrl-F for Ctrl+Right", false, "C-f", 0x7400, "Ctrl+Right (or Ctrl-F)"},
        {"Ctrl-A", false, "C-a", 1, "Ctrl-A"},
        {"e acute typed as UTF-8", true, "\xC3\xA9", 130, "\u00E9"},
        {"an unknown sequence is dropped, not taken as Esc", true, "\x1b[99~", 0, ""},
        {"the key after it", false, "z", 'z', "z"},
    };
    TmuxSession session(80, 25, programCommand("--key-test"));
    ASSERT_TRUE(session.waitForText("Key test"));
    EXPECT_TRUE(session.waitForText("Ctrl-D gives Ctrl+F10")) << "the stand-ins are shown first";
    // Counts the presses that must show up as keys, to stay in step with the program's own
    // numbers.
    int count = 0;
    for (const Press& press : presses) {
        // Raw bytes reach the program as written, which allows forms that tmux would not send
        // itself. For a key name, tmux chooses the bytes.
        if (press.raw) session.sendBytes(press.input);
        else session.sendKeys({press.input});
        // The count stays as it is, so z must come as key 37, right after the e acute as 36. Had
        // the sequence been taken as Esc, key 37 would show that instead.
        if (press.code == 0) continue;  // the next key shows what became of it
        ++count;
        char code[32];
        // For the first press this gives "key 1: 0x3B00  F1" with the line end. The line end makes
        // sure that nothing follows the name.
        std::snprintf(code, sizeof code, "key %d: 0x%04X  ", count, static_cast<unsigned>(press.code));
        std::string expected = code + press.name + "\n";
        // The colon keeps "key 1:" from matching "key 10:".
        std::string prefix = "key " + std::to_string(count) + ":";
        auto captured = session.waitForText(prefix);
        ASSERT_TRUE(captured) << press.what << ": no key arrived\n" << session.capture();
        EXPECT_NE(captured->find(expected), std::string::npos) << press.what << "\n" << *captured;
        // A sequence broken up into several keys would already show the next number. One that
        // shows up later makes the next press fail, since its number is then taken.
        EXPECT_EQ(captured->find("key " + std::to_string(count + 1) + ":"), std::string::npos)
            << press.what << " arrived as more than one key";
    }
    session.sendKeys({"Escape"});
    // The first Esc must be shown as a key of its own before the second is sent. Sent together,
    // the two bytes could be read as the start of one sequence, as in the Esc-prefixed F5 above.
    ASSERT_TRUE(session.waitForText("key " + std::to_string(count + 1) + ":"));
    session.sendKeys({"Escape"});
    EXPECT_EQ(expectEndWithTerminalRestored(session), "0\n");
}

TEST_F(TerminalTest, AResizeRepaintsTheScreenAndTooSmallAsksForMore) {
    SKIP_WITHOUT_TMUX();
    TmuxSession session(80, 25, programCommand("."));
    ASSERT_TRUE(session.waitForText("Push the F1 key"));
    // Too small both ways, so the warning has to give way to the message.
    session.resize(60, 20);
    auto small = session.waitForText("Please enlarge it.");
    ASSERT_TRUE(small) << session.capture();
    EXPECT_NE(small->find("60x20"), std::string::npos);
    EXPECT_NE(small->find("Or, in tmux, run\ntmux set status off"), std::string::npos) << *small;
    EXPECT_EQ(small->find("W A R N I N G"), std::string::npos);
    session.sendKeys({"F1"});  // pressed blind: dropped
    // Larger than the program needs. The check below still expects the texts at their usual rows
    // and columns, so the screen stays in the top left corner and is not centred.
    session.resize(100, 30);
    auto repainted = session.waitForText("Push the F1 key", true);
    ASSERT_TRUE(repainted) << session.capture();
    expectWarningScreen(PaneImage(*repainted), true);
    // An ordinary key ends the program only if it is still at the warning, so this also shows that
    // the blind F1 was not kept for later.
    session.sendKeys({"x"});
    EXPECT_EQ(expectEndWithTerminalRestored(session), "0\n");
    EXPECT_EQ(session.capture().find(" * Vellumcraft * "), std::string::npos) << "the blind F1 went through";
}

TEST_F(TerminalTest, ATerminalTooSmallGetsTheMessageAndCodeTwo) {
    SKIP_WITHOUT_TMUX();
    // The pane runs inside tmux, whose status line is the usual reason for a row too few.
    const std::string inTmux = "  In tmux the status line takes a row: run \"tmux set status off\"\n"
                               "  or make the window ";
    struct Case {
        int width, height;
        std::string environment;
        std::string advice;
    };
    // The short side chooses the word: 79 columns give wider, 24 rows taller, and 40x10 larger.
    // The status line takes a row and no column, so the first case gets the font advice even
    // inside tmux. The last case has enough columns and is told apart from the second by the
    // missing TMUX variable alone.
    const Case cases[] = {
        {79, 25, "", "  Make the window wider (or the font smaller), then start vellumcraft again.\n"},
        {80, 24, "", inTmux + "taller, then start vellumcraft again.\n"},
        {40, 10, "", inTmux + "larger, then start vellumcraft again.\n"},
        {80, 24, "env -u TMUX", "  Make the window taller (or the font smaller), then start vellumcraft again.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.environment);
        TmuxSession session(c.width, c.height, programCommand(".", c.environment));
        // No key is sent: the program must end by itself.
        EXPECT_EQ(expectEndWithTerminalRestored(session), "2\n");
        EXPECT_EQ(session.files().readText("err"), "vellumcraft: the terminal is " + std::to_string(c.width) + "x" +
                                                       std::to_string(c.height) + "; it needs at least 80x25\n" +
                                                       c.advice);
        // The warning must not be drawn first and then followed by the message.
        EXPECT_EQ(session.capture().find("W A R N I N G"), std::string::npos);
    }
}

TEST_F(TerminalTest, StandardOutputThatIsNoTerminalIsAProbeFailure) {
    SKIP_WITHOUT_TMUX();
    // The redirection travels in the arguments and takes standard output away, while standard
    // input is still the pane.
    TmuxSession session(80, 25, programCommand(". > out"));
    EXPECT_EQ(expectEndWithTerminalRestored(session), "2\n");
    EXPECT_EQ(session.files().readText("err"), "vellumcraft: standard output is not a terminal\n");
    // Not even a control sequence may have gone to the file.
    EXPECT_EQ(session.files().readText("out"), "");
}

TEST_F(TerminalTest, EndingSignalsGiveTheTerminalBack) {
    SKIP_WITHOUT_TMUX();
    // The shell reports a program ended by a signal as 128 plus its number, so INT gives 130, TERM
    // 143 and HUP 129.
    for (auto [name, number] : {std::pair{"INT", 2}, {"TERM", 15}, {"HUP", 1}}) {
        SCOPED_TRACE(name);
        // The inner sh leaves its pid and becomes the program.
        TmuxSession session(80, 25, "stty -a > before; sh -c 'echo $$ > pid; exec " + std::string(VELLUMCRAFT_BINARY) +
                                        " . 2> err'; echo $? > rc; stty -a > after; exec sleep 600");
        ASSERT_TRUE(session.waitForText("Push the F1 key"));
        // The single quotes leave $$ to the inner sh, and exec keeps its process number, so this
        // is the program itself and not the shell that has to write rc afterwards.
        auto pid = session.waitForFile("pid");
        ASSERT_TRUE(pid);
        // The line end read with the pid comes last in the command, where the shell takes it as
        // the command's end.
        ASSERT_EQ(std::system(("kill -" + std::string(name) + " " + *pid).c_str()), 0);
        EXPECT_EQ(expectEndWithTerminalRestored(session), std::to_string(128 + number) + "\n");
    }
}

}  // namespace
}  // namespace vc::test
