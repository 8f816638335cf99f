// --apply with every file operation failed in turn, and cut short by a power cut before every
// operation in turn: after each, the next start of the program finds one whole database, the
// old one or the one the script makes, and the change log never tells of a rewrite that did
// not happen.
#include <gtest/gtest.h>

#include "paf/Rotation.h"
#include "tests/shell/ApplyTestSupport.h"
#include "tests/support/CrashFileSystem.h"
#include "tests/support/FaultFileSystem.h"

namespace vc::test {
namespace {

using Files = std::map<std::string, std::vector<std::uint8_t>>;

// A merge, a deletion, a new spelling and a letter case (into ZORBIK.DCT).
const std::string kScript = "number\tcount\tname\n3\t1\tSmith\n4\tdelete\t\n7\t0\tUnusual\n2\t2\tSMITH\n";
const std::string kDictionary = "Jones\r\n";

void writeFixture(const TempDir& dir) {
    writeApplyFamily(dir);
    dir.writeText("ZORBIK.DCT", kDictionary);
}

std::string text(const Files& files, const std::string& name) {
    auto it = files.find(name);
    return it == files.end() ? std::string() : std::string(it->second.begin(), it->second.end());
}

// The next start of the program, through a recovery screen when a record is there, to the
// rules menu where its script ends.
std::string secondStart(const TempDir& dir, ProgramResult& result) {
    VirtualConsole console;
    std::string shown;
    console.key(keys::F1);
    if (dir.exists(kRotationRecordName)) console.check([&] { shown = console.dump(); }).key(keys::Enter);
    PosixFileSystem fs;
    result = runProgramInProcess(console, fs, dir.dir());
    return shown + console.dump();
}

// One whole database, the old one or the new one with the old one as .OLD files; the log's
// section only beside the new one, and ZORBIK.DCT without a line lost.
std::string checkWhole(const Files& files, const Files& input, const Files& after) {
    const char* const bases[] = {"NAME2", "INDIV2", "MARR2"};
    bool isNew = true, isOld = true;
    for (const char* base : bases) {
        const std::string dat = std::string(base) + ".DAT", old = std::string(base) + ".OLD";
        isNew = isNew && text(files, dat) == text(after, dat) && text(files, old) == text(input, dat);
        isOld = isOld && text(files, dat) == text(input, dat) && !files.count(old);
    }
    if (files.count(kRotationRecordName)) return "the rotation record is still there";
    if (!isNew && !isOld) return "neither the old database nor the new one";
    if (isOld && text(files, "ZORBIK.LOG").find("rewrite started by") != std::string::npos)
        return "the log tells of a rewrite beside the old database: " + text(files, "ZORBIK.LOG");
    const std::string dictionary = text(files, "ZORBIK.DCT");
    if (dictionary != kDictionary && dictionary != text(after, "ZORBIK.DCT")) return "ZORBIK.DCT holds " + dictionary;
    if (isNew && dictionary != text(after, "ZORBIK.DCT")) return "the new database without its letter case";
    return {};
}

struct Reference {
    Files input, after;
    int operations = 0;
};

template <typename CountingFileSystem>
Reference referenceRun() {
    Reference reference;
    TempDir dir;
    writeFixture(dir);
    reference.input = dir.files();
    PosixFileSystem posix;
    CountingFileSystem counting = [&] {
        if constexpr (std::is_same_v<CountingFileSystem, CrashFileSystem>)
            return CrashFileSystem(posix, dir.path().string());
        else
            return FaultFileSystem(posix);
    }();
    const ToolRun run = applyScript(counting, dir.dir(), kScript);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    reference.after = dir.files();
    reference.operations = counting.total();
    EXPECT_NE(text(reference.after, "ZORBIK.LOG").find("rewrite started by --apply standard input"), std::string::npos);
    return reference;
}

TEST(ApplyFaultSweep, EveryFailedOperationLeavesOneWholeDatabase) {
    const Reference reference = referenceRun<FaultFileSystem>();
    ASSERT_GT(reference.operations, 30);
    int newDatabases = 0;
    for (int k = 1; k <= reference.operations; ++k) {
        TempDir dir;
        writeFixture(dir);
        PosixFileSystem posix;
        FaultFileSystem faulty(posix);
        faulty.failAtOperation(k);
        const ToolRun run = applyScript(faulty, dir.dir(), kScript);
        ASSERT_FALSE(faulty.injected().empty()) << "operation " << k;
        EXPECT_EQ(run.exitCode, 1) << "operation " << k << ": " << faulty.injected() << "\n" << run.err;
        EXPECT_NE(run.err.find("vellumcraft: "), std::string::npos) << "operation " << k;

        ProgramResult second;
        const std::string screen = secondStart(dir, second);
        EXPECT_TRUE(second.scriptRanDry) << "operation " << k << ": " << faulty.injected() << "\n" << screen;
        const std::string problem = checkWhole(dir.files(), reference.input, reference.after);
        EXPECT_EQ(problem, "") << "operation " << k << ": " << faulty.injected() << "\n" << screen;
        if (problem.empty() && dir.files().at("NAME2.DAT") == reference.after.at("NAME2.DAT")) ++newDatabases;
    }
    EXPECT_GT(newDatabases, 0) << "failures in the rotation are finished at the next start";
}

TEST(ApplyFaultSweep, APowerCutBeforeEveryOperationLeavesOneWholeDatabase) {
    const Reference reference = referenceRun<CrashFileSystem>();
    int recovered = 0;
    for (int k = 1; k <= reference.operations; ++k) {
        TempDir dir;
        writeFixture(dir);
        PosixFileSystem posix;
        CrashFileSystem crashing(posix, dir.path().string());
        crashing.cutPowerAt(k);
        EXPECT_THROW(applyScript(crashing, dir.dir(), kScript), PowerCut) << "crash point " << k;
        crashing.restoreDurable();
        const bool pending = dir.exists(kRotationRecordName);

        ProgramResult second;
        const std::string screen = secondStart(dir, second);
        EXPECT_TRUE(second.scriptRanDry) << "crash point " << k << "\n" << screen;
        if (pending) ++recovered;
        EXPECT_EQ(checkWhole(dir.files(), reference.input, reference.after), "") << "crash point " << k << "\n" << screen;
    }
    EXPECT_GT(recovered, 5) << "power cuts in the rotation are finished at the next start";
}

}  // namespace
}  // namespace vc::test
