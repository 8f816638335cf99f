// Whole edit runs with every file operation failed in turn, and cut short by a power cut
// before every operation in turn; after each, a second start must find one whole database,
// the old one or the new one, with the .OLD files that belong to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "paf/Rotation.h"
#include "platform/AsciiLetters.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/CrashFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

using Files = std::map<std::string, std::vector<std::uint8_t>>;

const char* const kDatabase[] = {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"};
const char* const kOld[] = {"NAME2.OLD", "INDIV2.OLD", "MARR2.OLD"};
const std::string kDictionary = "SMith";  // a last line without its line end

// Names in file order: SMYTHE 1, BROWN 2, Name 3, SMITH 4, JONES 5, ADAMS 6, UNUSED 7.
// The .OLD files of an earlier run are there too, and a case dictionary. With beyond, the
// header of INDIV2.DAT counts only three of its four individuals, so that the run passes the
// notice of the record beyond the count.
void writeFixture(const TempDir& dir, bool beyond) {
    writeDatabase(dir, {"SMYTHE", "BROWN", "Name", "SMITH", "JONES", "ADAMS", "UNUSED"},
                  {IndividualSpec{{{0, 1}, {2, 2}, {15, 4}}, false, {}},
                   IndividualSpec{{{0, 4}, {4, 5}, {72, 6}}, false, {}},
                   IndividualSpec{{{0, 7}, {2, 2}}, true, {}},
                   IndividualSpec{{{0, 2}, {62, 1}}, false, {}}},
                  {MarriageSpec{{{10, 2}, {21, 4}}, false, {}}, MarriageSpec{{{10, 6}}, false, {}}});
    for (const char* old : kOld) dir.writeText(old, std::string(old) + " of an earlier run");
    dir.writeText("ZORBIK.DCT", kDictionary);
    if (beyond) {
        std::vector<std::uint8_t> individuals = dir.read("INDIV2.DAT");
        individuals[1] = '3';
        dir.write("INDIV2.DAT", individuals);
    }
}

// In table order Adams 1, Brown 2, Jones 3, Name 4, SMith 5, Smythe 6, Unused 7: Smythe
// replaced by Smith, Adams deleted, Jones recased by hand (appended to ZORBIK.DCT), and in
// the review the deletion withdrawn. With beyond, F1 goes on past the notice first.
void scriptEditRun(VirtualConsole& console, bool beyond) {
    console.keys({keys::F1, keys::Esc});
    if (beyond) console.key(keys::F1);
    console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Enter}).text("Smith").key(keys::Enter);
    console.keys({keys::Up, keys::Up, keys::Up, keys::Up, keys::Up, keys::CtrlF10});
    console.keys({keys::Down, keys::Down, keys::Enter}).text("JONES").key(keys::Enter);
    console.keys({keys::Esc, keys::Down, keys::CtrlF10, keys::Esc});
}

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The run without faults, for what the new database must be.
struct Reference {
    Files input;  // the directory before the run
    Files after;  // and after it
};

Reference referenceRun(bool beyond) {
    TempDir dir;
    writeFixture(dir, beyond);
    Reference reference{dir.files(), {}};
    VirtualConsole console;
    scriptEditRun(console, beyond);
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(result.exitCode, 0) << result.fileError << console.dump();
    EXPECT_TRUE(console.contains("ZORBIK has finished.")) << console.dump();
    if (beyond) {
        EXPECT_TRUE(console.contains("1 record beyond the count of INDIV2.DAT was left behind in INDIV2.OLD."))
            << console.dump();
    }
    reference.after = dir.files();
    return reference;
}

// A second start on what is left: the warning screen, the recovery screen when a rotation
// record is there, and then the rules menu, where the script ends. Returns the recovery
// screen, if any, and the last screen.
std::string secondStart(const TempDir& dir, ProgramResult& result) {
    VirtualConsole console;
    std::string shown;
    console.key(keys::F1);
    if (dir.exists(kRotationRecordName)) console.check([&] { shown = console.dump(); }).key(keys::Enter);
    PosixFileSystem fs;
    result = runProgramInProcess(console, fs, dir.dir());
    return shown + console.dump();
}

// One whole database: the old one with the earlier .OLD files, or the new one with the old
// one as .OLD files. Leftovers of a run that never reached the rotation may stay beside the
// old one. ZORBIK.DCT holds the user's choice or not, but never loses a line.
std::string checkWhole(const Files& files, const Reference& reference) {
    auto same = [&](const char* name, const Files& from, const char* as) {
        auto a = files.find(name);
        auto b = from.find(as);
        return a != files.end() && b != from.end() && a->second == b->second;
    };
    if (files.count(kRotationRecordName)) return "the rotation record is still there";
    bool isNew = true, isOld = true;
    for (int i = 0; i < 3; ++i) {
        isNew = isNew && same(kDatabase[i], reference.after, kDatabase[i]) && same(kOld[i], reference.input, kDatabase[i]);
        isOld = isOld && same(kDatabase[i], reference.input, kDatabase[i]) && same(kOld[i], reference.input, kOld[i]);
    }
    if (!isNew && !isOld) return "neither the old database nor the new one";
    // The change log tells of a rewrite only once its rotation is complete.
    if (auto log = files.find("ZORBIK.LOG"); isOld && log != files.end() &&
                                            std::string(log->second.begin(), log->second.end()).find("rewrite started by") !=
                                                std::string::npos)
        return "the change log tells of a rewrite beside the old database";
    if (isNew) {
        for (const auto& [name, content] : files)
            if (!reference.after.count(name)) return "the new database has " + name + " beside it";
    }
    auto dictionary = files.find("ZORBIK.DCT");
    if (dictionary == files.end()) return "ZORBIK.DCT is gone";
    if (dictionary->second != bytes(kDictionary) && dictionary->second != bytes(kDictionary + "\r\nJONES\r\n"))
        return "ZORBIK.DCT holds " + std::string(dictionary->second.begin(), dictionary->second.end());
    return {};
}

class FileFaultSweep : public testing::TestWithParam<bool> {};

TEST_P(FileFaultSweep, EveryFailedOperationLeavesOneWholeDatabase) {
    const bool beyond = GetParam();
    const Reference reference = referenceRun(beyond);
    ASSERT_EQ(reference.after.at("ZORBIK.DCT"), bytes(kDictionary + "\r\nJONES\r\n"));

    int operations = 0;
    {
        TempDir dir;
        writeFixture(dir, beyond);
        PosixFileSystem posix;
        FaultFileSystem counting(posix);
        VirtualConsole console;
        scriptEditRun(console, beyond);
        ASSERT_EQ(runProgramInProcess(console, counting, dir.dir()).exitCode, 0);
        operations = counting.total();
    }
    ASSERT_GT(operations, 50);
    RecordProperty("operations", operations);
    std::printf("A whole edit run makes %d file operations; each was failed in turn.\n", operations);

    int newDatabases = 0;
    for (int k = 1; k <= operations; ++k) {
        TempDir dir;
        writeFixture(dir, beyond);
        PosixFileSystem posix;
        FaultFileSystem faulty(posix);
        faulty.failAtOperation(k);
        VirtualConsole console;
        scriptEditRun(console, beyond);
        ProgramResult result = runProgramInProcess(console, faulty, dir.dir());
        const std::string failed = faulty.injected();
        ASSERT_FALSE(failed.empty()) << "operation " << k;
        EXPECT_EQ(result.exitCode, 1) << "operation " << k << ": " << failed;
        // The report names the operation and the file (as the disk spells it: the program
        // asks for the names in capitals), on the screen too.
        const std::string file = std::filesystem::path(failed.substr(failed.rfind(' ') + 1)).filename().string();
        const std::string op = failed.substr(0, failed.size() - failed.substr(failed.rfind(' ')).size());
        EXPECT_EQ(result.fileError.find(op), 0u) << "operation " << k << ": " << result.fileError;
        EXPECT_NE(upperAscii(result.fileError).find(upperAscii(file)), std::string::npos)
            << "operation " << k << ": " << result.fileError;
        EXPECT_EQ(result.fileError.find(upperAscii(dir.path().string())), std::string::npos)
            << "operation " << k << ": " << result.fileError;
        EXPECT_TRUE(console.contains("Vellumcraft stopped, because a file operation failed:"))
            << "operation " << k << ":\n" << console.dump();

        ProgramResult second;
        std::string screen = secondStart(dir, second);
        EXPECT_TRUE(second.scriptRanDry) << "operation " << k << ": " << failed << "\n" << screen;
        std::string problem = checkWhole(dir.files(), reference);
        EXPECT_EQ(problem, "") << "operation " << k << ": " << failed << "\n" << screen;
        if (problem.empty() && dir.files().at("NAME2.DAT") == reference.after.at("NAME2.DAT")) ++newDatabases;
    }
    EXPECT_GT(newDatabases, 0) << "failures in the rotation are finished at the next start";
}

TEST_P(FileFaultSweep, APowerCutBeforeEveryOperationLeavesOneWholeDatabase) {
    const bool beyond = GetParam();
    const Reference reference = referenceRun(beyond);

    int operations = 0;
    {
        TempDir dir;
        writeFixture(dir, beyond);
        PosixFileSystem posix;
        CrashFileSystem counting(posix, dir.path().string());
        VirtualConsole console;
        scriptEditRun(console, beyond);
        ASSERT_EQ(runProgramInProcess(console, counting, dir.dir()).exitCode, 0);
        operations = counting.total();
    }
    RecordProperty("crashPoints", operations);
    std::printf("A whole edit run has %d crash points; the power was cut before each in turn.\n", operations);

    int recovered = 0;
    for (int k = 1; k <= operations; ++k) {
        TempDir dir;
        writeFixture(dir, beyond);
        PosixFileSystem posix;
        CrashFileSystem crashing(posix, dir.path().string());
        crashing.cutPowerAt(k);
        VirtualConsole console;
        scriptEditRun(console, beyond);
        bool cut = false;
        try {
            runProgramInProcess(console, crashing, dir.dir());
        } catch (const PowerCut&) {
            cut = true;
        }
        ASSERT_TRUE(cut) << "crash point " << k;
        crashing.restoreDurable();
        const bool pending = dir.exists(kRotationRecordName);

        ProgramResult second;
        std::string screen = secondStart(dir, second);
        EXPECT_TRUE(second.scriptRanDry) << "crash point " << k << "\n" << screen;
        if (pending) {
            ++recovered;
            EXPECT_NE(screen.find("An earlier run of Vellumcraft was interrupted"), std::string::npos)
                << "crash point " << k << "\n" << screen;
        }
        EXPECT_EQ(checkWhole(dir.files(), reference), "") << "crash point " << k << "\n" << screen;
    }
    EXPECT_GT(recovered, 5) << "power cuts in the rotation are finished at the next start";
}

INSTANTIATE_TEST_SUITE_P(Paths, FileFaultSweep, testing::Bool(), [](const testing::TestParamInfo<bool>& testCase) {
    return std::string(testCase.param ? "past_the_notice_of_a_record_beyond_the_count" : "straight");
});

}  // namespace
}  // namespace vc::test
