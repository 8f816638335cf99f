// The real program in tmux on terminals of other kinds, with every byte it sends recorded: an
// ASCII locale gets no byte above 127 (lines through the line-drawing set), a Latin-1 locale
// its own letters and nothing else, a terminal without colours a reverse-video highlight,
// the cursor a bar and a block where the terminal can shape it, and a terminal that cannot
// address the cursor is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <thread>

#include "tests/e2e/PaneImage.h"
#include "tests/e2e/TmuxSession.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";
const char* const kBrowserHelp = "to high light names,";
const char* const kReportLine = "ZORBIK has finished.";

// The program on a copy of the sample in the pane, in the environment given; its exit code and
// standard error in files, then the shell waits so that the pane keeps what was printed.
std::string programCommand(const std::string& environment, const std::string& arguments = "sample") {
    return "env " + environment + " " + shellQuote(VELLUMCRAFT_BINARY) + " " + arguments +
           " 2> err; echo $? > rc; exec sleep 600";
}

void copySample(const TmuxSession& session) {
    fs::copy(kSample, session.files().path() / "sample");
}

// What the program sent, once the recording has caught up with it: the program has ended and
// nothing more has come for a while.
std::string settledOutput(const TmuxSession& session) {
    std::string output = session.output();
    for (int quiet = 0; quiet < 5;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        std::string now = session.output();
        quiet = now == output ? quiet + 1 : 0;
        output = now;
    }
    return output;
}

std::vector<unsigned char> bytesAbove127(const std::string& output) {
    std::vector<unsigned char> high;
    for (unsigned char c : output)
        if (c > 127) high.push_back(c);
    return high;
}

class TerminalKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
    }

    static bool reachBrowser(TmuxSession& session) {
        if (!session.waitForText("Push the F1 key")) return false;
        session.sendKeys({"F1"});
        if (!session.waitForText("Rules to follow in capitalizing")) return false;
        session.sendKeys({"0"});
        return session.waitForText(kBrowserHelp).has_value();
    }
};

TEST_F(TerminalKindsTest, AnAsciiLocaleGetsNoByteAbove127InAWholeRun) {
    for (const std::string term : {"screen", "xterm-256color", "vt100"}) {
        SCOPED_TRACE(term);
        TmuxSession session(80, 25, programCommand("LC_ALL=C LANG=C"), term, true);
        copySample(session);
        ASSERT_TRUE(session.waitForText("Push the F1 key"));
        session.sendKeys({"F1"});
        auto menu = session.waitForText("Rules to follow in capitalizing", true);
        ASSERT_TRUE(menu) << session.capture();
        // The shaded backdrop and the menu's double frame come from the line-drawing set, each
        // in its own cell.
        PaneImage pane(*menu);
        for (int column = 1; column <= 80; ++column) {
            ASSERT_TRUE(pane.at(1, column).lineDrawing) << "column " << column;
            ASSERT_EQ(pane.at(1, column).text, "a") << "column " << column;
        }
        EXPECT_TRUE(pane.at(8, 18).lineDrawing);
        EXPECT_EQ(pane.at(8, 18).text, "l");
        EXPECT_EQ(pane.textAt(9, 20, 39), "1.  Always capitialize the first letter");
        EXPECT_EQ(pane.at(9, 62).text, "x");
        EXPECT_TRUE(bytesAbove127(session.output()).empty()) << "before the rules menu";

        session.sendKeys({"0"});
        ASSERT_TRUE(session.waitForText(kBrowserHelp)) << session.capture();
        session.sendKeys({"Escape"});  // no change: straight on to the rewrite
        ASSERT_TRUE(session.waitForFile("rc")) << session.capture();
        EXPECT_EQ(session.files().readText("rc"), "0\n");
        // The closing report printed again on the normal screen, its shades as ASCII.
        std::string shown = session.capture();
        EXPECT_NE(shown.find(std::string(80, '#')), std::string::npos) << shown;
        EXPECT_NE(shown.find(kReportLine), std::string::npos) << shown;
        std::vector<unsigned char> high = bytesAbove127(settledOutput(session));
        EXPECT_TRUE(high.empty()) << high.size() << " bytes above 127, the first " << int(high.front());
    }
}

// A Latin-1 locale made for the test; empty when this machine cannot make one.
std::string makeLatin1Locale(const TempDir& files) {
    std::string command = "localedef -i de_DE -f ISO-8859-1 " + shellQuote(files.file("de_DE.ISO-8859-1")) +
                          " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return "LOCPATH=" + shellQuote(files.path().string()) + " LC_ALL=de_DE.ISO-8859-1";
}

TEST_F(TerminalKindsTest, ALatin1LocaleGetsItsOwnLettersAndNoOtherByteAbove127) {
    TempDir locales;
    std::string environment = makeLatin1Locale(locales);
    if (environment.empty()) GTEST_SKIP() << "localedef cannot make a Latin-1 locale here: the test is skipped";

    TmuxSession run(80, 25, programCommand(environment), "screen", true);
    copySample(run);
    ASSERT_TRUE(reachBrowser(run)) << run.capture();
    // Every page of the sample's names: among them Müller, José, Köln, Preußen and Zürich.
    for (int page = 0; page < 3; ++page) {
        run.sendKeys({"NPage"});
        ASSERT_TRUE(run.waitForText(kBrowserHelp));
    }
    run.sendKeys({"C-x"});
    ASSERT_TRUE(run.waitForFile("rc")) << run.capture();
    std::vector<unsigned char> high = bytesAbove127(settledOutput(run));
    const std::set<unsigned char> latin1Letters = {0xDC, 0xFC, 0xE9, 0xF6, 0xDF};  // Ü ü é ö ß
    std::set<unsigned char> seen(high.begin(), high.end());
    for (unsigned char c : seen) EXPECT_TRUE(latin1Letters.count(c)) << "byte " << int(c);
    EXPECT_TRUE(seen.count(0xFC) && seen.count(0xE9)) << "the names' letters are sent as Latin-1";
}

TEST_F(TerminalKindsTest, WithoutColoursTheHighlightIsReverseVideo) {
    TmuxSession session(80, 25, programCommand("LC_ALL=C.UTF-8"), "vt100");
    copySample(session);
    ASSERT_TRUE(reachBrowser(session)) << session.capture();
    auto captured = session.waitForText(kBrowserHelp, true);
    ASSERT_TRUE(captured);
    PaneImage pane(*captured);
    for (int column = 1; column <= 19; ++column) {
        EXPECT_TRUE(pane.at(1, column).reverse) << "highlight, column " << column;
        EXPECT_TRUE(pane.at(1, column).bold) << "highlight, column " << column;
    }
    for (auto [row, column] : {std::pair{2, 1}, {1, 21}, {20, 61}, {22, 10}})
        EXPECT_FALSE(pane.at(row, column).reverse) << "row " << row << " column " << column;
    session.sendKeys({"Down"});
    auto moved = session.waitFor([](const std::string& c) { return PaneImage(c).at(2, 1).reverse; }, true);
    ASSERT_TRUE(moved) << "the highlight did not follow Down";
    EXPECT_FALSE(PaneImage(*moved).at(1, 1).reverse);
    session.sendKeys({"C-x"});
    EXPECT_TRUE(session.waitForFile("rc"));
}

// The cursor-shape requests (CSI n SP q) in what the program sent, in order.
std::vector<std::string> cursorShapes(const std::string& output) {
    static const std::regex request("\x1b\\[[0-9] q");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), request); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST_F(TerminalKindsTest, TheCursorIsABarWhenInsertingABlockWhenOverwritingAndComesBackAtTheEnd) {
    struct Case {
        std::string term;
        std::string environment;
        std::string bar, block, reset;  // all empty: the terminal cannot shape its cursor
    };
    const Case cases[] = {
        {"screen", "", "\x1b[5 q", "\x1b[1 q", "\x1b[0 q"},             // tmux takes DECSCUSR
        {"xterm-256color", "", "\x1b[5 q", "\x1b[1 q", "\x1b[0 q"},     // Ss; Se is a steady block
        {"vt100", "-u TMUX", "", "", ""},                              // no way to shape it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        TmuxSession session(80, 25, programCommand(c.environment + " LC_ALL=C.UTF-8"), c.term, true);
        copySample(session);
        ASSERT_TRUE(reachBrowser(session)) << session.capture();
        session.sendKeys({"Enter"});
        ASSERT_TRUE(session.waitForText("New Name:")) << session.capture();
        auto lastShapeIs = [&](const std::string& shape) {
            return session.waitFor([&](const std::string&) {
                auto shapes = cursorShapes(session.output());
                return !shapes.empty() && shapes.back() == shape;
            }).has_value();
        };
        if (c.bar.empty()) {
            session.sendKeys({"IC", "Enter", "C-x"});
            ASSERT_TRUE(session.waitForFile("rc"));
            EXPECT_TRUE(cursorShapes(settledOutput(session)).empty());
            continue;
        }
        EXPECT_TRUE(lastShapeIs(c.bar)) << "inserting";
        session.sendKeys({"IC"});
        EXPECT_TRUE(lastShapeIs(c.block)) << "overwriting";
        session.sendKeys({"IC"});
        EXPECT_TRUE(lastShapeIs(c.bar)) << "inserting again";
        session.sendKeys({"Enter", "C-x"});
        ASSERT_TRUE(session.waitForFile("rc"));
        EXPECT_TRUE(lastShapeIs(c.reset)) << "the terminal's own shape at the end";
    }
}

TEST_F(TerminalKindsTest, ATerminalThatCannotAddressTheCursorIsRefused) {
    // A terminfo entry of its own that can clear the screen but not move the cursor.
    TempDir entries;
    entries.writeText("nocup.ti", "nocup|a terminal without cursor addressing,\n"
                                  "\tcols#80, lines#25, clear=\\E[H\\E[J, bel=^G,\n");
    std::string terminfo = entries.file("terminfo");
    bool compiled = std::system(("tic -o " + shellQuote(terminfo) + " " + shellQuote(entries.file("nocup.ti")) +
                                 " >/dev/null 2>&1").c_str()) == 0;
    struct Case {
        std::string environment;
        std::string message;
    };
    std::vector<Case> cases = {
        // Broken between words to fit the 80 columns.
        {"TERM=dumb", "vellumcraft: the terminal type \"dumb\" cannot address the cursor or clear the\n  screen (TERM)\n"},
        {"TERM=no-such-terminal", "vellumcraft: the terminal type \"no-such-terminal\" is unknown (TERM)\n"},
    };
    if (compiled)
        cases.push_back({"TERMINFO=" + shellQuote(terminfo) + " TERM=nocup",
                         "vellumcraft: the terminal type \"nocup\" cannot address the cursor or clear the\n  screen (TERM)\n"});
    else
        ADD_FAILURE() << "tic could not compile the test's terminfo entry";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        TmuxSession run(80, 25, programCommand(c.environment, "."), "screen", true);
        auto rc = run.waitForFile("rc");
        ASSERT_TRUE(rc) << run.capture();
        EXPECT_EQ(*rc, "2\n");
        EXPECT_EQ(run.files().readText("err"), c.message);
        EXPECT_EQ(settledOutput(run), "") << "nothing sent to the terminal";
        EXPECT_EQ(run.capture().find_first_not_of(" \n"), std::string::npos) << run.capture();
    }
}

}  // namespace
}  // namespace vc::test
