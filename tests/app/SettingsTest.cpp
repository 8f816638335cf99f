// The settings step: the location menu, the "Other" prompt and the command line, the two
// refusal screens, and the rules menu with its state lines. Most cases run chooseSettings on
// a run state of their own; the ends of the program run the whole driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/ProgramEnd.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "platform/Existence.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "store/NameEntry.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RunRig.h"

namespace vc::test {
namespace {

namespace fsys = std::filesystem;

// The titles keep their outer blanks because they are compared cell by cell: this one is 29
// characters and is read from column 24, the next is 41 and is read from column 20.
const std::string kLocationTitle = " Where is NAME2.DAT located? ";
const std::string kRulesTitle = "     Rules to follow in capitalizing     ";
// The two reasons tell a directory that cannot be found from one that exists but lacks the name
// file, so a test that mixes them up fails.
const std::string kNotExist = "The directory you have selected does not exist.";
const std::string kNoNameFile = "The directory you have selected does not contain NAME2.DAT.";

// One line below the rules menu: its screen row and the text for either position of its switch.
struct StateLine {
    int row;
    std::string on;
    std::string off;
};
// The order is first letter, Mc, Mac, and expectStateLines indexes its own array in the same
// order. The texts are compared letter for letter with the screen, so their spelling has to follow
// what the program prints.
const StateLine kStateLines[] = {
    {21, "First letter ALWAYS capitialized", "First letter case remains as is"},
    {22, "The letter following Mc is capitalized", "The letter following Mc is NOT capitalized"},
    {23, "The letter following Mac is capitalized", "The letter following Mac is NOT capitalized"},
};

// Builds the text of the menus' bottom line: 13 characters, 7 single codes and 14 more characters
// make 34, the width the layout tests read. The codes 196 and 217 lie above 127, so the cast turns
// them into the char with the same byte.
std::string menuFooter() {
    std::string footer = " <Character> ";
    for (int c : {24, 32, 25, 32, 17, 196, 217}) footer += static_cast<char>(c);
    return footer + " or use mouse ";
}

// Fills with blanks on the right, so that remains of a longer earlier text make a comparison fail:
// "1.  A:" padded to 34 gets 28 blanks. The text must not be longer than width, because the
// unsigned difference would wrap to a huge count and the string constructor would throw.
std::string padded(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

// Takes the path by value and changes that copy, so the caller's path stays usable with its
// slashes.
std::string backslashed(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Changes only A to Z, by the fixed distance in ASCII: 'A' is 65 and becomes 97, 'a'. Digits,
// separators and bytes above 127 pass through, whatever the locale.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

// Asks for the title, the first item and the corner together. The corner column also tells the
// menus apart: this frame starts in column 20, that of the rules menu in column 18.
bool showsLocationMenu(const VirtualConsole& console) {
    return console.textAt(8, 24, 29) == kLocationTitle && console.textAt(9, 22, 29) == "1.  A:                       " &&
           console.at(8, 20).ch == 201;
}

// Looks at the title and the corner only, so it holds whichever item is highlighted and whatever
// the state lines say.
bool showsRulesMenu(const VirtualConsole& console) {
    return console.textAt(8, 20, 41) == kRulesTitle && console.at(8, 18).ch == 201;
}

// The refusal screen: its reason, an empty line and the prompt for a key, on a cleared screen.
void expectRefusal(const VirtualConsole& console, const std::string& reason) {
    // Padding to 80 makes this a test of the whole row: any cell left over from the menu or its
    // backdrop fails it.
    EXPECT_EQ(console.rowText(1), padded(reason, 80));
    EXPECT_EQ(console.rowText(2), std::string(80, ' '));
    EXPECT_EQ(console.rowText(3), padded("Hit any key to try again.", 80));
    for (int row = 4; row <= 25; ++row) EXPECT_EQ(console.rowText(row), std::string(80, ' ')) << row;
    EXPECT_EQ(console.at(1, 1).fg, 7);
    EXPECT_EQ(console.at(1, 1).bg, 0);
}

// Whether each state line shows its switch as on (true) or off, in the backdrop colours.
void expectStateLines(const VirtualConsole& console, bool first, bool mc, bool mac) {
    // The index into this array is also the index into kStateLines, so the two orders must change
    // together.
    const bool on[] = {first, mc, mac};
    for (int i = 0; i < 3; ++i) {
        const StateLine& line = kStateLines[i];
        // Columns 18 to 80 are 63 cells. The full width matters when a switch goes on: the Mc text
        // then gets four characters shorter, and the tail of the longer text must be gone.
        EXPECT_EQ(console.textAt(line.row, 18, 63), padded(on[i] ? line.on : line.off, 63)) << line.row;
        EXPECT_EQ(console.textAt(line.row, 1, 17), std::string(17, ' ')) << line.row;
        EXPECT_EQ(console.at(line.row, 18).fg, 7);
        EXPECT_EQ(console.at(line.row, 18).bg, 0);
    }
}

// A database in dir.
void fill(const TempDir& dir) { writeDatabase(dir, {"Name", "SMITH"}, {}, {}); }

// One settings step on a run state of its own, with the menu window the driver fills.
struct SettingsRun : RunRig {
    // With the directory empty at the start, whatever a test finds in it afterwards was put there
    // by chooseSettings.
    SettingsRun() { state.run.dataDirectory.clear(); }  // the settings step chooses it

    // Runs the step; the exit code when it ended the program, nothing when it returned.
    std::optional<int> choose(const std::string& commandLine = {}) {
        // Stays empty when the step returns normally. That keeps "went on to the next step" apart
        // from "ended the program with code 0", which a plain int of 0 could not do.
        std::optional<int> ended;
        try {
            // The step works on the rig's own state, so the tests and their checks can read the
            // chosen directory and the switches from it, even while a screen is still waiting for
            // a key.
            chooseSettings(state.run, state.caseRules, commandLine);
        } catch (const ProgramEnd& end) {
            // Only ProgramEnd is turned into a result; any other exception goes on to the test
            // framework and fails the test.
            ended = end.exitCode;
        }
        // A step that stops too early would leave part of the script unread, and the test could
        // otherwise pass on its exit code alone.
        EXPECT_TRUE(console.scriptDone()) << "keys left over";
        return ended;
    }

    // The keys of "4.  Other" with a typed line.
    void typeLocation(const std::string& text) { console.key('4').text(text).key(keys::Enter); }

    // Adds a check to the script; it runs later, inside choose, when the script gets to it. The
    // lambda keeps this, so the object has to outlive the run.
    void expectRulesMenuReached() {
        console.check([this] { EXPECT_TRUE(showsRulesMenu(console)) << console.dump(); });
    }

};

// Gives a TEST_F one SettingsRun as its own base, so the body uses console, state and choose
// directly. Tests that loop over cases make a new SettingsRun in each round instead, because the
// script and the switches of one round must not reach the next.
class SettingsTest : public ::testing::Test, protected SettingsRun {};

// The script is filled first and nothing happens until choose runs. The check stands before Esc,
// so it sees the menu while the step waits for that key.
TEST_F(SettingsTest, LocationMenuLayout) {
    console.check([this] {
        EXPECT_TRUE(showsLocationMenu(console)) << console.dump();
        EXPECT_EQ(console.at(3, 31).ch, ' ') << "drawn over the backdrop";
        EXPECT_EQ(console.textAt(3, 32, 15), "* Vellumcraft *");
        EXPECT_EQ(console.at(8, 57).ch, 187);
        EXPECT_EQ(console.at(14, 20).ch, 200);
        EXPECT_EQ(console.at(14, 57).ch, 188);
        EXPECT_EQ(console.textAt(14, 22, 34), menuFooter());
        const char* items[] = {"1.  A:", "2.  B:", "3.  C:\\PAF\\DATA", "4.  Other", "0.  Return to System"};
        // The five items take rows 9 to 13 between the title in row 8 and the footer in row 14.
        // Each is read over the full inner width, columns 22 to 55, so the blanks after the text
        // are tested too.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(console.textAt(9 + i, 22, 34), padded(items[i], 34)) << i;
        EXPECT_EQ(console.at(9, 22).fg, 15) << "item 1 highlighted";
        EXPECT_EQ(console.at(9, 22).bg, 0);
        EXPECT_EQ(console.at(10, 22).fg, 0);
        EXPECT_EQ(console.at(10, 22).bg, 7);
        EXPECT_EQ(console.at(8, 24).fg, 14);
        EXPECT_EQ(console.at(8, 24).bg, 7);
    });
    console.key(keys::Esc);
    EXPECT_EQ(choose(), 0);
}

// Both ways out give code 0 and leave the menu on the screen; only the current colours go back to
// 7 on 0, ready for whatever is written next.
TEST(Settings, ReturnToSystemAndEscEndTheProgramLeavingTheMenu) {
    for (int key : {int('0'), keys::Esc}) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        run.key(key);
        EXPECT_EQ(r.choose(), 0) << key;
        EXPECT_TRUE(showsLocationMenu(run)) << key;
        EXPECT_EQ(run.at(1, 1).ch, 178) << "the backdrop stays";
        EXPECT_EQ(r.screen.fg(), 7) << key;
        EXPECT_EQ(r.screen.bg(), 0) << key;
    }
}

TEST_F(SettingsTest, OtherPromptEchoesInTheMenusColours) {
    TempDir scratch;
    fill(scratch);
    console.key('4').text("ab");
    // The prompt with its blank fills columns 25 to 47, so "a" is in 48, "b" in 49 and the cursor
    // waits in 50. The colours are sampled at both ends of the prompt and on both typed letters.
    console.check([this] {
        EXPECT_EQ(console.textAt(21, 25, 26), "Location of NAME2.DAT: ab ");
        for (int column : {25, 47, 48, 49}) {
            EXPECT_EQ(console.at(21, column).fg, 15) << column;
            EXPECT_EQ(console.at(21, column).bg, 0) << column;
        }
        EXPECT_EQ(console.cursorRow(), 21);
        EXPECT_EQ(console.cursorColumn(), 50);
    });
    // The two Backspaces take "ab" away again. If one letter stayed, the path would start with it
    // and the rules menu would not be reached.
    console.keys({keys::Backspace, keys::Backspace}).text(scratch.path().string()).key(keys::Enter);
    expectRulesMenuReached();
    console.key('0');
    EXPECT_EQ(choose(), std::nullopt);
    EXPECT_EQ(state.run.dataDirectory, scratch.dir());
}

TEST(Settings, TypedDirectoryWithOrWithoutFinalSeparatorSelectsTheSameDirectory) {
    TempDir dir;
    fill(dir);
    const std::string path = dir.path().string();
    struct Case {
        std::string typed;
        std::string expected;
    };
    // The stored directory ends in one '/', and a final separator of either kind is replaced, not
    // doubled. Inside the path nothing is tidied: backslashes stay, and "/." becomes "/./".
    const Case cases[] = {
        {path, path + "/"},
        {path + "/", path + "/"},
        {path + "\\", path + "/"},
        {backslashed(path), backslashed(path) + "/"},
        {backslashed(path) + "\\", backslashed(path) + "/"},
        {path + "/.", path + "/./"},
    };
    for (const Case& c : cases) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        RunState& runState = r.state;
        run.key('4').text(c.typed).key(keys::Enter);
        // Reaching the rules menu shows that NAME2.DAT was found under this spelling, so a path
        // with backslashes has to work for file access and not just be stored.
        run.check([&] { EXPECT_TRUE(showsRulesMenu(run)) << c.typed << "\n" << run.dump(); });
        run.key('0');
        EXPECT_EQ(r.choose(), std::nullopt) << c.typed;
        EXPECT_EQ(runState.run.dataDirectory, c.expected) << c.typed;
    }
}

TEST_F(SettingsTest, EmptyLineSelectsTheRoot) {
    // The result depends on the host's real root directory: with a NAME2.DAT there the step would
    // accept it and the refusal below would never come.
    if (fileExists(fs, "/NAME2.DAT")) GTEST_SKIP() << "this host has a NAME2.DAT in its root";
    typeLocation("");
    console.check([this] {
        EXPECT_EQ(state.run.dataDirectory, "/");
        expectRefusal(console, kNoNameFile);  // the root exists, it only lacks the file
    });
    console.key('x');
    console.check([this] { EXPECT_TRUE(showsLocationMenu(console)); });
    console.key(keys::Esc);
    EXPECT_EQ(choose(), 0);
}

TEST(Settings, MissingDirectoryIsRefusedThenTheLocationMenuReturns) {
    TempDir dir;
    const std::string missing = dir.path().string() + "/missing";
    struct Case {
        std::vector<int> keys;
        std::string chosen;
    };
    // The cases hold key codes, so the path is added character by character. Going through
    // unsigned char keeps a byte above 127 positive as a key code.
    std::vector<int> typedMissing = {'4'};
    for (unsigned char c : missing) typedMissing.push_back(c);
    typedMissing.push_back(keys::Enter);
    const Case cases[] = {
        {{'1'}, "A:/"},
        {{'2'}, "B:/"},
        {{'3'}, "C:\\PAF\\DATA/"},
        {{keys::Down, keys::Down, keys::Enter}, "C:\\PAF\\DATA/"},
        {typedMissing, missing + "/"},
    };
    for (const Case& c : cases) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        RunState& runState = r.state;
        for (int key : c.keys) run.key(key);
        run.check([&] {
            // The refused choice is already stored while the refusal is on the screen; the next
            // choice replaces it.
            EXPECT_EQ(runState.run.dataDirectory, c.chosen);
            expectRefusal(run, kNotExist);
        });
        run.key(keys::F1);  // any key
        run.check([&] { EXPECT_TRUE(showsLocationMenu(run)) << c.chosen << "\n" << run.dump(); });
        run.key(keys::Esc);
        EXPECT_EQ(r.choose(), 0) << c.chosen;
    }
}

TEST(Settings, DirectoryWithoutNameFileIsRefused) {
    TempDir empty;
    TempDir onlyOthers;
    onlyOthers.writeText("INDIV2.DAT", "");
    onlyOthers.writeText("NAME2.OLD", "");
    TempDir nameIsADirectory;
    fsys::create_directory(nameIsADirectory.path() / "NAME2.DAT");
    // Three ways to lack the file: nothing at all, other files including NAME2.OLD, and a
    // directory named NAME2.DAT, which does not count as the file. Pointers are used because a
    // braced list of TempDir objects would copy them.
    for (const TempDir* dir : {&empty, &onlyOthers, &nameIsADirectory}) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        run.key('4').text(dir->path().string()).key(keys::Enter);
        run.check([&] { expectRefusal(run, kNoNameFile); });
        run.key(' ');
        run.check([&] { EXPECT_TRUE(showsLocationMenu(run)); });
        run.key('0');
        EXPECT_EQ(r.choose(), 0);
    }
}

TEST_F(SettingsTest, NameFileInLowerCaseIsFound) {
    TempDir scratch;
    // An empty file is enough to get to the rules menu, since this step asks whether the file
    // exists and not what it holds.
    scratch.writeText("name2.dat", "");
    typeLocation(scratch.path().string());
    expectRulesMenuReached();
    console.key('0');
    EXPECT_EQ(choose(), std::nullopt);
    EXPECT_EQ(state.run.dataDirectory, scratch.dir());
}

TEST(Settings, CommandLineDirectoryIsUpperCasedAndFoundWhateverItsCase) {
    TempDir dir;
    fsys::create_directories(dir.path() / "Paf" / "data");
    dir.writeText("Paf/data/name2.dat", "");
    const std::string path = dir.path().string() + "/Paf/data";
    // Three spellings of one directory: as it is, in lower case after two blanks, and in lower
    // case with a final separator. All must give the same stored path, so the blanks go and the
    // '/' is not doubled.
    for (const std::string& commandLine : {path, "  " + lowerAscii(path), lowerAscii(path) + "/"}) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        RunState& runState = r.state;
        run.check([&] { EXPECT_TRUE(showsRulesMenu(run)) << "the location menu is never shown"; });
        run.key(keys::Esc);
        EXPECT_EQ(r.choose(commandLine), std::nullopt) << commandLine;
        EXPECT_EQ(runState.run.dataDirectory, upperAscii(path) + "/") << commandLine;
    }
}

TEST(Settings, CommandLineDirectoryThatFailsGoesOnToTheLocationMenu) {
    TempDir dir;
    fsys::create_directory(dir.path() / "empty");
    struct Case {
        std::string commandLine;
        std::string reason;
    };
    const Case cases[] = {
        {dir.path().string() + "/missing", kNotExist},
        {dir.path().string() + "/empty", kNoNameFile},
    };
    TempDir good;
    fill(good);
    for (const Case& c : cases) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        RunState& runState = r.state;
        // This check comes before the first key: the directory of the command line is tried at
        // once, and its refusal is the first screen that waits.
        run.check([&] { expectRefusal(run, c.reason); });
        run.key('x');
        run.check([&] { EXPECT_TRUE(showsLocationMenu(run)) << run.dump(); });
        run.key('4').text(good.path().string()).key(keys::Enter);
        run.check([&] { EXPECT_TRUE(showsRulesMenu(run)); });
        run.key('0');
        EXPECT_EQ(r.choose(c.commandLine), std::nullopt);
        EXPECT_EQ(runState.run.dataDirectory, good.dir());
    }
}

TEST_F(SettingsTest, RulesMenuLayout) {
    TempDir scratch;
    fill(scratch);
    typeLocation(scratch.path().string());
    console.check([this] {
        EXPECT_TRUE(showsRulesMenu(console)) << console.dump();
        EXPECT_EQ(console.at(1, 1).ch, 178) << "drawn over the backdrop";
        EXPECT_EQ(console.at(8, 62).ch, 187);
        EXPECT_EQ(console.at(14, 18).ch, 200);
        EXPECT_EQ(console.at(14, 62).ch, 188);
        // The 34 characters of the footer are centred in the 41 columns of the items: (41 - 34) /
        // 2 is 3, so it starts in column 20 + 3 = 23. In the location menu both are 34 wide and
        // start together in column 22.
        EXPECT_EQ(console.textAt(14, 23, 34), menuFooter());
        const char* items[] = {"1.  Always capitialize the first letter", "2.  Capitalize after Mc",
                               "3.  Capitalize after Mac", "4.  Change the directory", "0.  Proceed"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(console.textAt(9 + i, 20, 41), padded(items[i], 41)) << i;
        EXPECT_EQ(console.at(9, 20).fg, 15) << "item 1 highlighted";
        EXPECT_EQ(console.at(10, 20).fg, 0);
        expectStateLines(console, false, false, false);
    });
    console.key('0');
    EXPECT_EQ(choose(), std::nullopt);
}

TEST(Settings, EachToggleShowsAtOnceAndTwiceReturnsToOff) {
    TempDir dir;
    fill(dir);
    for (int item = 1; item <= 3; ++item) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        RunState& runState = r.state;
        // Picks the switch that belongs to the item and reads it afresh at each call, so the same
        // lambda serves before and after a toggle. On is -1 and off is 0.
        auto rule = [&]() -> std::int16_t {
            const CaseRules& rules = runState.caseRules;
            return item == 1 ? rules.alwaysCapitalFirst : item == 2 ? rules.capitalAfterMc : rules.capitalAfterMac;
        };
        run.key('4').text(dir.path().string()).key(keys::Enter);
        // Adding to '0' gives the digit key of the item: '0' + 2 is '2'.
        run.key('0' + item);
        run.check([&] {
            EXPECT_EQ(rule(), -1) << item;
            expectStateLines(run, item == 1, item == 2, item == 3);
            EXPECT_EQ(run.at(9, 20).fg, 15) << "the menu starts again on item 1";
            // Item n is in row 8 + n, so for item 1 this is the highlighted row itself, and for
            // items 2 and 3 it must be in the plain colour.
            EXPECT_EQ(run.at(8 + item, 20).fg, item == 1 ? 15 : 0);
        });
        run.key('0' + item);
        run.check([&] {
            EXPECT_EQ(rule(), 0) << item;
            expectStateLines(run, false, false, false);
        });
        run.key('0');
        EXPECT_EQ(r.choose(), std::nullopt);
        EXPECT_EQ(rule(), 0);
    }
}

TEST_F(SettingsTest, ChangeTheDirectoryKeepsTheSwitches) {
    TempDir first;
    TempDir second;
    fill(first);
    fill(second);
    typeLocation(first.path().string());
    // The digits switch on the first and the third rule. The highlight is back on item 1 after a
    // toggle, so three Downs lead to item 4, the change of directory.
    console.keys({'1', '3', keys::Down, keys::Down, keys::Down, keys::Enter});
    console.check([this] { EXPECT_TRUE(showsLocationMenu(console)) << console.dump(); });
    typeLocation(second.path().string());
    console.check([&] {
        EXPECT_TRUE(showsRulesMenu(console));
        expectStateLines(console, true, false, true);
        EXPECT_EQ(state.run.dataDirectory, second.dir());
    });
    console.key('0');
    EXPECT_EQ(choose(), std::nullopt);
    EXPECT_EQ(state.run.dataDirectory, second.dir());
    EXPECT_EQ(state.caseRules.alwaysCapitalFirst, -1);
    EXPECT_EQ(state.caseRules.capitalAfterMc, 0);
    EXPECT_EQ(state.caseRules.capitalAfterMac, -1);
}

TEST_F(SettingsTest, ChangeTheDirectoryAfterTheCommandLineShowsTheLocationMenu) {
    TempDir scratch;
    fill(scratch);
    // The command line counts only for the first attempt. Here its directory was accepted, and
    // item 4 still asks with the menu instead of taking it again.
    console.key('2').key('4');
    console.check([this] { EXPECT_TRUE(showsLocationMenu(console)) << console.dump(); });
    console.key(keys::Esc);
    EXPECT_EQ(choose(scratch.path().string()), 0);
    // A switch set before the program is left stays set; the exit does not put the rules back.
    EXPECT_EQ(state.caseRules.capitalAfterMc, -1);
}

TEST(Settings, EscInTheRulesMenuProceedsLikeProceed) {
    TempDir dir;
    fill(dir);
    for (int key : {keys::Esc, int('0'), keys::Down, int('5')}) {
        SettingsRun r;
        VirtualConsole& run = r.console;
        RunState& runState = r.state;
        run.key('4').text(dir.path().string()).key(keys::Enter).key('3').key(key);
        // Down only moves the highlight and '5' matches no item, so both need a further Esc to
        // leave the menu.
        if (key == keys::Down || key == '5') run.key(keys::Esc);  // not a choice: still in the menu
        EXPECT_EQ(r.choose(), std::nullopt) << key;
        EXPECT_EQ(runState.run.dataDirectory, dir.dir()) << key;
        EXPECT_EQ(runState.caseRules.capitalAfterMac, -1) << key;
        EXPECT_EQ(runState.caseRules.alwaysCapitalFirst, 0) << key;
    }
}

// The whole program: the console notes the moment the loading phase announces itself.
class WatchingConsole : public VirtualConsole {
public:
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override {
        // The base class stores the cell first, so that textAt below already sees it. The text is
        // complete only with its last cell, and the flag keeps the picture of that first moment
        // from being overwritten.
        VirtualConsole::put(row, column, ch, fg, bg);
        if (!loadingAnnounced && row == 22 && textAt(22, 30, 21) == "Gathering information") {
            loadingAnnounced = true;
            screenAtLoading = dump();
        }
    }
    bool loadingAnnounced = false;
    std::string screenAtLoading;
};

TEST(SettingsProgram, EscInTheLocationMenuEndsWithCodeZero) {
    TempDir dir;
    fill(dir);
    auto before = dir.listing();
    WatchingConsole console;
    // F1 passes the opening screen. The empty command line then leads to the location menu, where
    // Esc ends the run before a database is chosen.
    console.keys({keys::F1, keys::Esc});
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, "");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.scriptRanDry);
    EXPECT_TRUE(showsLocationMenu(console)) << console.dump();
    EXPECT_EQ(console.at(1, 1).ch, 178);
    EXPECT_FALSE(console.loadingAnnounced);
    EXPECT_EQ(dir.listing(), before);
}

TEST(SettingsProgram, LowerCaseCommandLineReachesTheRulesMenuAndEscProceedsToLoading) {
    TempDir dir;
    fill(dir);
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"})
        fsys::rename(dir.path() / name, dir.path() / lowerAscii(name));
    WatchingConsole console;
    console.key(keys::F1);
    console.check([&] { EXPECT_TRUE(showsRulesMenu(console)) << console.dump(); });
    console.key(keys::Esc);
    PosixFileSystem fs;
    // The whole path is given in lower case, not just the file names, so each directory on the way
    // has to be found whatever its case.
    ProgramResult result = runProgramInProcess(console, fs, lowerAscii(dir.path().string()));
    EXPECT_TRUE(result.fileError.empty()) << result.fileError;
    // This has to stop the test: without the announcement screenAtLoading would be empty, and the
    // search for the menu title below would pass without having tested anything.
    ASSERT_TRUE(console.loadingAnnounced) << console.dump();
    EXPECT_EQ(console.screenAtLoading.find(kRulesTitle), std::string::npos) << console.screenAtLoading;
}

}  // namespace
}  // namespace vc::test
