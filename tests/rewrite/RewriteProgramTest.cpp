// The rewrite inside the whole program: a run without edits from the warning screen to the
// closing report, over a small database and over many random ones.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "tests/support/PafDatabase.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RandomDatabase.h"
#include "tests/support/RewriteModel.h"

namespace vc::test {
namespace {

// F1 on the warning screen, Esc in the rules menu, Esc in the name browser.
ProgramResult runWithoutEdits(VirtualConsole& console, const TempDir& dir) {
    console.keys(keysOfAnUneditedRun(dir));
    PosixFileSystem fs;
    return runProgramInProcess(console, fs, dir.dir());
}

TEST(RewriteProgram, ARunWithoutEditsEndsOnTheClosingReport) {
    TempDir dir;
    writeDatabase(dir, {"Name", "SMITH", "Unused", "jones", "MARY ANN"},
                  {IndividualSpec{{{0, 2}, {2, 5}, {15, 4}}, false, {}}, IndividualSpec{{{0, 3}}, true, {}},
                   IndividualSpec{{{0, 4}, {72, 9}}, false, {}}},
                  {MarriageSpec{{{10, 2}}, false, {}}});
    const Database input = readDatabase(dir, "DAT");
    VirtualConsole console;
    ProgramResult result = runWithoutEdits(console, dir);
    ASSERT_TRUE(result.fileError.empty()) << result.fileError;
    EXPECT_EQ(result.exitCode, 0) << console.dump();

    // The settings step works in the directory as DOS shows it, in capitals; the report names
    // it as the disk spells it, for the shell to find.
    ASSERT_NE(upperAscii(dir.dir()), dir.dir()) << "the test needs a directory with small letters";
    std::string shown = dir.dir();
    shown.pop_back();
    EXPECT_EQ(trimTrailingBlanks(console.rowText(7)), "ZORBIK has finished.  Check the results with FRCHK " + shown + ".")
        << console.dump();
    EXPECT_EQ(trimTrailingBlanks(console.rowText(12)), "If you have any questions, read the ZORBIKxx.DOC file.");

    std::vector<std::string> problems = checkRewrite(dir, input, modelOfUneditedRun(input));
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // Recased on the way: SMITH is written as Smith, MARY ANN as Mary Ann; Unused is gone.
    EXPECT_EQ(namesOf(dir.read("NAME2.DAT")), (std::vector<std::string>{"Name", "Smith", "jones", "Mary Ann"}));
}

TEST(RewriteProgram, RandomDatabasesFromStartToEnd) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed * 7919);
        RandomDatabaseOptions options;
        options.rootName = seed % 5 != 0;
        options.unusedNames = seed % 10 != 0;
        TempDir dir;
        writeRandomDatabase(dir, random, options);
        const Database input = readDatabase(dir, "DAT");
        const RewriteModel model = modelOfUneditedRun(input);
        VirtualConsole console;
        ProgramResult result = runWithoutEdits(console, dir);
        ASSERT_TRUE(result.fileError.empty()) << "seed " << seed << ": " << result.fileError;
        if (model.endsForDamagedHeader) {
            EXPECT_EQ(result.exitCode, 1) << "seed " << seed;
            EXPECT_TRUE(console.contains("The header is damaged, so the file cannot be rewritten safely."))
                << console.dump();
            EXPECT_EQ(readDatabase(dir, "DAT").individuals, input.individuals);
            EXPECT_EQ(readDatabase(dir, "DAT").marriages, input.marriages);
            EXPECT_FALSE(dir.exists("INDIV2.NEW"));
            continue;
        }
        if (model.endsForLackOfRoom) {
            EXPECT_NE(result.exitCode, 0) << "seed " << seed;
            EXPECT_TRUE(console.contains("for corrective action.  Thank you.")) << console.dump();
            EXPECT_EQ(readDatabase(dir, "DAT").names, input.names);
            EXPECT_FALSE(dir.exists("NAME2.NEW"));
            continue;
        }
        EXPECT_EQ(result.exitCode, 0) << "seed " << seed << "\n" << console.dump();
        EXPECT_TRUE(console.contains("ZORBIK has finished.")) << "seed " << seed;
        std::vector<std::string> problems = checkRewrite(dir, input, model);
        ASSERT_TRUE(problems.empty()) << "seed " << seed << "\n" << joined(problems);
    }
}

}  // namespace
}  // namespace vc::test
