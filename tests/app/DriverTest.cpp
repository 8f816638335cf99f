// Whole-program tests of start-up: the warning screen and its exits.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "platform/PosixFileSystem.h"
#include "platform/KeyCodes.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

// Runs the whole program once per key on a fresh database, with that key as the entire script,
// then checks the exit code, the text and colours left on the screen, and that the directory
// listing is unchanged.
TEST(Driver, AnyKeyButF1OnTheWarningScreenEndsWithCodeZero) {
    for (int key : {keys::Esc, keys::Enter, int('x'), keys::F5}) {
        TempDir dir;
        writeDatabase(dir, {"Name", "SMITH"}, {}, {});
        auto before = dir.listing();
        VirtualConsole console;
        console.key(key);
        PosixFileSystem fs;
        ProgramResult result = runProgramInProcess(console, fs, dir.dir());
        EXPECT_EQ(result.exitCode, 0) << key;
        // The script holds a single key, so this shows the program ended on it without asking for
        // another.
        EXPECT_FALSE(result.scriptRanDry);
        EXPECT_EQ(console.textAt(2, 11, 57), "Vellumcraft for Personal Ancestral File (tm), Version 6.3");
        EXPECT_EQ(console.textAt(20, 14, 52), "Push the F1 key to continue, any other key to abort.");
        EXPECT_EQ(console.at(5, 10).fg, 30);
        EXPECT_EQ(console.at(5, 10).bg, 4);
        EXPECT_EQ(console.at(11, 5).fg, 14);
        EXPECT_EQ(dir.listing(), before) << "no file may be touched";
    }
}

// The last screen of a file failure: the report broken between words to the 80 columns, no
// word lost, and a path longer than a line kept whole on a line of its own.
TEST(FailureLines, FitTheScreenAndKeepEveryWord) {
    const std::string path = "/srv/" + std::string(90, 'p') + "/NAME2.OLD";
    const std::string report = "rename of NAME2.DAT to NAME2.OLD failed in /srv/family/paf/with/a/long/name: "
                               "Input/output error, and " + path + " more";
    const std::vector<std::string> lines = failureLines(report);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Vellumcraft stopped, because a file operation failed:");
    std::string words;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find(path) == std::string::npos) {
            EXPECT_LE(lines[i].size(), 80u) << lines[i];
        }
        if (lines[i].empty()) break;
        words += (words.empty() ? "" : " ") + lines[i].substr(lines[i].find_first_not_of(' '));
    }
    EXPECT_EQ(words, report);
    EXPECT_NE(lines.back().find("finishes"), std::string::npos) << "where the database stands";
}

}  // namespace
}  // namespace vc::test
