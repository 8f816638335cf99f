// A marked name renamed in place to the root's text, inside the whole program: it keeps its
// change (its references go where the change sends them) and the rewrite adds a root of its
// own instead of taking the renamed name for one.
#include <gtest/gtest.h>

#include <optional>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/PafDatabase.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RewriteModel.h"
#include "tests/support/RewriteRig.h"

namespace vc::test {
namespace {

struct RenamedRootCase {
    const char* what;
    std::string typed;         // over Adams first: a replacement, or "" for Ctrl-F10
    std::string reviewRow;     // the review's row for the change
    const char* adamsRefersTo; // the text Adams' references name afterwards, nullptr for none
};

class RenamedRoot : public testing::TestWithParam<RenamedRootCase> {};
void PrintTo(const RenamedRootCase& c, std::ostream* out) { *out << c.what; }

TEST_P(RenamedRoot, TheRenamedNameFollowsItsChangeAndARootIsAdded) {
    const RenamedRootCase& c = GetParam();
    TempDir dir;
    // Names 1 Adams, 2 Baker, 3 Cole and no "Name": Adams used twice, Baker and Cole once.
    IndividualSpec john;
    john.refs = {{2, 1}, {4, 2}};
    IndividualSpec mary;
    mary.refs = {{2, 1}};
    IndividualSpec pete;
    pete.refs = {{2, 3}};
    writeDatabase(dir, {"Adams", "Baker", "Cole"}, {john, mary, pete}, {{}});
    const Database input = readDatabase(dir, "DAT");

    VirtualConsole console;
    console.keys({keys::F1, keys::Esc});
    if (c.typed.empty())
        console.key(keys::CtrlF10);
    else
        console.key(keys::Enter).text(c.typed).key(keys::Enter);
    // Still marked, Adams is renamed where it stands.
    console.key(keys::Enter).text("Name").key(keys::Enter).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "Name             -2") << console.dump();
    });
    console.key(keys::Esc).check([&] {
        EXPECT_EQ(trimTrailingBlanks(console.rowText(1)), c.reviewRow) << console.dump();
    });
    console.key(keys::Esc);

    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    ASSERT_TRUE(result.fileError.empty()) << result.fileError;
    EXPECT_EQ(result.exitCode, 0) << console.dump();
    EXPECT_TRUE(console.scriptDone());
    EXPECT_TRUE(console.contains("ZORBIK has finished.")) << console.dump();

    RewriteModel model;
    model.referenceText = {c.adamsRefersTo ? std::optional<std::string>(c.adamsRefersTo) : std::nullopt, "Baker",
                           "Cole"};
    model.keptNames = {"Baker", "Cole", "Name"};
    model.rootAdded = true;
    std::vector<std::string> problems = checkRewrite(dir, input, model);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // The added root is number 1, with nothing referring to it.
    EXPECT_EQ(namesOf(dir.read("NAME2.DAT")), (std::vector<std::string>{"Name", "Baker", "Cole"}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RenamedRoot,
    testing::Values(RenamedRootCase{"replaced by Baker", "Baker", "Name" + std::string(13, ' ') + "replaced by Baker", "Baker"},
                    RenamedRootCase{"deleted", "", "Name" + std::string(13, ' ') + "to be deleted", nullptr}),
    [](const auto& p) { return testName(p.param.what); });

}  // namespace
}  // namespace vc::test
