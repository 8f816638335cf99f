// The browser's type-ahead on a small table and on pages of numbered names: the first match
// in table order with the letters folded, the refused character and its beep, Backspace, Esc
// that only clears the search, and the keys that end it and then act as always.
#include <gtest/gtest.h>

#include "editing/NameBrowser.h"
#include "platform/KeyCodes.h"
#include "tests/editing/ListScreenRig.h"

namespace vc::test {
namespace {

// In table order, as the alphabetising leaves it (the type-ahead does not sort).
const std::vector<std::pair<std::string, std::int32_t>> kSmallTable = {
    {"Aaron", 1},   {"Hart", 2},     {"HARTWEL", 3}, {"Hartwell", 4}, {"hartwell", 5},
    {"Hass", 6},    {"Mac Donald", 7}, {"MacDonald", 8}, {"Name", 0},  {"St John", 9},
    {"St-John", 10}, {"Zimmer", 11},
};

// One scripted session and the state it must end in. The keys are played in order on a new
// browser, and beeps is the total over the whole script, not just for the last key.
struct SearchCase {
    const char* what;
    std::vector<int> keys;
    std::string highlight;  // "row,column" afterwards
    std::string box;        // the text in the box, or "" when no box is shown
    int beeps;
};

// Gives one key code per character, so ordinary text can be mixed with the special codes from
// KeyCodes.h in one script.
std::vector<int> typed(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

// Joins key lists so that a case reads in the order of typing. The left list is taken by value and
// returned, so several can be chained in one expression.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const int BS = keys::Backspace;

TEST(TypeAhead, FindsTheFirstNameThatBeginsWithTheText) {
    // A name's row is its place in kSmallTable, counted from 1. For "hasx" the x is refused with
    // one beep and the text stays "has"; Backspace then removes the s, and the first match for
    // "ha" is Hart on row 2, not Hass on row 6. "Hartwell" with eight blanks still finds row 4, so
    // blanks typed after the end of a name match up to sixteen characters.
    const SearchCase cases[] = {
        {"one letter", typed("h"), "2,1", "Find: h", 0},
        {"letters folded", typed("HARTW"), "3,1", "Find: HARTW", 0},
        {"the first of two case twins", typed("hartwell"), "4,1", "Find: hartwell", 0},
        {"a blank in the text", typed("mac "), "7,1", "Find: mac ", 0},
        {"the hyphen is a character like any", typed("st-"), "11,1", "Find: st-", 0},
        {"the last name", typed("zi"), "12,1", "Find: zi", 0},
        {"no name begins with it", typed("hartx"), "2,1", "Find: hart", 1},
        {"refused twice, the text stays", typed("hartxy"), "2,1", "Find: hart", 2},
        {"refused at the first letter: no search", typed("q"), "1,1", "", 1},
        {"seventeen characters never match", typed("Hartwell        x"), "4,1", "Find: Hartwell        ", 1},
        {"Backspace: the first match of the shorter text", typed("hartw") + std::vector<int>{BS}, "2,1",
         "Find: hart", 0},
        {"Backspace after a refusal", typed("hasx") + std::vector<int>{BS}, "2,1", "Find: ha", 1},
        {"Backspace to nothing: back where the search began",
         std::vector<int>{keys::Down, keys::Down} + typed("st") + std::vector<int>{BS, BS}, "3,1", "", 0},
        {"Backspace without a search does nothing", std::vector<int>{keys::Down, BS}, "2,1", "", 0},
        {"Esc clears the search and stays", typed("mac") + std::vector<int>{keys::Esc}, "7,1", "", 0},
        {"an arrow ends the search and moves", typed("hass") + std::vector<int>{keys::Down}, "7,1", "", 0},
        {"a new search after Esc starts from the top", typed("st") + std::vector<int>{keys::Esc} + typed("h"), "2,1",
         "Find: h", 0},
    };
    for (const SearchCase& c : cases) {
        // Each case has its own rig, so no highlight, search text or beep count carries over from
        // the case before.
        ListScreenRig fresh;
        fresh.makeTable(kSmallTable);
        for (int key : c.keys) fresh.console.key(key);
        // The check is queued behind the keys and takes place inside run(), when the script
        // reaches it. Its captures are references, so c and fresh must live until run() returns.
        fresh.console.check([&] {
            EXPECT_EQ(fresh.cellHighlight(), c.highlight) << c.what;
            EXPECT_EQ(fresh.console.beeps(), c.beeps) << c.what;
            if (c.box.empty()) {
                EXPECT_FALSE(fresh.console.contains("Find:")) << c.what;
            } else {
                // The text area is 22 columns wide: "Find: " takes 6 and the longest search text
                // 16. Padding the expected text to the full width also catches characters left
                // behind by Backspace.
                EXPECT_EQ(fresh.console.textAt(23, 30, 22), (c.box + std::string(22, ' ')).substr(0, 22)) << c.what;
                // These two cells are opposite corners of the box around row 23. The cast is
                // needed because a plain char may be signed, and codes above 127 would then
                // compare as negative numbers.
                EXPECT_EQ(static_cast<unsigned char>(fresh.console.at(22, 28).ch), 218) << c.what;
                EXPECT_EQ(static_cast<unsigned char>(fresh.console.at(24, 53).ch), 217) << c.what;
            }
        });
        // The number of Esc keys must fit the state: one leaves the browser when no search is
        // open, two are needed when the box is still shown. A surplus key would stay in the script
        // and fail the scriptDone() check.
        fresh.console.key(keys::Esc);
        if (!c.box.empty()) fresh.console.key(keys::Esc);  // the first Esc only clears the search
        EXPECT_EQ(fresh.run(ListScreenRig::browse), -1) << c.what;
        EXPECT_TRUE(fresh.console.scriptDone()) << c.what;
    }
}

TEST(TypeAhead, TurnsToThePageOfTheNameFound) {
    // A page holds 80 names in columns of 20 rows, and the columns start 20 cells apart. P0050 is
    // the 50th name on page 1-80: two full columns take 40, so it stands at row 10 of the third
    // column, "10,41". In the last case the search starts at the 82nd name, and emptying the text
    // returns to that page and row, not to the top.
    struct PageCase {
        std::vector<int> keys;
        std::string page, highlight;
    } cases[] = {
        {typed("p02"), "161-240", "20,21"},               // P0200
        {typed("p0249"), "241-250", "9,1"},
        {typed("p02") + std::vector<int>{BS}, "1-80", "1,1"},  // "p0": P0001
        {typed("p005"), "1-80", "10,41"},                 // on the page shown
        {std::vector<int>{keys::End} + typed("p"), "1-80", "1,1"},
        {std::vector<int>{keys::End} + typed("p0250"), "241-250", "10,1"},  // each character moves
        {std::vector<int>{keys::PageDown, keys::Down} + typed("p0") + std::vector<int>{BS, BS}, "81-160", "2,1"},
    };
    for (const PageCase& c : cases) {
        ListScreenRig fresh;
        fresh.makeNumberedTable(250);
        for (int key : c.keys) fresh.console.key(key);
        fresh.console.check([&] {
            EXPECT_EQ(fresh.pageShown(), c.page);
            EXPECT_EQ(fresh.cellHighlight(), c.highlight);
        });
        // The first Esc clears the search and the second leaves. The last case has emptied its
        // search already, so it leaves at the first.
        fresh.console.keys({keys::Esc, keys::Esc});
        EXPECT_EQ(fresh.run(ListScreenRig::browse), -1);
    }
}

TEST(TypeAhead, EscClearsTheBoxAndTheHelpLinesAreWholeAgain) {
    // This first session never searches; its help rows are the model for the second session.
    ListScreenRig plain;
    plain.makeTable(kSmallTable);
    std::vector<std::string> helpRows;
    plain.console.check([&] {
        for (int row = 21; row <= 25; ++row) helpRows.push_back(plain.console.rowText(row));
    });
    plain.console.key(keys::Esc);
    // The rows are collected only while run() plays the script, so a failed run must stop the test
    // before helpRows is indexed.
    ASSERT_EQ(plain.run(ListScreenRig::browse), -1);

    ListScreenRig fresh;
    fresh.makeTable(kSmallTable);
    fresh.console.text("hart").key(keys::Esc).check([&] {
        // The box covers rows 22 to 24, so the range takes in one row on either side of it. Both
        // text and colour are compared, since a cell can have its character back and still keep
        // the colour of the box.
        for (int row = 21; row <= 25; ++row) {
            EXPECT_EQ(fresh.console.rowText(row), helpRows[static_cast<std::size_t>(row - 21)]) << row;
            for (int column = 1; column <= 80; ++column) ASSERT_TRUE(fresh.isColour(row, column, 7, 1)) << row;
        }
    });
    fresh.console.key(keys::Esc);  // without a search, Esc leaves the browser
    EXPECT_EQ(fresh.run(ListScreenRig::browse), -1);
    EXPECT_TRUE(fresh.console.scriptDone());
}

TEST(TypeAhead, EnterOpensTheDialogOnTheNameFound) {
    ListScreenRig fresh;
    fresh.makeTable(kSmallTable);
    fresh.state.names.searchByName(static_cast<std::int32_t>(kSmallTable.size()));
    fresh.state.changes.open(fresh.state.run.fs, fresh.state.run.dataDirectory);
    // The d rules out "Mac Donald", which has a blank there, so the search moves on to row 8 and
    // Enter opens the dialog for that name.
    fresh.console.text("macd").key(keys::Enter).check([&] {
        EXPECT_TRUE(fresh.console.contains("Old Name: MacDonald")) << fresh.console.dump();
    });
    // With the dialog open these characters go into its entry field and not into a search.
    fresh.console.text("Mac Donald").key(keys::Enter).check([&] {
        EXPECT_EQ(fresh.cellHighlight(), "8,1");
        // After the new name is accepted the row keeps its old text and place, and its number 8 is
        // shown as -8.
        EXPECT_EQ(fresh.console.textAt(8, 1, 19), "MacDonald        -8");
        EXPECT_FALSE(fresh.console.contains("Find:"));
    });
    // One Esc is enough, because Enter has already ended the search.
    fresh.console.key(keys::Esc);
    EXPECT_EQ(fresh.run(ListScreenRig::browse), -1);
    EXPECT_EQ(fresh.state.changes.count(), 1);
}

}  // namespace
}  // namespace vc::test
