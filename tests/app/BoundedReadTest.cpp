// A huge ROTATION.LST is refused as a foreign record without being read whole, by the program
// and by --restore; and the real binary under a memory limit ends with a line and exit 1,
// never with an uncaught exception, when a tool cannot get the memory it needs (a huge
// NAME2.DAT, read whole); a huge INDIV2.DAT is read only as far as its header counts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "paf/Rotation.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "shell/RestoreCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kHugeBytes = std::uintmax_t{8} << 30;  // 8 GB, sparse

// A file of kHugeBytes that starts as a record of this program would.
void writeHuge(const TempDir& dir, const std::string& name, const std::string& start) {
    dir.writeText(name, start);
    fs::resize_file(dir.path() / name, kHugeBytes);
}

const char* const kForeign = "ROTATION.LST in the data directory was not written by Vellumcraft.";

TEST(BoundedRecordRead, AHugeRecordIsRefusedAsForeignByTheProgram) {
    TempDir dir;
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    writeHuge(dir, kRotationRecordName, kRotationRecordText);
    const auto before = dir.listing();
    VirtualConsole console;
    console.keys({keys::F1, 'x'});
    PosixFileSystem posix;
    ProgramResult result = runProgramInProcess(console, posix, dir.dir());
    EXPECT_EQ(result.exitCode, 1) << result.fileError << console.dump();
    EXPECT_TRUE(console.contains(kForeign)) << console.dump();
    EXPECT_EQ(dir.listing(), before);
    EXPECT_EQ(fs::file_size(dir.path() / kRotationRecordName), kHugeBytes);
}

// The shell line that runs the binary on dir with the tool under a limit of its address space.
[[maybe_unused]] std::string limited(const std::string& tool, const TempDir& dir, const TempDir& out) {
    return "ulimit -v 400000; exec '" VELLUMCRAFT_BINARY "' " + tool + " '" + dir.path().string() + "' >'" +
           out.file("stdout") + "' 2>'" + out.file("stderr") + "'";
}

struct LimitedCase {
    const char* tool;
    const char* hugeFile;  // what is huge in the data directory
    const char* says;      // a line of the output
    const char* output;    // "stdout" or "stderr"
    int exitCode;
};

class UnderAMemoryLimit : public testing::TestWithParam<LimitedCase> {};
void PrintTo(const LimitedCase& c, std::ostream* out) { *out << c.tool << " with a huge " << c.hugeFile; }

TEST_P(UnderAMemoryLimit, EndsWithALineAndItsExitCode) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit gives";
#else
    TempDir dir, out;
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    for (const char* base : {"NAME2", "INDIV2", "MARR2"})
        dir.write(std::string(base) + ".OLD", dir.read(std::string(base) + ".DAT"));
    const std::string huge = GetParam().hugeFile;
    if (huge == kRotationRecordName)
        writeHuge(dir, huge, kRotationRecordText);
    else if (huge == "NAME2.DAT")
        writeHuge(dir, huge, std::string(reinterpret_cast<const char*>(nameFile({"Name", "SMITH"}).data()), 3 * 21));
    else  // the file as it was, its one individual using SMITH, then zeros
        writeHuge(dir, huge, dir.readText(huge));
    const int status = std::system(limited(GetParam().tool, dir, out).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << status;
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exitCode) << out.readText("stderr");
    EXPECT_NE(out.readText(GetParam().output).find(GetParam().says), std::string::npos) << out.readText(GetParam().output);
    EXPECT_EQ(fs::file_size(dir.path() / huge), kHugeBytes);
    EXPECT_TRUE(dir.exists("NAME2.OLD"));
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Tools, UnderAMemoryLimit,
    testing::Values(LimitedCase{"--restore", "ROTATION.LST", "was not written by Vellumcraft", "stderr", 1},
                    LimitedCase{"--list", "NAME2.DAT", "vellumcraft: out of memory", "stderr", 1},
                    LimitedCase{"--check", "NAME2.DAT", "vellumcraft: out of memory", "stderr", 1},
                    LimitedCase{"--list", "INDIV2.DAT", "2\t1\tSMITH", "stdout", 0},
                    LimitedCase{"--check", "INDIV2.DAT", "records after the counted ones are not part of the database",
                                "stdout", 1},
                    LimitedCase{"--uses 2", "NAME2.DAT", "vellumcraft: out of memory", "stderr", 1},
                    LimitedCase{"--uses 2", "INDIV2.DAT", "Individual\t1\tsurname\tSMITH\n", "stdout", 0}),
    [](const testing::TestParamInfo<LimitedCase>& testCase) {
        const std::string huge = testCase.param.hugeFile;
        const std::string tool = testCase.param.tool + 2;  // the option's name without "--", then its number
        return tool.substr(0, tool.find(' ')) + "_with_a_huge_" +
               (huge == "ROTATION.LST" ? "record" : huge == "NAME2.DAT" ? "NAME2_DAT" : "INDIV2_DAT");
    });

}  // namespace
}  // namespace vc::test
