// The read-only tools on a directory where a rotation was interrupted: they report nothing on
// the mixed files, stop with exit 1 and a line that says how to finish the rotation, and
// change nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "paf/Rotation.h"
#include "shell/CheckCommand.h"
#include "shell/ListCommand.h"
#include "shell/SimilarCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

using Tool = int (*)(FileSystem&, const std::string&, std::ostream&, std::ostream&);

struct ToolCase {
    const char* name;
    Tool tool;
};

struct RecordCase {
    const char* what;
    std::string text;  // the record's contents
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.what; }

const ToolCase kTools[] = {{"list", runListCommand}, {"check", runCheckCommand}, {"similar", runSimilarCommand}};

const RecordCase kRecords[] = {
    {"rotation", kRotationRecordText},
    {"restore", kRestoreRecordText},
    {"restore_rotation", kRestoreRotationText},
    {"cut_short", std::string(kRotationRecordText).substr(0, 20)},
};

class InterruptedRun : public testing::TestWithParam<std::tuple<ToolCase, RecordCase>> {};

TEST_P(InterruptedRun, StopsWithExitOneAndSaysHowToFinishIt) {
    const auto& [tool, record] = GetParam();
    TempDir dir;
    // NAME2 rotated already, INDIV2 and MARR2 not: the mix a crash leaves.
    writeDatabase(dir, {"Name", "SMITH", "JONES"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    for (const char* base : {"INDIV2", "MARR2"})
        dir.write(std::string(base) + ".NEW", dir.read(std::string(base) + ".DAT"));
    dir.write("NAME2.OLD", nameFile({"Name", "SMITH", "JONES", "SMYTH"}));
    dir.writeText(kRotationRecordName, record.text);
    const Snapshot before = snapshot(dir);
    ToolRun run = runTool(tool.tool, dir.dir());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vellumcraft: an earlier run was interrupted while it put the new database in place in " +
                           dir.dir() + ".  Start vellumcraft on that directory to finish it.  Nothing was read.\n");
    EXPECT_EQ(snapshot(dir), before);
}

INSTANTIATE_TEST_SUITE_P(ToolsAndRecords, InterruptedRun,
                         testing::Combine(testing::ValuesIn(kTools), testing::ValuesIn(kRecords)),
                         [](const auto& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_" + std::get<1>(testCase.param).what;
                         });

// A dangling link in the record's name is a record too: the program would refuse it.
TEST(InterruptedRun, ALinkInTheRecordsNameStopsTheToolsToo) {
    for (const ToolCase& tool : kTools) {
        TempDir dir;
        writeDatabase(dir, {"Name", "SMITH"}, {}, {});
        std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / kRotationRecordName);
        ToolRun run = runTool(tool.tool, dir.dir());
        EXPECT_EQ(run.exitCode, 1) << tool.name;
        EXPECT_NE(run.err.find("interrupted"), std::string::npos) << tool.name << run.err;
        EXPECT_EQ(run.out, "") << tool.name;
    }
}

}  // namespace
}  // namespace vc::test
