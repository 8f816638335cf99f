// --check: a table of sound and damaged databases with the problem each must report, notes
// that are not problems, and databases the program has just rewritten, which check clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/KeyCodes.h"
#include "shell/CheckCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RandomDatabase.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low 16 bits of value, low byte first, so 3 becomes 03 00. The vector is not grown:
// offset + 1 must already lie inside it.
void putNumber(Bytes& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A sound tree of three names: Name (1) the root, Adams (2) on its left, Smith (3) on its right.
Bytes soundNames() {
    Bytes names = nameFile({"Name", "Adams", "Smith"});
    // Record n starts at byte 21 * n, with its left link at +0 and its right link at +19. So name
    // 1 gets its link to 2 at byte 21 and its link to 3 at byte 40.
    putNumber(names, 21 * 1 + 0, 2);
    putNumber(names, 21 * 1 + 19, 3);
    return names;
}

// damage runs on a freshly written sound database, so a row changes just what it needs. Exit code
// 0 covers notes as well as a sound database; 1 means a problem was found.
struct CheckCase {
    const char* what;
    std::function<void(const TempDir&)> damage;
    int exitCode;
    const char* says;  // a line of the output, or its start
};

// Both references of the individual and the one of the marriage lie within 0 to 3, so a problem
// reported later comes from the row's damage. Each pair in a spec is a byte offset in the record
// and the name number put there; the flag after the pairs marks a deleted record.
void writeSound(const TempDir& dir) {
    dir.write("NAME2.DAT", soundNames());
    dir.write("INDIV2.DAT", individualFile({IndividualSpec{{{0, 2}, {2, 3}}, false, {}}}));
    dir.write("MARR2.DAT", marriageFile({MarriageSpec{{{10, 3}}, false, {}}}));
}

// With three names, links and references may run from 0 to 3, a link of 0 leading nowhere. Record
// numbers in the messages run one ahead: individual 1 is record 2.
const CheckCase kCases[] = {
    {"a sound database", [](const TempDir&) {}, 0, "Checked "},
    {"a link out of range",
     [](const TempDir& dir) {
         Bytes names = dir.read("NAME2.DAT");
         putNumber(names, 21 * 3 + 0, 4);
         dir.write("NAME2.DAT", names);
     },
     1, "problem: NAME2.DAT name 3 (Smith): its left link 4 is outside 0 to 3"},
    {"a cycle in the tree",
     [](const TempDir& dir) {
         Bytes names = dir.read("NAME2.DAT");
         // The root is reached before anything below it, so this link closes a loop that a walk
         // has to notice or it would never end.
         putNumber(names, 21 * 3 + 19, 1);
         dir.write("NAME2.DAT", names);
     },
     1, "problem: NAME2.DAT name 3 (Smith): its right link leads to name 1 (Name), which is already reached"},
    {"a name not reached",
     [](const TempDir& dir) {
         Bytes names = dir.read("NAME2.DAT");
         // This link was the only way to name 3. The links that remain are all in range, so Smith
         // is merely left out.
         putNumber(names, 21 * 1 + 19, 0);
         dir.write("NAME2.DAT", names);
     },
     1, "problem: NAME2.DAT name 3 (Smith) is not reached from the root"},
    {"names out of order",
     [](const TempDir& dir) {
         Bytes names = dir.read("NAME2.DAT");
         // Swapping the two links keeps every name reached once and breaks only the order: left,
         // root, right now gives Smith, Name, Adams, and Name is the first to follow a greater
         // name.
         putNumber(names, 21 * 1 + 0, 3);
         putNumber(names, 21 * 1 + 19, 2);
         dir.write("NAME2.DAT", names);
     },
     1, "problem: NAME2.DAT name 1 (Name) is out of order: the tree puts it after name 3 (Smith)"},
    {"a reference beyond N",
     [](const TempDir& dir) { dir.write("INDIV2.DAT", individualFile({IndividualSpec{{{0, 2}, {72, 4}}, false, {}}})); },
     1, "problem: INDIV2.DAT individual 1 (record 2): the name reference at offset 72 is 4, outside 0 to 3"},
    {"a negative reference in a marriage",
     [](const TempDir& dir) { dir.write("MARR2.DAT", marriageFile({MarriageSpec{{{21, 0xFFFF}}, false, {}}})); },
     1, "problem: MARR2.DAT marriage 1 (record 2): the name reference at offset 21 is -1, outside 0 to 3"},
    {"a bad reference of a deleted record is no problem",
     [](const TempDir& dir) {
         dir.write("INDIV2.DAT", individualFile({IndividualSpec{{{0, 2}, {2, 3}}, false, {}}, IndividualSpec{{{0, 99}}, true, {}}}));
     },
     0, "Checked "},
    {"a header without digits",
     [](const TempDir& dir) {
         Bytes file = dir.read("INDIV2.DAT");
         // The count is text in the ten bytes after the header's first byte; blanks leave no
         // number there while the record stays in the file.
         std::fill_n(file.begin() + 1, 10, ' ');
         dir.write("INDIV2.DAT", file);
     },
     1, "problem: INDIV2.DAT: the header holds no record count, but the file holds 1 record"},
    {"a short file",
     [](const TempDir& dir) {
         Bytes file = dir.read("MARR2.DAT");
         // The count starts at byte 1, so its single digit goes from 1 to 3 with no record added.
         file[1] = '3';
         dir.write("MARR2.DAT", file);
     },
     1, "problem: MARR2.DAT: the header counts 3 marriages, but the file holds 1 record"},
    {"a name count beyond 32767",
     [](const TempDir& dir) {
         Bytes names = dir.read("NAME2.DAT");
         // 40000 does not fit a signed 16-bit number, yet the message has to show it as written.
         // The blanks fill the ten bytes, so no digit of the old count is left behind.
         const std::string digits = "40000     ";
         std::copy(digits.begin(), digits.end(), names.begin() + 1);
         dir.write("NAME2.DAT", names);
     },
     1, "problem: NAME2.DAT: the header counts 40000 names, but the file holds 3 records"},
    {"a last record cut short is a note",
     [](const TempDir& dir) {
         Bytes file = dir.read("MARR2.DAT");
         file.resize(file.size() - 1);
         dir.write("MARR2.DAT", file);
     },
     0, "note: MARR2.DAT: the last record is cut short (27 of 28 bytes); the rest reads as zeros"},
    {"unused names and case twins are notes",
     [](const TempDir& dir) {
         Bytes names = nameFile({"Name", "Adams", "Smith", "SMITH"});
         putNumber(names, 21 * 1 + 0, 2);
         putNumber(names, 21 * 1 + 19, 3);
         // SMITH hangs to the right of Smith, which keeps it reached and in order; otherwise the
         // row would report a problem and not exit 0.
         putNumber(names, 21 * 3 + 19, 4);
         dir.write("NAME2.DAT", names);
     },
     0, "note: NAME2.DAT names 3 (Smith) and 4 (SMITH) differ only in letter case"},
    {"a root that is not the special name is a note",
     [](const TempDir& dir) {
         // Brown sorts between Adams and Smith, so the usual links still give a proper order and
         // only the special name is absent.
         Bytes names = nameFile({"Brown", "Adams", "Smith"});
         putNumber(names, 21 * 1 + 0, 2);
         putNumber(names, 21 * 1 + 19, 3);
         dir.write("NAME2.DAT", names);
     },
     0, "note: NAME2.DAT name 1 (Brown) is the root of the tree, but it is not the special name Name"},
};

TEST(CheckCommand, ReportsEachProblemAndWritesNothing) {
    for (const CheckCase& c : kCases) {
        TempDir dir;
        writeSound(dir);
        c.damage(dir);
        // Taken after the damage, so the comparison below sees only what the check itself might
        // write.
        const Snapshot before = snapshot(dir);
        ToolRun run = runTool(runCheckCommand, dir.dir());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.out << run.err;
        bool said = false;
        for (const std::string& line : linesOf(run.out)) said = said || line.rfind(c.says, 0) == 0;
        EXPECT_TRUE(said) << c.what << ": no line starting \"" << c.says << "\" in\n" << run.out;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("Checked ", 0), 0u) << "the summary comes last: " << lines.back();
        // One damage may lead to more than one problem, so a failing row does not fix the count;
        // the word matches singular and plural.
        EXPECT_NE(lines.back().find(c.exitCode == 0 ? "; 0 problems," : "problem"), std::string::npos) << lines.back();
        EXPECT_EQ(snapshot(dir), before) << c.what;
    }
}

// Exit code 2 keeps "could not check" apart from 1, "problems found". The empty listing shows that
// no file was created on the way.
TEST(CheckCommand, CannotCheckWithoutANameFile) {
    TempDir dir;
    ToolRun run = runTool(runCheckCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("holds no NAME2.DAT"), std::string::npos) << run.err;
    EXPECT_EQ(dir.listing(), std::vector<std::string>{});
}

ProgramResult runWithoutEdits(const TempDir& dir) {
    VirtualConsole console;
    // The keys are worked out from the database as it stands, so this has to come before the run
    // that rewrites it.
    console.keys(keysOfAnUneditedRun(dir));
    PosixFileSystem fs;
    return runProgramInProcess(console, fs, dir.dir());
}

TEST(CheckCommand, ADatabaseJustRewrittenChecksClean) {
    int checked = 0;
    {
        TempDir dir;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample"))
            std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
        ASSERT_EQ(runWithoutEdits(dir).exitCode, 0);
        ToolRun run = runTool(runCheckCommand, dir.dir());
        EXPECT_EQ(run.exitCode, 0) << run.out;
        ++checked;
    }
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Seeding from the loop number makes each database repeatable, and the failure message
        // names the seed to rerun.
        std::mt19937 random(seed * 7919);
        TempDir dir;
        writeRandomDatabase(dir, random, RandomDatabaseOptions{});
        ProgramResult result = runWithoutEdits(dir);
        if (result.exitCode != 0) continue;  // a damaged header or no room for the root
        ToolRun run = runTool(runCheckCommand, dir.dir());
        EXPECT_EQ(run.exitCode, 0) << "seed " << seed << "\n" << run.out;
        ++checked;
    }
    // Keeps the skipped seeds from emptying the test: with the sample counted as one, at least 25
    // of the 40 random databases must have been rewritten and checked.
    EXPECT_GT(checked, 25);
}

}  // namespace
}  // namespace vc::test
