// A merge made on the similar-names screen, inside the whole program and through the rewrite,
// gives the very files that the same replacement typed in the change dialog gives: a plain
// misspelling, and a case twin, which the dialog merges only through a text of its own.
#include <gtest/gtest.h>

#include <map>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/PafDatabase.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names 1 Name, 2 Smith, 3 third, 4 Jones, 5 Hartwell, 6 HARTWELL, which the recasing makes a
// second Hartwell. Smith twice, third once, Jones once, Hartwell three times, HARTWELL once;
// Jones and one Hartwell are the marriage's place.
void writeFamilyWith(const TempDir& dir, const std::string& third) {
    IndividualSpec john;
    john.refs = {{2, 2}, {4, 5}};
    IndividualSpec mary;
    mary.refs = {{2, 3}, {4, 6}};
    IndividualSpec pete;
    pete.refs = {{2, 2}, {4, 5}};
    MarriageSpec marriage;
    marriage.refs = {{10, 4}, {12, 5}};
    writeDatabase(dir, {"Name", "Smith", third, "Jones", "Hartwell", "HARTWELL"}, {john, mary, pete}, {marriage});
}

// The family with Smyth third: a look-alike of Smith.
void writeFamily(const TempDir& dir) { writeFamilyWith(dir, "Smyth"); }

// Runs the program with the warning and the rules passed, then keys, then Esc out of the
// name list and the review.
ProgramResult runWith(const TempDir& dir, const std::vector<int>& keys, const std::string& typedText = "",
                      const std::vector<int>& after = {}) {
    VirtualConsole console;
    console.keys({keys::F1, keys::Esc});
    for (int key : keys) console.key(key);
    if (!typedText.empty()) console.text(typedText);
    for (int key : after) console.key(key);
    console.keys({keys::Esc, keys::Esc});
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_TRUE(console.scriptDone());
    EXPECT_TRUE(console.contains("ZORBIK has finished.")) << console.dump();
    return result;
}

// The family with "Smith." third: two same names, each in a group of its own.
void writeTwoTwins(const TempDir& dir) { writeFamilyWith(dir, "Smith."); }

// The cell (as Down presses from the first) of the Hartwell used once, found on the screen.
int downsToTheLesserTwin(void (*write)(const TempDir&) = writeFamily) {
    TempDir dir;
    write(dir);
    VirtualConsole console;
    int downs = -1;
    console.keys({keys::F1, keys::Esc}).check([&] {
        for (int row = 1; row <= 6; ++row)
            if (console.textAt(row, 1, 19) == "Hartwell          1") downs = row - 1;
    });
    console.key(keys::AltF5);
    PosixFileSystem fs;
    runProgramInProcess(console, fs, dir.dir());
    return downs;
}

TEST(SimilarMergeProgram, GivesTheBytesOfTheSameReplacementInTheDialog) {
    const int twin = downsToTheLesserTwin();
    ASSERT_GE(twin, 0);
    std::vector<int> toTheTwin(static_cast<std::size_t>(twin), keys::Down);
    toTheTwin.push_back(keys::Enter);
    // Rows of the similar names: 1 Hartwell (3), 2 Hartwell (1), 3 Smith, 4 Smyth.
    // Cells of the name list: 1 and 2 Hartwell, 3 Jones, 4 Name, 5 Smith, 6 Smyth.
    struct Case {
        const char* what;
        std::vector<int> similarKeys;
        std::vector<int> dialogKeys;
        std::string typed;
        std::vector<int> dialogAfter;
    } cases[] = {
        {"Smyth into Smith", {keys::F3, keys::Down, keys::Down, keys::Down, keys::Enter, keys::F1, keys::Esc},
         {keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Enter}, "Smith", {keys::Enter}},
        {"the case twin, by way of a text of its own in the dialog",
         {keys::F3, keys::Down, keys::Enter, keys::Esc}, toTheTwin, "Hartwellx",
         std::vector<int>{keys::Enter, keys::Enter, 'H', 'a', 'r', 't', 'w', 'e', 'l', 'l', keys::Enter}},
    };
    for (const Case& c : cases) {
        TempDir fromSimilar, fromDialog;
        writeFamily(fromSimilar);
        writeFamily(fromDialog);
        ProgramResult similar = runWith(fromSimilar, c.similarKeys);
        ProgramResult dialog = runWith(fromDialog, c.dialogKeys, c.typed, c.dialogAfter);
        EXPECT_EQ(similar.exitCode, 0) << c.what;
        EXPECT_EQ(dialog.exitCode, 0) << c.what;
        EXPECT_TRUE(similar.fileError.empty()) << similar.fileError;
        const auto files = fromSimilar.filesBesideTheLog();
        EXPECT_EQ(files, fromDialog.filesBesideTheLog()) << c.what;
        EXPECT_NE(files.at("NAME2.DAT"), files.at("NAME2.OLD")) << c.what << ": the merge reached the rewrite";
        EXPECT_EQ(namesOf(files.at("NAME2.DAT")).size() + 1, namesOf(files.at("NAME2.OLD")).size())
            << c.what << ": one name fewer";
    }
}

// F6 merges every same name at once: the files are those of the same merges made one by one
// in the change dialog.
TEST(SimilarMergeProgram, EverySameNameAtOnceGivesTheBytesOfTheMergesOneByOne) {
    const int twin = downsToTheLesserTwin(writeTwoTwins);
    ASSERT_GE(twin, 0);
    ASSERT_LE(twin, 5);
    // Cells of the name list: 1 and 2 Hartwell, 3 Jones, 4 Name, 5 Smith, 6 "Smith.".
    std::vector<int> after = {keys::Enter};
    after.insert(after.end(), static_cast<std::size_t>(5 - twin), keys::Up);
    for (const char* text : {"Hartwellx", "Hartwell"}) {
        after.push_back(keys::Enter);
        for (const char* c = text; *c; ++c) after.push_back(*c);
        after.push_back(keys::Enter);
    }
    TempDir fromSimilar, fromDialog;
    writeTwoTwins(fromSimilar);
    writeTwoTwins(fromDialog);
    ProgramResult similar = runWith(fromSimilar, {keys::F3, keys::F6, keys::F1, keys::Esc});
    ProgramResult dialog = runWith(fromDialog, std::vector<int>(5, keys::Down) + std::vector<int>{keys::Enter}, "Smith", after);
    EXPECT_EQ(similar.exitCode, 0);
    EXPECT_EQ(dialog.exitCode, 0);
    const auto files = fromSimilar.filesBesideTheLog();
    EXPECT_EQ(files, fromDialog.filesBesideTheLog());
    EXPECT_EQ(namesOf(files.at("NAME2.DAT")).size() + 2, namesOf(files.at("NAME2.OLD")).size()) << "two names fewer";
}

}  // namespace
}  // namespace vc::test
