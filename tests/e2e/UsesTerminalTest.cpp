// The real program in tmux on a copy of the sample database: F4 as the terminal sends it opens
// who uses the highlighted name, its first page as many rows as the name's count allows, and
// Esc goes back to the name list on the same name.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/PaneImage.h"
#include "tests/e2e/TmuxSession.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";

TEST(UsesTerminal, F4OpensWhoUsesTheHighlightedName) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
    TmuxSession session(80, 25, "'" VELLUMCRAFT_BINARY "' data 2> err; echo $? > rc; exec sleep 600");
    const fs::path data = session.files().path() / "data";
    fs::create_directories(data);
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"}) fs::copy_file(kSample / name, data / name);

    ASSERT_TRUE(session.waitForText("Push the F1 key")) << session.capture();
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitForText("Rules to follow in capitalizing")) << session.capture();
    session.sendKeys({"0"});
    ASSERT_TRUE(session.waitForText("to high light names,")) << session.capture();
    session.sendKeys({"W", "i", "l", "l", "i", "a", "m"});
    ASSERT_TRUE(session.waitForText("Find: William")) << session.capture();

    session.sendKeys({"F4"});
    auto uses = session.waitForText("Who uses William: ", true);
    ASSERT_TRUE(uses) << session.capture();
    const PaneImage pane(*uses);
    const std::string line = pane.textAt(22, 1, 80);
    const int count = std::stoi(line.substr(std::string("Who uses William: ").size()));
    ASSERT_GT(count, 0) << line;
    for (int row = 1; row <= 20; ++row) {
        const std::string text = pane.textAt(row, 1, 11);
        EXPECT_EQ(text.rfind("Individual ", 0) == 0 || text.rfind("Marriage ", 0) == 0, row <= count) << row << ": " << text;
    }
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("to high light names,")) << session.capture();

    session.sendKeys({"M-F5"});
    auto rc = session.waitForFile("rc");
    ASSERT_TRUE(rc) << session.capture();
    EXPECT_EQ(*rc, "0\n");
    EXPECT_EQ(session.files().readText("err"), "");
}

}  // namespace
}  // namespace vc::test
