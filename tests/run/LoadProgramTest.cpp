// The loading and census phases inside the whole program: the three status windows in
// turn, each with a gauge that fills, and the ends on a name file that cannot be loaded.
#include <gtest/gtest.h>

#include <map>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "screen/ProgressGauge.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

// Exactly the 56 characters of columns 1 to 56 in row 25 when the gauge stands at its end: 6 for
// the label and 50 for the bar.
const std::string kFullGauge = "  100 " + std::string(50, static_cast<char>(223));
const std::vector<std::string> kPhaseTexts = {"Gathering information", "Search each individual and count the names",
                                              "Search the marriages and count the names"};

// Notes each status window of the three phases as it appears, and each time the gauge fills.
class PhaseWatchingConsole : public VirtualConsole {
public:
    // The base class stores the cell first, since the rows are read back right afterwards. A
    // window text counts once its last letter is in place, and lastStatus keeps later cells of the
    // same row from recording it again.
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override {
        VirtualConsole::put(row, column, ch, fg, bg);
        if (row == 22)
            for (const std::string& text : kPhaseTexts)
                if (text != lastStatus && rowText(22).find(text) != std::string::npos) {
                    lastStatus = text;
                    events.push_back(text);
                }
        // The gauge is looked at only when column 56, the last one of the bar, is written, so one
        // filling gives one event. The scale in row 24 has to be on screen at that moment too.
        if (row == 25 && column == 56 && textAt(25, 1, 56) == kFullGauge && textAt(24, 1, 56) == kGaugeScale)
            events.push_back("full gauge");
    }
    std::vector<std::string> events;
    std::string lastStatus;
};

// Runs the program on dir past the warning screen; an Esc answers what comes first after it.
ProgramResult runPastTheWarning(VirtualConsole& console, const TempDir& dir) {
    console.keys({keys::F1, keys::Esc});
    PosixFileSystem fs;
    return runProgramInProcess(console, fs, dir.dir());
}

TEST(LoadProgram, ShowsTheThreePhasesInTurnEachWithAGaugeThatFills) {
    TempDir dir;
    writeDatabase(dir, {"Name", "SMITH", "JONES"}, {{}, {}, {}}, {{}});
    PhaseWatchingConsole console;
    ProgramResult result = runPastTheWarning(console, dir);
    EXPECT_TRUE(result.fileError.empty()) << result.fileError;
    ASSERT_GE(console.events.size(), 6u) << console.dump();
    EXPECT_EQ(std::vector<std::string>(console.events.begin(), console.events.begin() + 6),
              (std::vector<std::string>{kPhaseTexts[0], "full gauge", kPhaseTexts[1], "full gauge", kPhaseTexts[2],
                                        "full gauge"}));
}

TEST(LoadProgram, MoreThan32767NamesEndWithTheMessageOnScreenAndNoFileChanged) {
    TempDir dir;
    dir.write("NAME2.DAT", headerRecord(32768, 21));
    auto before = dir.files();
    VirtualConsole console;
    ProgramResult result = runPastTheWarning(console, dir);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(console.rowText(1).substr(0, 33), "NAME2.DAT announces 32,768 names.");
    EXPECT_TRUE(console.contains("Nothing has been changed.")) << console.dump();
    EXPECT_EQ(dir.files(), before) << "INDIV2.DAT and MARR2.DAT are not created either";
}

TEST(LoadProgram, ANameFileShorterThanItsHeaderIsRefusedOnTheScreenAndNoFileChanged) {
    TempDir dir;
    auto names = nameFile({"SMITH", "JONES"});
    names[1] = '9';
    dir.write("NAME2.DAT", names);
    auto before = dir.files();
    VirtualConsole console;
    ProgramResult result = runPastTheWarning(console, dir);
    EXPECT_EQ(result.exitCode, 1);
    const std::string says = "The header of NAME2.DAT counts 9 records, but the file holds 2 records.";
    EXPECT_NE(result.message.find(says), std::string::npos) << result.message;
    EXPECT_TRUE(console.contains("The header of NAME2.DAT counts 9 records,")) << console.dump();
    EXPECT_EQ(dir.files(), before);
}

// An empty name file is a damaged one, said so on the screen, not a sort that fails.
TEST(LoadProgram, AnEmptyNameFileIsNamedDamaged) {
    TempDir dir;
    dir.write("NAME2.DAT", {});
    auto before = dir.files();
    VirtualConsole console;
    ProgramResult result = runPastTheWarning(console, dir);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(console.contains("NAME2.DAT is damaged: the file is empty")) << console.dump();
    EXPECT_NE(result.message.find("NAME2.DAT is damaged: the file is empty"), std::string::npos) << result.message;
    EXPECT_FALSE(console.contains("Array bounds error")) << console.dump();
    EXPECT_EQ(dir.files(), before);
}

}  // namespace
}  // namespace vc::test
