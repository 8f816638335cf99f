// A replacement by a name that has a change of its own, inside the whole program: the dialog
// refuses it even when that name's count is 0, so no chain of changes can close on itself
// and the names it would have taken keep their references through the rewrite.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/PafDatabase.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RewriteModel.h"

namespace vc::test {
namespace {

TEST(MarkedReplacementProgram, ANameReplacedAtCountZeroCannotReplaceAnother) {
    TempDir dir;
    // Names 1 Name, 2 Adams, 3 Baker, 4 Cole: Adams never used, Baker twice, Cole once.
    // In table order: 1 Adams, 2 Baker, 3 Cole, 4 Name.
    IndividualSpec john;
    john.refs = {{2, 3}, {4, 4}};
    IndividualSpec mary;
    mary.refs = {{2, 3}};
    writeDatabase(dir, {"Name", "Adams", "Baker", "Cole"}, {john, mary}, {{}});
    const Database input = readDatabase(dir, "DAT");

    VirtualConsole console;
    console.keys({keys::F1, keys::Esc});
    // Adams becomes Baker: recorded, and Adams' count stays 0.
    console.key(keys::Enter).text("Baker").key(keys::Enter).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "Adams             0") << console.dump();
        EXPECT_EQ(console.textAt(2, 1, 19), "Baker             2");
    });
    // Baker becomes Adams: refused as a replacement by a marked name.
    console.keys({keys::Down, keys::Enter}).text("Adams").key(keys::Enter).check([&] {
        EXPECT_TRUE(console.contains("Sorry")) << console.dump();
        EXPECT_TRUE(console.contains("The replacement name is marked for"));
        EXPECT_TRUE(console.contains("replacement or deletion.  You cannot"));
        EXPECT_TRUE(console.contains("do this with this ZORBIK version."));
    });
    console.key('x').check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "Adams             0") << "the browser shows the count as it is";
        EXPECT_EQ(console.textAt(2, 1, 19), "Baker             2");
    });
    // The review holds the one change; Esc there starts the rewrite.
    console.key(keys::Esc).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 45), "Adams            replaced by Baker           ") << console.dump();
        EXPECT_EQ(console.rowText(2), std::string(80, ' '));
    });
    console.key(keys::Esc);

    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    ASSERT_TRUE(result.fileError.empty()) << result.fileError;
    EXPECT_EQ(result.exitCode, 0) << console.dump();
    EXPECT_TRUE(console.scriptDone());
    EXPECT_TRUE(console.contains("ZORBIK has finished.")) << console.dump();

    RewriteModel model;
    model.referenceText = {"Name", "Baker", "Baker", "Cole"};  // by old name number
    model.keptNames = {"Baker", "Cole", "Name"};
    std::vector<std::string> problems = checkRewrite(dir, input, model);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_EQ(namesOf(dir.read("NAME2.DAT")), (std::vector<std::string>{"Name", "Baker", "Cole"}));
}

}  // namespace
}  // namespace vc::test
