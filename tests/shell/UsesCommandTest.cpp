// --uses: the rows of a name on the small fixture (in-process and through the real program,
// byte for byte the same), a name nothing uses, the numbers refused, nothing written; and on
// random databases every name's rows add up to the count --list gives it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <random>

#include "platform/PosixFileSystem.h"
#include "shell/ListCommand.h"
#include "shell/UsesCommand.h"
#include "tests/support/RandomDatabase.h"
#include "tests/support/ToolTestSupport.h"
#include "tests/support/UsesFixture.h"

namespace vc::test {
namespace {

ToolRun uses(const std::string& number, const std::string& directory) {
    PosixFileSystem fs;
    std::ostringstream out, err;
    ToolRun run;
    run.exitCode = runUsesCommand(fs, number, directory, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The real program: its standard output and exit code; standard error goes to err.
ToolRun usesThroughTheProgram(const std::string& number, const TempDir& dir) {
    const TempDir errDir;  // beside the data directory, which must stay as it was
    const std::string errFile = errDir.file("err.txt");
    const std::string command = std::string("'") + VELLUMCRAFT_BINARY + "' --uses '" + number + "' '" + dir.dir() +
                                "' 2>'" + errFile + "' </dev/null";
    ToolRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::FILE* in = std::fopen(errFile.c_str(), "r")) {
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, in)) run.err.append(buffer, n);
        std::fclose(in);
    }
    return run;
}

TEST(UsesCommand, EveryReferenceOfANameInRecordOrderWithTheIndividualsNames) {
    TempDir dir;
    UsesFixture fixture;
    fixture.write(dir);
    const Snapshot before = snapshot(dir);
    struct Case {
        const char* number;
        std::vector<std::string> lines;
    } cases[] = {
        // Boston: the names as the file holds them (SMITH, JONES), -1 and 8 left out; the
        // marriage's lines end in a tab.
        {"3",
         {"kind\trecord\tfield\tname", "Individual\t1\tbirth place 1\tSMITH John", "Individual\t1\tdeath place 1\tSMITH John",
          "Individual\t1\tbaptism temple\tSMITH John", "Individual\t3\tchristening place 1\tSMITH Mary",
          "Individual\t5\tbirth place 1\tJONES Mary", "Marriage\t1\tmarriage place 1\t",
          "Marriage\t1\tsealing to spouse temple\t"}},
        {"1",
         {"kind\trecord\tfield\tname", "Individual\t1\tsurname\tSMITH John", "Individual\t3\tsurname\tSMITH Mary",
          "Individual\t3\tsealing to parents temple\tSMITH Mary", "Individual\t4\tbirth place 4\tJones John"}},
        // Used only by a deleted individual, a deleted marriage and records beyond the counts.
        {"7", {"kind\trecord\tfield\tname"}},
        {"0007", {"kind\trecord\tfield\tname"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ToolRun run = uses(c.number, dir.dir());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(linesOf(run.out), c.lines);
        EXPECT_EQ(static_cast<int>(c.lines.size()) - 1, fixture.usesOf(std::stoi(c.number)));
        const ToolRun program = usesThroughTheProgram(c.number, dir);
        EXPECT_EQ(program.exitCode, 0) << program.err;
        EXPECT_EQ(program.out, run.out);
    }
    EXPECT_EQ(snapshot(dir), before);
}

TEST(UsesCommand, ANumberThatNamesNoNameIsRefused) {
    TempDir dir;
    UsesFixture().write(dir);
    const Snapshot before = snapshot(dir);
    for (const char* number : {"0", "8", "99999999999", "65539"}) {
        SCOPED_TRACE(number);
        const ToolRun run = uses(number, dir.dir());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("vellumcraft: ") + number + " is not a name number of NAME2.DAT, which holds names 1 to 7\n");
    }
    // Through the program: what is not a number is refused before the directory is looked at.
    const std::pair<const char*, const char*> refusals[] = {
        {"abc", "option '--uses' needs a name number, not 'abc'"},
        {"", "option '--uses' needs a name number, not ''"},
        {"-3", "unknown option '-3'"},
        {"8", "8 is not a name number of NAME2.DAT"},
    };
    for (const auto& [number, why] : refusals) {
        SCOPED_TRACE(number);
        const ToolRun run = usesThroughTheProgram(number, dir);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
    }
    EXPECT_EQ(snapshot(dir), before);
    TempDir empty;
    EXPECT_EQ(uses("1", empty.dir()).exitCode, 2);
    EXPECT_NE(uses("1", empty.dir()).err.find("holds no NAME2.DAT"), std::string::npos);
}

TEST(UsesCommand, TheRowsOfEveryNameAddUpToItsCountInTheList) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed * 7919);
        TempDir dir;
        writeRandomDatabase(dir, random, RandomDatabaseOptions{});
        const ToolRun list = runTool(runListCommand, dir.dir());
        ASSERT_EQ(list.exitCode, 0) << list.err;
        const std::vector<std::string> lines = linesOf(list.out);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string number = lines[i].substr(0, lines[i].find('\t'));
            const std::string count = lines[i].substr(number.size() + 1, lines[i].find('\t', number.size() + 1) - number.size() - 1);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", name " + number);
            const ToolRun run = uses(number, dir.dir());
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(std::to_string(linesOf(run.out).size() - 1), count);
        }
    }
}

}  // namespace
}  // namespace vc::test
