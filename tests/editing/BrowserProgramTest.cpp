// The browser and the review inside the whole program: the loaded, counted and sorted
// names, changes made in the dialog and reviewed, and Alt-F5 leaving the database as it was.
#include <gtest/gtest.h>

#include <map>

#include "platform/PosixFileSystem.h"
#include "platform/KeyCodes.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

void writeFamily(const TempDir& dir) {
    // Names 1 Name, 2 Smith, 3 Jones, 4 Brown; Smith twice, Jones once, Brown never.
    IndividualSpec john;
    // The second number of a pair is a name's place in the list given to writeDatabase, counted
    // from 1. John's {4, 3} uses Jones, and the two {2, 2} pairs use Smith, which gives the counts
    // 1 and 2 that the browser must show.
    john.refs = {{2, 2}, {4, 3}};
    IndividualSpec mary;
    mary.refs = {{2, 2}};
    writeDatabase(dir, {"Name", "Smith", "Jones", "Brown"}, {john, mary}, {{}});
}

TEST(BrowserProgram, AltF5EndsTheRunWithTheDatabaseAsItWas) {
    TempDir dir;
    writeFamily(dir);
    auto before = dir.files();
    VirtualConsole console;
    // Keys and checks are only queued here and run later, inside runProgramInProcess. A row is the
    // name in 16 columns and the count right-aligned in 3, 19 together. The rows come in name
    // order, although the table was written as Name, Smith, Jones, Brown.
    console.keys({keys::F1, keys::Esc}).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "Brown             0");
        EXPECT_EQ(console.textAt(2, 1, 19), "Jones             1");
        EXPECT_EQ(console.textAt(3, 1, 19), "Name              0");
        EXPECT_EQ(console.textAt(4, 1, 19), "Smith             2");
        // CHANGES.LST is there while the program runs, so the later comparison with before also
        // proves that it was removed.
        EXPECT_TRUE(dir.exists("CHANGES.LST"));
    });
    console.keys({keys::Down, keys::PageDown, keys::End, keys::AltF5});
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.fileError.empty()) << result.fileError;
    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(dir.files(), before) << "no CHANGES.LST, the three files byte for byte";
    EXPECT_EQ(console.dump(), std::string(25, '\n'));
    EXPECT_EQ(result.closingLine, "Nothing was changed: the database is as it was.");
}

TEST(BrowserProgram, ChangesShowInTheReviewAndAltF5ThereLeavesTheDatabaseAsItWas) {
    TempDir dir;
    IndividualSpec john;
    john.refs = {{2, 2}, {4, 3}};
    IndividualSpec mary;
    mary.refs = {{2, 2}};
    IndividualSpec pete;
    pete.refs = {{2, 5}};
    // In table order: 1 Brown (unused), 2 Jones, 3 Name, 4 Smith, 5 Smythe.
    writeDatabase(dir, {"Name", "Smith", "Jones", "Brown", "Smythe"}, {john, mary, pete}, {{}});
    auto before = dir.files();
    VirtualConsole console;
    console.keys({keys::F1, keys::Esc});
    // Smythe becomes Smith.
    console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Enter}).text("smith").key(keys::Enter);
    // Replacing negates the count of Smythe, used once, so it shows -1. Smith already has a count
    // above zero and keeps its 2. Background 4 is the highlighted row, still on Smythe.
    console.check([&] {
        EXPECT_EQ(console.textAt(5, 1, 19), "Smythe           -1");
        EXPECT_EQ(console.textAt(4, 1, 19), "Smith             2");
        EXPECT_EQ(console.at(5, 1).bg, 4);
    });
    // Jones is deleted; Brown, unused, only earns the reminder.
    console.keys({keys::Up, keys::Up, keys::Up, keys::CtrlF10, keys::Up, keys::CtrlF10}).check([&] {
        EXPECT_TRUE(console.contains("Any name with a zero (0) count")) << console.dump();
    });
    // Any key closes the box. Jones went from 1 to -1, while Brown stayed at 0 and got no change
    // of its own.
    console.key('x').check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "Brown             0");
        EXPECT_EQ(console.textAt(2, 1, 19), "Jones            -1");
        EXPECT_EQ(console.at(1, 1).bg, 4);
    });
    console.key(keys::Esc).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 45), "Smythe           replaced by Smith           ");
        EXPECT_EQ(console.textAt(2, 1, 30), "Jones            to be deleted");
        EXPECT_EQ(console.rowText(3), std::string(80, ' '));
    });
    console.keys({keys::Down, keys::CtrlF10}).check([&] {
        EXPECT_EQ(console.textAt(2, 1, 20), "This change deleted ");
        EXPECT_EQ(console.at(2, 1).bg, 4);
    });
    // The replacement of Smythe still stands at this point, so the run ends with a change recorded
    // and must drop it.
    console.key(keys::AltF5);
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.fileError.empty()) << result.fileError;
    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(dir.files(), before) << "no CHANGES.LST, the three files byte for byte";
    EXPECT_EQ(console.dump(), std::string(25, '\n'));
}

}  // namespace
}  // namespace vc::test
