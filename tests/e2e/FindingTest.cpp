// The real program in tmux on a copy of the sample database: letters typed in the name list
// find a name on a later page with the search text in its box, Esc clears it and stays, F3
// shows the similar names, Enter there merges a case twin, typed letters show their box and
// Esc clears it, and Esc goes back; Alt-F5 then leaves the database as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/e2e/PaneImage.h"
#include "tests/e2e/TmuxSession.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";
const char* const kDataFiles[] = {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"};

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cell of the name list in the highlight colours, "" when none is.
std::string highlightedCell(const PaneImage& pane) {
    for (int row = 1; row <= 20; ++row)
        for (int column = 1; column <= 61; column += 20)
            if (pane.at(row, column).bg == 1) return pane.textAt(row, column, 19);
    return "";
}

TEST(Finding, TypeAheadAndTheSimilarNamesInARealTerminal) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
    TmuxSession session(80, 25,
                        "'" VELLUMCRAFT_BINARY "' data 2> err; echo $? > rc; exec sleep 600");
    const fs::path data = session.files().path() / "data";
    fs::create_directories(data);
    for (const char* name : kDataFiles) fs::copy_file(kSample / name, data / name);

    ASSERT_TRUE(session.waitForText("Push the F1 key")) << session.capture();
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitForText("Rules to follow in capitalizing")) << session.capture();
    session.sendKeys({"0"});
    ASSERT_TRUE(session.waitForText("to high light names,")) << session.capture();

    // William is on the third page.
    session.sendKeys({"w", "I", "l"});
    auto found = session.waitFor(
        [](const std::string& captured) { return highlightedCell(PaneImage(captured)).rfind("William ", 0) == 0; }, true);
    ASSERT_TRUE(found) << session.capture();
    EXPECT_NE(found->find("Find: wIl"), std::string::npos) << *found;

    session.sendKeys({"Escape"});
    auto cleared = session.waitFor(
        [](const std::string& captured) { return captured.find("Find:") == std::string::npos; }, true);
    ASSERT_TRUE(cleared) << session.capture();
    PaneImage pane(*cleared);
    EXPECT_EQ(highlightedCell(pane).rfind("William ", 0), 0u) << "Esc stays in the name list, on the name";
    EXPECT_EQ(pane.textAt(23, 1, 78),
              "<Esc> to proceed, <Ctrl-F10> to delete the name, <Alt-F5> to quit the program,");

    session.sendKeys({"F3"});
    auto similar = session.waitForText("Similar names.", true);
    ASSERT_TRUE(similar) << session.capture();
    EXPECT_EQ(PaneImage(*similar).textAt(1, 1, 14), "    1  Ashdown");
    session.sendKeys({"Down", "Enter"});
    ASSERT_TRUE(session.waitForText("merged into Ashdown")) << session.capture();
    // Typed letters there find a leader with the same box; Esc clears it and stays.
    session.sendKeys({"e", "l", "l"});
    ASSERT_TRUE(session.waitForText("Find: ell")) << session.capture();
    session.sendKeys({"Escape"});
    auto stays = session.waitFor(
        [](const std::string& captured) { return captured.find("Find:") == std::string::npos; }, true);
    ASSERT_TRUE(stays) << session.capture();
    EXPECT_EQ(PaneImage(*stays).textAt(23, 1, 30), "<Del> not the same, <F6> merge");
    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText("to high light names,")) << session.capture();

    session.sendKeys({"M-F5"});
    auto rc = session.waitForFile("rc");
    ASSERT_TRUE(rc) << session.capture();
    EXPECT_EQ(*rc, "0\n");
    EXPECT_EQ(session.files().readText("err"), "");
    for (const char* name : kDataFiles)
        EXPECT_EQ(session.files().read(std::string("data/") + name), readBytes(kSample / name)) << name;
    EXPECT_FALSE(fs::exists(data / "CHANGES.LST"));
}

}  // namespace
}  // namespace vc::test
