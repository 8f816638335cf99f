// The rules of --apply: with the same rules switched on in the rules menu and the same change
// made in the name list, the program gives the same files byte for byte; and through the real
// binary, --list piped into --apply - is no change.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "shell/CommandLine.h"
#include "tests/shell/ApplyTestSupport.h"

namespace vc::test {
namespace {

// Names 1 Name, 2 MCDONALD, 3 MACKAY, 4 smith, 5 Jones: every name but Name used once.
void writeRulesFamily(const TempDir& dir) {
    IndividualSpec one;
    one.refs = {{0, 2}, {2, 3}, {4, 4}, {6, 5}};
    writeDatabase(dir, {"Name", "MCDONALD", "MACKAY", "smith", "Jones"}, {one}, {});
}

TEST(ApplyRules, TheRulesOptionRecasesEveryNameAsTheRulesMenuDoes) {
    const struct {
        const char* option;
        std::vector<int> menuKeys;  // toggles in the rules menu
    } cases[] = {
        {"none", {}},
        {"first", {'1'}},
        {"mc,mac", {'2', '3'}},
        {"1,2,3", {'1', '2', '3'}},
    };
    for (const auto& c : cases) {
        TempDir fromScript, fromProgram;
        writeRulesFamily(fromScript);
        writeRulesFamily(fromProgram);
        const Command command = parseCommandLine({"--rules", c.option, "--apply", "-", fromScript.dir()});
        ASSERT_EQ(command.kind, CommandKind::Apply) << command.refusal;
        // Jones respelled Jonas: a change, so that the script rewrites the database.
        std::istringstream in("5\t1\tJonas\n");
        std::ostringstream out, err;
        PosixFileSystem fs;
        ASSERT_EQ(runApplyCommand(fs, command.apply, in, out, err), 0) << c.option << err.str();

        // In the name list Jones is the first cell whatever the rules: Jones, Mackay (or MacKay),
        // Mcdonald (or McDonald), Name, smith (or Smith).
        VirtualConsole console;
        console.key(keys::F1);
        for (int key : c.menuKeys) console.key(key);
        console.key(keys::Esc);
        console.key(keys::Enter).text("Jonas").key(keys::Enter).key(keys::Esc);
        const ProgramResult program = runProgramInProcess(console, fs, fromProgram.dir());
        ASSERT_EQ(program.exitCode, 0) << c.option << program.fileError << console.dump();
        ASSERT_TRUE(console.scriptDone()) << c.option;
        EXPECT_EQ(fromScript.filesBesideTheLog(), fromProgram.filesBesideTheLog()) << c.option;
        EXPECT_NE(fromScript.readText("ZORBIK.LOG").find(std::string("rules\t") + (c.menuKeys.empty() || c.menuKeys[0] != '1'
                                                                                      ? "First letter case remains as is"
                                                                                      : "First letter ALWAYS capitialized")),
                  std::string::npos)
            << c.option;
    }
}

std::string outputOf(const std::string& command, int& status) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string text;
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    status = ::pclose(pipe);
    return text;
}

TEST(ApplyRules, ThroughTheProgramAListingPipedBackIsNoChange) {
    TempDir dir;
    const std::filesystem::path sample = std::filesystem::path(VELLUMCRAFT_SOURCE_DIR) / "examples/sample";
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"})
        std::filesystem::copy_file(sample / name, dir.path() / name);
    const Snapshot before = snapshot(dir);
    const std::string program = "'" VELLUMCRAFT_BINARY "'";
    const std::string folder = "'" + dir.path().string() + "'";
    for (const char* locale : {"C.UTF-8", "C"}) {
        int status = -1;
        const std::string out = outputOf("LC_ALL=" + std::string(locale) + " " + program + " --list " + folder + " | LC_ALL=" +
                                             locale + " " + program + " --apply - " + folder + " 2>&1",
                                         status);
        EXPECT_EQ(status, 0) << locale << out;
        EXPECT_EQ(out, "No line of standard input changes a name: nothing was rewritten.\n") << locale;
        EXPECT_EQ(snapshot(dir), before) << locale;
    }
    // A refused line through the binary: exit 1 and the line named.
    int status = -1;
    const std::string out = outputOf("printf '1\\t0\\tNombre\\n' | " + program + " --apply - " + folder + " 2>&1", status);
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find("vellumcraft: standard input line 1: Name is a special case"), std::string::npos) << out;
    EXPECT_EQ(snapshot(dir), before);
}

}  // namespace
}  // namespace vc::test
