// The real program in tmux killed with SIGKILL at a chosen rename of the rotation that puts
// the new database in place (a preloaded library does the killing), then started again on
// the same directory: it must say it finished the rotation and leave the database an
// uninterrupted run makes, with the previous files kept as the .OLD files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/TmuxSession.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";
const char* const kBases[] = {"NAME2", "INDIV2", "MARR2"};  // in the order they are rotated
const char* const kRecordName = "ROTATION.LST";
const char* const kBrowserHelp = "to high light names,";
const char* const kReportLine = "ZORBIK has finished.  Check the results with FRCHK";
const char* const kRecoveryFirstLine = "An earlier run of Vellumcraft was interrupted while it put the new database in";

using FileBytes = std::vector<char>;

FileBytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot read " << path;
    return FileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether two files hold the same bytes; if not, their sizes and the first offset that differs.
::testing::AssertionResult sameBytes(const fs::path& actual, const fs::path& expected) {
    const FileBytes a = readBytes(actual), b = readBytes(expected);
    if (a == b) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return ::testing::AssertionFailure() << actual.filename() << " (" << a.size() << " bytes) differs from "
                                         << expected << " (" << b.size() << " bytes) from offset " << at;
}

std::set<std::string> listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

fs::path copySample(const TmuxSession& session) {
    const fs::path dir = session.files().path() / "data";
    fs::create_directories(dir);
    for (const std::string base : kBases) fs::copy_file(kSample / (base + ".DAT"), dir / (base + ".DAT"));
    return dir;
}

// The program on the directory "data", run by sh in the pane with the given variables; its
// exit code (137 after a SIGKILL) and standard error go to files, and the shell then waits.
std::string programCommand(const std::string& environment) {
    return environment + " " + shellQuote(VELLUMCRAFT_BINARY) + " data 2> err; echo $? > rc; exec sleep 600";
}

// The kill at the n-th rename. An address-sanitized program refuses to start when another
// library is preloaded before its runtime, unless told not to check.
std::string killedCommand(int n) {
    return programCommand("VC_TEST_KILL_AT_RENAME=" + std::to_string(n) +
                          " LD_PRELOAD=" + shellQuote(VELLUMCRAFT_KILL_AT_RENAME_LIBRARY) +
                          " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"");
}

// The rotation renames base k (0 for NAME2) .DAT to .OLD as rename 2k+1 and .NEW to .DAT as
// rename 2k+2. Killed before rename n, a base is done, half done or untouched.
enum class BaseState { Done, OldOnly, Untouched };

BaseState stateAfterKill(int base, int n) {
    if (2 * base + 2 < n) return BaseState::Done;
    if (2 * base + 1 < n) return BaseState::OldOnly;
    return BaseState::Untouched;
}

std::set<std::string> filesAfterKill(int n) {
    std::set<std::string> names = {kRecordName};
    for (int k = 0; k < 3; ++k) {
        const std::string base = kBases[k];
        switch (stateAfterKill(k, n)) {
            case BaseState::Done: names.insert({base + ".DAT", base + ".OLD"}); break;
            case BaseState::OldOnly: names.insert({base + ".OLD", base + ".NEW"}); break;
            case BaseState::Untouched: names.insert({base + ".DAT", base + ".NEW"}); break;
        }
    }
    return names;
}

// With the change log: the section of the finished rewrite, or the line of the recovery.
const std::set<std::string> kRotatedFiles = {"INDIV2.DAT", "INDIV2.OLD", "MARR2.DAT", "MARR2.OLD",
                                             "NAME2.DAT",  "NAME2.OLD",  "ZORBIK.LOG"};

class InterruptedRotationTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
    }

    // From the warning screen through the rules menu (Esc proceeds) to the name browser.
    static bool reachBrowser(TmuxSession& session) {
        if (!session.waitForText("Push the F1 key to continue")) return false;
        session.sendKeys({"F1"});
        if (!session.waitForText(" Rules to follow in capitalizing ")) return false;
        session.sendKeys({"Escape"});
        return session.waitForText(kBrowserHelp).has_value();
    }

    static std::string exitCode(TmuxSession& session) {
        auto rc = session.waitForFile("rc");
        EXPECT_TRUE(rc.has_value()) << "the program did not end\n" << session.capture();
        return rc.value_or("none");
    }
};

TEST_P(InterruptedRotationTest, TheNextStartFinishesTheRotationAndTheDatabaseIsWhole) {
    const int n = GetParam();

    // What an uninterrupted run with no change makes of the sample.
    TmuxSession reference(80, 25, programCommand(""));
    const fs::path referenceData = copySample(reference);
    ASSERT_TRUE(reachBrowser(reference)) << reference.capture();
    reference.sendKeys({"Escape"});
    ASSERT_TRUE(reference.waitForText(kReportLine)) << reference.capture();
    ASSERT_EQ(exitCode(reference), "0\n");
    ASSERT_EQ(listing(referenceData), kRotatedFiles);

    // The same keys, the program killed just before the n-th rename. The terminal stays as
    // the kill left it; the session only keeps its directory until the next start takes it.
    TmuxSession killed(80, 25, killedCommand(n));
    const fs::path data = copySample(killed);
    ASSERT_TRUE(reachBrowser(killed)) << killed.capture();
    killed.sendKeys({"Escape"});
    ASSERT_EQ(exitCode(killed), "137\n") << "not ended by SIGKILL\n" << killed.capture();
    ASSERT_EQ(listing(data), filesAfterKill(n));
    for (int k = 0; k < 3; ++k) {
        const std::string base = kBases[k];
        if (stateAfterKill(k, n) == BaseState::Done) continue;
        EXPECT_TRUE(sameBytes(data / (base + ".NEW"), referenceData / (base + ".DAT")));
    }

    // The next start, without the library: after F1 and before the rules menu, the report
    // of the finished rotation, one line for each file.
    TmuxSession restarted(80, 25, "mv " + shellQuote(data.string()) + " data && " + programCommand(""));
    ASSERT_TRUE(restarted.waitForText("Push the F1 key to continue")) << restarted.capture();
    restarted.sendKeys({"F1"});
    auto recovery = restarted.waitForText("Hit any key to continue.");
    ASSERT_TRUE(recovery.has_value()) << restarted.capture();
    EXPECT_EQ(recovery->rfind(kRecoveryFirstLine, 0), 0u) << *recovery;
    for (int k = 0; k < 3; ++k) {
        const std::string base = kBases[k];
        const std::string line = stateAfterKill(k, n) == BaseState::Done
                                     ? "  " + base + ".DAT was already the new file."
                                     : "  " + base + ".NEW became " + base + ".DAT; the previous one is " + base +
                                           ".OLD.";
        EXPECT_NE(recovery->find(line + "\n"), std::string::npos) << line << "\n" << *recovery;
    }
    restarted.sendKeys({"Enter"});
    ASSERT_TRUE(restarted.waitForText(" Rules to follow in capitalizing ")) << restarted.capture();
    restarted.sendKeys({"Escape"});
    ASSERT_TRUE(restarted.waitForText(kBrowserHelp)) << restarted.capture();
    // Alt-F5 quits without touching the files: what is checked is what the recovery left.
    restarted.sendKeys({"M-F5"});
    EXPECT_EQ(exitCode(restarted), "0\n") << restarted.capture();
    EXPECT_EQ(restarted.files().readText("err"), "");

    const fs::path recovered = restarted.files().path() / "data";
    EXPECT_EQ(listing(recovered), kRotatedFiles);
    for (const std::string base : kBases) {
        EXPECT_TRUE(sameBytes(recovered / (base + ".OLD"), kSample / (base + ".DAT")));
        EXPECT_TRUE(sameBytes(recovered / (base + ".DAT"), referenceData / (base + ".DAT")));
    }
}

// Before the first rename; NAME2.DAT gone and NAME2.NEW not yet in its place; the same for
// INDIV2; before the last rename, MARR2.DAT gone.
INSTANTIATE_TEST_SUITE_P(KilledAtRename, InterruptedRotationTest, ::testing::Values(1, 2, 4, 6),
                         [](const ::testing::TestParamInfo<int>& rename) {
                             return "Rename" + std::to_string(rename.param);
                         });

}  // namespace
}  // namespace vc::test
