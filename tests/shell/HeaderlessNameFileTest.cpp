// A NAME2.DAT too short to hold its header (empty, or cut within it) is a damaged file to
// every tool, as it is to the program: the listing tools refuse it and write nothing to
// standard output, and the check reports it as a problem.
#include <gtest/gtest.h>

#include <string>

#include "shell/CheckCommand.h"
#include "shell/ListCommand.h"
#include "shell/SimilarCommand.h"
#include "shell/UsesCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

int runUsesOfTheFirstName(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err) {
    return runUsesCommand(fs, "1", directory, out, err);
}

struct HeaderlessCase {
    const char* name;
    std::size_t bytes;  // what is left of a sound NAME2.DAT
    const char* said;
};

const HeaderlessCase kCases[] = {
    {"empty", 0, "NAME2.DAT is damaged: the file is empty, without even a header; it cannot be read"},
    {"cut within its header", 5,
     "NAME2.DAT is damaged: the file ends within its header, after 5 bytes; it cannot be read"},
};

class HeaderlessNameFile : public ::testing::TestWithParam<HeaderlessCase> {
protected:
    void SetUp() override {
        auto names = nameFile({"Name", "Smith"});
        names.resize(GetParam().bytes);
        dir.write("NAME2.DAT", names);
        dir.write("INDIV2.DAT", individualFile({IndividualSpec{{{0, 2}}, false, {}}}));
    }
    TempDir dir;
};

TEST_P(HeaderlessNameFile, TheListingToolsRefuseIt) {
    using ToolFunction = int (*)(FileSystem&, const std::string&, std::ostream&, std::ostream&);
    for (ToolFunction tool : {ToolFunction(runListCommand), ToolFunction(runSimilarCommand),
                              ToolFunction(runUsesOfTheFirstName)}) {
        ToolRun run = runTool(tool, dir.dir());
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("vellumcraft: ") + GetParam().said + "\n");
    }
}

TEST_P(HeaderlessNameFile, TheCheckCallsItAProblem) {
    ToolRun run = runTool(runCheckCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 1) << run.err;
    std::string said = GetParam().said;
    said = said.substr(0, said.find("; it cannot be read"));
    EXPECT_NE(run.out.find("problem: " + said + "\n"), std::string::npos) << run.out;
}

std::string caseName(const ::testing::TestParamInfo<HeaderlessCase>& param) {
    return param.param.bytes == 0 ? "Empty" : "CutWithinItsHeader";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderlessNameFile, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace vc::test
