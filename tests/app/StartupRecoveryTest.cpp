// The first look at the data directory inside the whole program: an interrupted rotation
// finished before the NAME2.DAT check, its screen and the key that goes on; a directory that
// mixes old and new files refused with exit 1 and nothing changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "paf/Rotation.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

const std::string kRulesTitle = "     Rules to follow in capitalizing     ";

// NAME2 was half rotated: NAME2.DAT is NAME2.OLD now and NAME2.NEW waits; the others wait.
void writeInterrupted(const TempDir& dir, bool withRecord) {
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    for (const char* base : {"NAME2", "INDIV2", "MARR2"})
        dir.write(std::string(base) + ".NEW", dir.read(std::string(base) + ".DAT"));
    dir.write("NAME2.OLD", nameFile({"Name", "SMITH", "SMYTH"}));
    std::filesystem::remove(dir.path() / "NAME2.DAT");
    if (withRecord) dir.writeText(kRotationRecordName, kRotationRecordText);
}

TEST(StartupRecovery, FinishesTheRotationBeforeTheDirectoryIsCheckedAndWaitsForAKey) {
    TempDir dir;
    writeInterrupted(dir, true);
    const auto newNames = dir.read("NAME2.NEW");
    VirtualConsole console;
    console.key(keys::F1).check([&] {
        EXPECT_EQ(console.rowText(1).substr(0, 30), "An earlier run of Vellumcraft ");
        EXPECT_TRUE(console.contains("  NAME2.NEW became NAME2.DAT; the previous one is NAME2.OLD.")) << console.dump();
        EXPECT_TRUE(console.contains("Hit any key to continue.")) << console.dump();
        EXPECT_FALSE(dir.exists(kRotationRecordName));
    });
    console.key('x').check([&] { EXPECT_TRUE(console.contains(kRulesTitle)) << console.dump(); });
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_TRUE(result.scriptRanDry) << result.fileError << console.dump();
    EXPECT_EQ(dir.read("NAME2.DAT"), newNames);
    // The change log says that the rotation was finished, and that alone.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"INDIV2.DAT", "INDIV2.OLD", "MARR2.DAT", "MARR2.OLD",
                                                       "NAME2.DAT", "NAME2.OLD", "ZORBIK.LOG"}));
    const std::string log = dir.readText("ZORBIK.LOG");
    EXPECT_NE(log.find("\tat the start of the program: An earlier run of Vellumcraft "), std::string::npos) << log;
    EXPECT_NE(log.find("NAME2.NEW became NAME2.DAT; the previous one is NAME2.OLD."), std::string::npos) << log;
    EXPECT_EQ(log.find("rewrite started by"), std::string::npos) << "no rewrite ran: " << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << "one line and the end of its entry: " << log;
}

TEST(StartupRecovery, AMixedDirectoryWithoutARecordIsRefusedWithExitOne) {
    TempDir dir;
    writeInterrupted(dir, false);
    const std::vector<std::string> before = dir.listing();
    VirtualConsole console;
    console.key(keys::F1);
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(result.exitCode, 1) << console.dump();
    EXPECT_TRUE(console.contains("NAME2.DAT is missing, but NAME2.NEW and NAME2.OLD are both in the")) << console.dump();
    EXPECT_NE(result.message.find("NAME2.NEW and NAME2.OLD"), std::string::npos) << result.message;
    EXPECT_EQ(dir.listing(), before);
}

}  // namespace
}  // namespace vc::test
