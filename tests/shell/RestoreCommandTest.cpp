// --restore: the swap and its undoing after a real rewrite, the refusals that change
// nothing, and a power cut before each of its operations, finished by the next start of
// the program or of --restore.
#include <gtest/gtest.h>

#include <filesystem>

#include "paf/Rotation.h"
#include "platform/AsciiLetters.h"
#include "platform/KeyCodes.h"
#include "rewrite/ChangeLog.h"
#include "shell/RestoreCommand.h"
#include "tests/support/CrashFileSystem.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

const char* const kBases[] = {"NAME2", "INDIV2", "MARR2"};

// A database rewritten once by the program, so that its .OLD files hold the original.
void writeRewritten(const TempDir& dir) {
    writeDatabase(dir, {"Name", "SMITH", "Unused", "jones"},
                  {IndividualSpec{{{0, 2}, {2, 4}}, false, {}}}, {MarriageSpec{{{10, 2}}, false, {}}});
    VirtualConsole console;
    console.keys({keys::F1, keys::Esc, keys::Esc});
    PosixFileSystem fs;
    ASSERT_EQ(runProgramInProcess(console, fs, dir.dir()).exitCode, 0) << console.dump();
}

Snapshot swapped(const Snapshot& files) {
    Snapshot out = files;
    for (const char* base : kBases) std::swap(out[std::string(base) + ".DAT"], out[std::string(base) + ".OLD"]);
    return out;
}

TEST(RestoreCommand, SwapsTheOldFilesInAndASecondRestoreSwapsThemBack) {
    TempDir dir;
    writeRewritten(dir);
    const Snapshot rewritten = databaseSnapshot(dir);
    const std::string section = dir.readText("ZORBIK.LOG");
    ToolRun first = runTool(runRestoreCommand, dir.dir());
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(linesOf(first.out).front(), "NAME2.DAT and NAME2.OLD swapped");
    EXPECT_EQ(databaseSnapshot(dir), swapped(rewritten));
    ToolRun second = runTool(runRestoreCommand, dir.dir());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(databaseSnapshot(dir), rewritten);
    // The rewrite's section stays first; each swap added its line after it.
    const std::string log = dir.readText("ZORBIK.LOG");
    EXPECT_EQ(log.substr(0, section.size()), section);
    const std::string swapLine = "\t--restore swapped NAME2.DAT, INDIV2.DAT and MARR2.DAT with NAME2.OLD, INDIV2.OLD and MARR2.OLD";
    const std::size_t firstLine = log.find(swapLine, section.size());
    ASSERT_NE(firstLine, std::string::npos) << log;
    EXPECT_NE(log.find(swapLine, firstLine + 1), std::string::npos) << "a line for each restore: " << log;
}

struct RestoreRefusal {
    const char* what;
    void (*change)(const TempDir&);
    const char* says;
};

const RestoreRefusal kRefusals[] = {
    {"a .OLD file missing", [](const TempDir& dir) { std::filesystem::remove(dir.path() / "MARR2.OLD"); },
     "vellumcraft: MARR2.OLD is missing"},
    {"a .DAT file missing", [](const TempDir& dir) { std::filesystem::remove(dir.path() / "INDIV2.DAT"); },
     "vellumcraft: INDIV2.DAT is missing"},
    {"a .NEW file there", [](const TempDir& dir) { dir.writeText("NAME2.NEW", "left over"); },
     "vellumcraft: NAME2.NEW is there: a rewrite did not finish (run Vellumcraft again, or delete it)"},
    {"a record that is not ours", [](const TempDir& dir) { dir.writeText(kRotationRecordName, "something else\r\n"); },
     "ROTATION.LST in the data directory was not written by Vellumcraft."},
};

TEST(RestoreCommand, RefusesAndChangesNothing) {
    for (const RestoreRefusal& c : kRefusals) {
        TempDir dir;
        writeRewritten(dir);
        c.change(dir);
        const Snapshot before = snapshot(dir);
        ToolRun run = runTool(runRestoreCommand, dir.dir());
        EXPECT_EQ(run.exitCode, 1) << c.what;
        bool said = false;
        for (const std::string& line : linesOf(run.err)) said = said || line == c.says;
        EXPECT_TRUE(said) << c.what << ":\n" << run.err;
        EXPECT_EQ(snapshot(dir), before) << c.what;
    }
    TempDir none;
    ToolRun run = runTool(runRestoreCommand, none.file("missing"));
    EXPECT_EQ(run.exitCode, 2);
}

// A directory typed in another letter case is named in the messages as the disk spells it.
TEST(RestoreCommand, NamesTheDirectoryAsTheDiskSpellsIt) {
    TempDir dir;
    writeRewritten(dir);
    std::filesystem::remove(dir.path() / "MARR2.OLD");
    ToolRun run = runTool(runRestoreCommand, upperAscii(dir.dir()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("nothing was changed in " + dir.dir() + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(upperAscii(dir.dir())), std::string::npos) << run.err;
}

// The power cut before each operation of a restore; then the next start, of the program or
// of --restore, must leave the files either as they were or swapped, never half of each.
TEST(RestoreCommand, APowerCutBeforeEveryOperationIsFinishedByTheNextStart) {
    TempDir model;
    writeRewritten(model);
    const Snapshot before = databaseSnapshot(model);
    const Snapshot beforeWithLog = snapshot(model);  // the rewrite's section in the log
    int operations = 0;
    {
        PosixFileSystem posix;
        CrashFileSystem counting(posix, model.path().string());
        std::ostringstream out, err;
        ASSERT_EQ(runRestoreCommand(counting, model.dir(), out, err), 0) << err.str();
        operations = counting.total();
    }
    ASSERT_GT(operations, 10);
    // The change log's line comes after the swap is complete: the last operations are its own.
    int logOperations = 0;
    {
        TempDir scratch;
        scratch.write("ZORBIK.LOG", beforeWithLog.at("ZORBIK.LOG"));
        PosixFileSystem posix;
        CrashFileSystem counting(posix, scratch.path().string());
        logEvent(counting, scratch.dir(), "a line");
        logOperations = counting.total();
    }
    const int swapOperations = operations - logOperations;
    int finished = 0;
    for (int k = 1; k <= operations; ++k) {
        TempDir dir;
        for (const auto& [name, bytes] : beforeWithLog) dir.write(name, bytes);
        PosixFileSystem posix;
        CrashFileSystem crashing(posix, dir.path().string());
        crashing.cutPowerAt(k);
        std::ostringstream out, err;
        EXPECT_THROW(runRestoreCommand(crashing, dir.dir(), out, err), PowerCut) << "crash point " << k;
        crashing.restoreDurable();
        const bool pending = dir.exists(kRotationRecordName);
        if (pending) ++finished;
        const bool swapDone = k > swapOperations;
        EXPECT_FALSE(swapDone && pending) << "crash point " << k;
        // The log never tells of a swap that is not complete.
        if (!swapDone && dir.exists("ZORBIK.LOG")) {
            EXPECT_EQ(dir.readText("ZORBIK.LOG").find("--restore swapped"), std::string::npos) << "crash point " << k;
        }

        if (k % 2 == 0) {
            ToolRun run = runTool(runRestoreCommand, dir.dir());
            // With a record the interrupted restore is finished, and nothing more is done; after
            // a complete swap the second restore swaps back.
            EXPECT_EQ(run.exitCode, pending ? 1 : 0) << "crash point " << k << "\n" << run.out << run.err;
            EXPECT_EQ(databaseSnapshot(dir), swapDone ? before : swapped(before)) << "crash point " << k;
        } else {
            VirtualConsole console;
            console.key(keys::F1);
            if (pending) console.key(keys::Enter);
            PosixFileSystem fs;
            ProgramResult result = runProgramInProcess(console, fs, dir.dir());
            EXPECT_TRUE(result.scriptRanDry) << "crash point " << k << ": " << result.fileError << console.dump();
            EXPECT_EQ(databaseSnapshot(dir), pending || swapDone ? swapped(before) : before) << "crash point " << k;
        }
    }
    EXPECT_GT(finished, 5);
}

}  // namespace
}  // namespace vc::test
