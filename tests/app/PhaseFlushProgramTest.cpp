// The whole program in-process: every phase's status text is on the screen each time the
// console is told to show the screen at once, which a phase does when it announces itself;
// so a terminal shows every phase, however short.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/VirtualConsole.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// Notes the status window's row at every flushNow.
class FlushWatchingConsole : public VirtualConsole {
public:
    void flushNow() override { shownAtOnce.push_back(rowText(22)); }
    std::vector<std::string> shownAtOnce;
};

TEST(PhaseFlushProgram, EveryStatusTextIsShownAtOnceWhenItsPhaseBegins) {
    TempDir dir;
    writeDatabase(dir, {"Name", "SMITH", "JONES", "Boston"},
                  {IndividualSpec{{{0, 2}, {27, 4}}, false, {}}, IndividualSpec{{{0, 3}}, false, {}}},
                  {MarriageSpec{{{10, 2}}, false, {}}});
    FlushWatchingConsole console;
    console.keys({keys::F1, '0', keys::Esc});
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    ASSERT_EQ(result.exitCode, 0) << result.message << result.fileError << console.dump();
    ASSERT_TRUE(console.contains("has finished")) << console.dump();

    const std::vector<std::string> phases = {
        "Gathering information", "Search each individual and count the names",
        "Search the marriages and count the names", "Alphabetizing the names", "Re-ordering the names",
        "Establishing the new order of names", "Establishing the new INDIV2.DAT", "Establishing the new MARR2.DAT",
        "Clearing names no longer required", "Alphabetizing the names", "Developing new left and right links",
        "Writing the new NAME2.DAT file"};
    ASSERT_EQ(console.shownAtOnce.size(), phases.size());
    for (std::size_t i = 0; i < phases.size(); ++i)
        EXPECT_NE(console.shownAtOnce[i].find(phases[i]), std::string::npos)
            << "at the " << i + 1 << "th immediate flush the status row reads: " << console.shownAtOnce[i];
}

}  // namespace
}  // namespace vc::test
