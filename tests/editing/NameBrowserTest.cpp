// The name browser on a table built in place: page turning by its arithmetic, the arrow
// rules on full and short pages, the cells and help lines with their colours, the page
// after the change dialog, and Alt-F5.
#include <gtest/gtest.h>

#include "core/ChangeList.h"
#include "editing/NameBrowser.h"
#include "platform/KeyCodes.h"
#include "tests/editing/ListScreenRig.h"
#include "tests/support/PafFixture.h"

namespace vc::test {
namespace {

using NameBrowserTest = ListScreenTest;

// Codes 24 to 27 are the up, down, right and left arrows in the PC character set. The result is
// seven characters, four arrows with a blank between neighbours, as the screen's row text holds
// them.
std::string arrowGlyphs() {
    std::string glyphs;
    glyphs += static_cast<char>(24);
    glyphs += ' ';
    glyphs += static_cast<char>(25);
    glyphs += ' ';
    glyphs += static_cast<char>(26);
    glyphs += ' ';
    glyphs += static_cast<char>(27);
    return glyphs;
}

// A row of 80 characters: blanks, the text, blanks.
std::string padded(int before, const std::string& text) {
    // The margin and the text together must not pass 80: the subtraction below is unsigned, so a
    // longer row would wrap to a huge count and throw. With a margin of 7 and a text of 61 the row
    // is 68 long and gets 12 blanks.
    std::string row = std::string(static_cast<std::size_t>(before), ' ') + text;
    return row + std::string(80 - row.size(), ' ');
}

// With 250 names PageDown adds 80 to the first name until that would pass the last: 1, 81, 161,
// 241, then it stays. End shows the last 80 names, from 250 - 79 = 171. PageUp from the short page
// at 241 counts back from that End page, not from 241, so it gives 171 - 80 = 91. With 161 names
// End gives 82, and PageUp from there goes to 1, although 82 - 80 is 2.
TEST(NameBrowser, TurnsPagesByItsArithmetic) {
    struct Case {
        int n;
        std::vector<int> keys;
        std::string page;
    } cases[] = {
        {250, {}, "1-80"},
        {250, {keys::PageDown}, "81-160"},
        {250, {keys::PageDown, keys::PageDown}, "161-240"},
        {250, {keys::PageDown, keys::PageDown, keys::PageDown}, "241-250"},
        {250, {keys::PageDown, keys::PageDown, keys::PageDown, keys::PageDown}, "241-250"},
        {250, {keys::PageDown, keys::PageDown, keys::PageDown, keys::PageUp}, "91-170"},
        {250, {keys::PageDown, keys::PageDown, keys::PageUp}, "81-160"},
        {250, {keys::End}, "171-250"},
        {250, {keys::End, keys::PageUp}, "91-170"},
        {250, {keys::End, keys::Home}, "1-80"},
        {250, {keys::PageUp}, "1-80"},
        {161, {keys::End}, "82-161"},
        {161, {keys::End, keys::PageUp}, "1-80"},
        {162, {keys::End, keys::PageUp}, "3-82"},
        {81, {keys::End}, "2-81"},
        {81, {keys::PageDown}, "81-81"},
        {81, {keys::PageDown, keys::PageUp}, "1-80"},
        {80, {keys::End}, "1-80"},
        {80, {keys::PageDown}, "1-80"},
        {5, {keys::End}, "1-5"},
        {1, {keys::End, keys::PageUp}, "1-1"},
    };
    for (const Case& c : cases) {
        ListScreenRig fresh;
        fresh.makeNumberedTable(c.n);
        for (int key : c.keys) fresh.console.key(key);
        // The check is queued with the keys and runs when the browser reaches it, so the objects
        // it captures by reference must live until the run below.
        fresh.console.check([&] {
            EXPECT_EQ(fresh.pageShown(), c.page) << "N = " << c.n;
            EXPECT_EQ(fresh.cellHighlight(), "1,1") << "N = " << c.n;
        });
        fresh.console.key(keys::Esc);
        EXPECT_EQ(fresh.run(ListScreenRig::browse), -1);
        // If the browser returned early, the queued checks would never run and their expectations
        // could not fail; a finished script rules that out.
        EXPECT_TRUE(fresh.console.scriptDone());
    }
}

// The highlight tells whether a page was drawn again, since drawing puts it back on the first
// cell. After Down, a PageDown that redrew the same 80 names would move it from 2,1 to 1,1.
TEST_F(NameBrowserTest, PageDownOnTheLastPageDoesNotRedraw) {
    makeNumberedTable(80);
    console.keys({keys::Down, keys::Right, keys::PageDown, keys::End}).check([&] {
        EXPECT_EQ(pageShown(), "1-80");
        EXPECT_EQ(cellHighlight(), "1,1") << "End shows the same page, highlight on the first cell";
    });
    console.keys({keys::Down, keys::PageDown}).check([&] { EXPECT_EQ(cellHighlight(), "2,1"); });
    console.key(keys::Esc);
    run(ListScreenRig::browse);
}

// The page is part of the expectation because an arrow moves within the page and must not turn it,
// even at its edges.
struct ArrowCase {
    int n;
    std::vector<int> setup;  // keys that bring the highlight to its start
    int key;
    std::string from;
    std::string to;
    std::string page;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages in place of a
// dump of the object's bytes. The stream goes back to decimal after the key code, or the number of
// keys would print in hexadecimal.
void PrintTo(const ArrowCase& c, std::ostream* out) {
    *out << "N=" << c.n << " key " << std::hex << c.key << std::dec << " from " << c.from << " after " << c.setup.size()
         << " keys";
}

// The fixture already derives from the GoogleTest base, so the parameter comes from the interface
// class alone. Each case is a test of its own with a fresh rig.
class BrowserArrows : public ListScreenTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(BrowserArrows, MoveTheHighlightByTheirRules) {
    const ArrowCase& c = GetParam();
    makeNumberedTable(c.n);
    for (int key : c.setup) console.key(key);
    console.check([&] { EXPECT_EQ(cellHighlight(), c.from) << "setup"; });
    console.key(c.key).check([&] {
        EXPECT_EQ(cellHighlight(), c.to);
        EXPECT_EQ(pageShown(), c.page) << "every cell keeps its name, the old one in normal colours";
    });
    console.key(keys::Esc);
    run(ListScreenRig::browse);
}

constexpr int D = keys::Down;
constexpr int R = keys::Right;
constexpr int L = keys::Left;
constexpr int U = keys::Up;
constexpr int PD = keys::PageDown;

// The keys that take the highlight from the first cell to (row, column): right, then down.
std::vector<int> to(std::vector<int> prefix, int row, int column) {
    // Columns begin at 1, 21, 41 and 61, so column 61 takes three Rights. They come before the
    // Downs because row 1 has the neighbours: on a last page of 30 names, a Right from row 15
    // would find no name beside it and go down to row 16. The prefix must leave the highlight on
    // the first cell, as End and PageDown do.
    for (int c = 1; c < column; c += 20) prefix.push_back(R);
    for (int r = 1; r < row; ++r) prefix.push_back(D);
    return prefix;
}

// On a full page Right from the last column goes on to the start of the next row, and Left from
// the first column to the end of the row above. Up and Down run through a column and on into its
// neighbour, so Down from 20,1 gives 1,21. At the first and last cells the arrows that would leave
// the page do nothing.
INSTANTIATE_TEST_SUITE_P(
    FullPage, BrowserArrows,
    ::testing::Values(
        ArrowCase{250, {}, R, "1,1", "1,21", "1-80"},
        ArrowCase{250, to({}, 1, 61), R, "1,61", "2,1", "1-80"},
        ArrowCase{250, to({}, 2, 1), R, "2,1", "2,21", "1-80"},
        ArrowCase{250, to({}, 7, 61), R, "7,61", "8,1", "1-80"},
        ArrowCase{250, to({}, 20, 61), R, "20,61", "20,61", "1-80"},
        ArrowCase{250, {}, L, "1,1", "1,1", "1-80"},
        ArrowCase{250, to({}, 2, 1), L, "2,1", "1,61", "1-80"},
        ArrowCase{250, to({}, 1, 21), L, "1,21", "1,1", "1-80"},
        ArrowCase{250, to({}, 1, 21), U, "1,21", "20,1", "1-80"},
        ArrowCase{250, to({}, 9, 41), U, "9,41", "8,41", "1-80"},
        ArrowCase{250, {}, U, "1,1", "1,1", "1-80"},
        ArrowCase{250, {PD}, U, "1,1", "1,1", "81-160"},
        ArrowCase{250, to({}, 1, 21), D, "1,21", "2,21", "1-80"},
        ArrowCase{250, to({}, 20, 1), D, "20,1", "1,21", "1-80"},
        ArrowCase{250, to({}, 20, 41), D, "20,41", "1,61", "1-80"},
        ArrowCase{250, to({keys::End}, 20, 61), D, "20,61", "20,61", "171-250"},
        ArrowCase{250, to({keys::End}, 20, 61), R, "20,61", "20,61", "171-250"},
        ArrowCase{250, to({keys::End}, 20, 61), L, "20,61", "20,41", "171-250"},
        ArrowCase{250, to({keys::End}, 20, 61), U, "20,61", "19,61", "171-250"}));

// Names 81 to 85 fill five rows of one column. Right finds no neighbour and steps down instead,
// from 3,1 to 4,1, and stays on the last name. Left from 2,1 stays too, since the cell at 1,61,
// where a full page would take it, is empty.
INSTANTIATE_TEST_SUITE_P(
    LastPageOfFive, BrowserArrows,
    ::testing::Values(
        ArrowCase{85, to({PD}, 5, 1), R, "5,1", "5,1", "81-85"},
        ArrowCase{85, to({PD}, 3, 1), R, "3,1", "4,1", "81-85"},
        ArrowCase{85, to({PD}, 5, 1), D, "5,1", "5,1", "81-85"},
        ArrowCase{85, to({PD}, 4, 1), D, "4,1", "5,1", "81-85"},
        ArrowCase{85, {PD}, L, "1,1", "1,1", "81-85"},
        ArrowCase{85, to({PD}, 2, 1), L, "2,1", "2,1", "81-85"},
        ArrowCase{85, to({PD}, 5, 1), L, "5,1", "5,1", "81-85"},
        ArrowCase{85, {PD}, U, "1,1", "1,1", "81-85"},
        ArrowCase{85, to({PD}, 3, 1), U, "3,1", "2,1", "81-85"}));

// 30 names on the last page: column 1 full, rows 1-10 of column 21.
INSTANTIATE_TEST_SUITE_P(
    LastPageOfThirty, BrowserArrows,
    ::testing::Values(
        ArrowCase{110, to({PD}, 15, 1), R, "15,1", "16,1", "81-110"},
        ArrowCase{110, to({PD}, 19, 1), R, "19,1", "20,1", "81-110"},
        ArrowCase{110, to({PD}, 20, 1), R, "20,1", "20,1", "81-110"},
        ArrowCase{110, to({PD}, 20, 1), D, "20,1", "1,21", "81-110"},
        ArrowCase{110, to({PD}, 10, 21), D, "10,21", "10,21", "81-110"},
        ArrowCase{110, to({PD}, 10, 21), R, "10,21", "11,1", "81-110"},
        ArrowCase{110, to({PD}, 5, 21), R, "5,21", "6,1", "81-110"},
        ArrowCase{110, to({PD}, 5, 21), L, "5,21", "5,1", "81-110"},
        ArrowCase{110, to({PD}, 12, 1), L, "12,1", "12,1", "81-110"}));

TEST_F(NameBrowserTest, DrawsCellsAndHelpLinesInTheListColours) {
    makeTable({{"SMITH", 5}, {"JONES", -5}, {"BROWN", 1000}, {"GREEN", -100}, {"ABCDEFGHIJKLMNOP", 1000},
               {"Mcdonald", 0}});
    console.check([&] {
        EXPECT_EQ(console.textAt(1, 1, 20), "SMITH             5 ");
        EXPECT_EQ(console.textAt(2, 1, 20), "JONES            -5 ");
        EXPECT_EQ(console.textAt(3, 1, 20), "BROWN          1000 ");
        EXPECT_EQ(console.textAt(4, 1, 20), "GREEN          -100 ");
        // Name and count share 19 characters, the count right-aligned. A name of 16 leaves three,
        // too few for 1000, so stars stand in for the count; BROWN has room and shows the same
        // 1000 in full.
        EXPECT_EQ(console.textAt(5, 1, 20), "ABCDEFGHIJKLMNOP*** ");
        EXPECT_EQ(console.textAt(6, 1, 20), "Mcdonald          0 ");
        EXPECT_EQ(console.rowText(21), std::string(80, ' '));
        EXPECT_EQ(console.rowText(22), padded(4, "Use <PageUp>, <PageDown> to view names, " + arrowGlyphs() +
                                                     " to high light names,"));
        EXPECT_EQ(console.rowText(23),
                  padded(0, "<Esc> to proceed, <Ctrl-F10> to delete the name, <Alt-F5> to quit the program,"));
        EXPECT_EQ(console.rowText(24), padded(7, "and <Home> and <End> to go to the beginning and end of names."));
        EXPECT_EQ(console.rowText(25), std::string(80, ' '));
        for (int c = 1; c <= 19; ++c) EXPECT_TRUE(isColour(1, c, 14, 4)) << c;
        // Row 1 starts at column 20, the blank after the cell, which the highlight leaves out. The
        // assertion leaves the lambda at the first wrong cell, so a wrong background does not
        // report up to 1981 failures.
        for (int row = 1; row <= 25; ++row)
            for (int column = row == 1 ? 20 : 1; column <= 80; ++column)
                ASSERT_TRUE(isColour(row, column, 7, 1)) << row << "," << column;
    });
    console.key(keys::Down).check([&] {
        EXPECT_EQ(cellHighlight(), "2,1");
        EXPECT_EQ(console.textAt(1, 1, 19), "SMITH             5");
        EXPECT_TRUE(isColour(1, 1, 7, 1));
        EXPECT_EQ(console.textAt(2, 1, 19), "JONES            -5");
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(ListScreenRig::browse), -1);
}

TEST_F(NameBrowserTest, ArrowsReadBothNamesAfresh) {
    makeNumberedTable(10);
    // The counts change inside the script, after the first page was drawn with 1 and 2. Set before
    // the run, they would already be in that first drawing and prove nothing about the arrows.
    console.check([&] {
        // A count changed behind the browser's back shows when the arrows pass over it.
        setCount(1, -77);
        setCount(2, 555);
    });
    console.key(keys::Down).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "P0001           -77");
        EXPECT_EQ(console.textAt(2, 1, 19), "P0002           555");
    });
    console.key(keys::Esc);
    run(ListScreenRig::browse);
}

TEST(NameBrowser, TheDialogReturnsToTheSamePageAndName) {
    // Ctrl-F10 on a used name marks it without waiting for more; Enter and an empty field
    // change nothing.
    for (int mode : {keys::CtrlF10, keys::Enter}) {
        ListScreenRig fresh;
        fresh.makeNumberedTable(250);
        fresh.state.changes.open(fresh.state.run.fs, fresh.state.run.dataDirectory);
        // The first names are 81, 161, 171, 91 and 171 again. Plain PageDowns from the top go from
        // 161 to 241, so a return to 171 shows that the browser kept the page it was on.
        fresh.console.keys({keys::PageDown, keys::PageDown, keys::End, keys::PageUp, keys::PageDown});
        // Two columns and two rows on from 171 is 171 + 40 + 2 = 213, the name both dialogs act
        // on.
        fresh.console.keys({keys::Right, keys::Right, keys::Down, keys::Down});
        fresh.console.check([&] {
            EXPECT_EQ(fresh.pageShown(), "171-250");
            EXPECT_EQ(fresh.cellHighlight(), "3,41");
            EXPECT_EQ(fresh.cellIndex(3, 41), 213);
        });
        fresh.console.key(mode);
        // Enter opens the dialog and needs a second Enter to leave the field empty. Ctrl-F10 gets
        // no extra key, as the browser would take it as a new Enter on the name.
        if (mode == keys::Enter) fresh.console.key(keys::Enter);
        fresh.console.check([&] {
            EXPECT_EQ(fresh.pageShown(), "171-250") << mode;
            EXPECT_EQ(fresh.cellHighlight(), "3,41") << mode;
            // A marked name shows its count negated, so 213 becomes -213; the empty answer leaves
            // it as it was.
            EXPECT_EQ(fresh.console.textAt(3, 41, 19), mode == keys::CtrlF10 ? "P0213          -213" : "P0213           213");
        });
        // The page keys after the dialog go on from the page it showed.
        fresh.console.key(keys::PageUp).check([&] {
            EXPECT_EQ(fresh.pageShown(), "91-170");
            EXPECT_EQ(fresh.cellHighlight(), "1,1");
        });
        fresh.console.key(keys::Esc);
        EXPECT_EQ(fresh.run(ListScreenRig::browse), -1);
        EXPECT_TRUE(fresh.console.scriptDone());
    }
}

TEST_F(NameBrowserTest, AltF5LeavesTheDatabaseAloneAndDeletesTheChangeList) {
    IndividualSpec person;
    person.refs = {{2, 2}, {4, 3}};
    MarriageSpec marriage;
    marriage.refs = {{10, 2}};
    writeDatabase(dir, {"Name", "SMITH", "JONES"}, {person}, {marriage});
    auto name2 = dir.read("NAME2.DAT");
    auto indiv2 = dir.read("INDIV2.DAT");
    auto marr2 = dir.read("MARR2.DAT");
    // The table is built by hand to agree with the files: SMITH is name 2, used once by the person
    // and once by the marriage, and JONES is name 3, used once.
    makeTable({{"JONES", 1}, {"Name", 0}, {"SMITH", 2}});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    // The list has to exist before the run, or its absence afterwards would not show that Alt-F5
    // deleted it.
    ASSERT_TRUE(dir.exists("CHANGES.LST"));
    console.keys({keys::Down, keys::PageDown, keys::AltF5});
    // An exit code of 0, not -1, means that the key ended the program from within the browser.
    EXPECT_EQ(run(ListScreenRig::browse), 0);
    EXPECT_TRUE(console.scriptDone());
    EXPECT_FALSE(dir.exists("CHANGES.LST"));
    EXPECT_FALSE(state.changes.isOpen());
    EXPECT_EQ(dir.read("NAME2.DAT"), name2);
    EXPECT_EQ(dir.read("INDIV2.DAT"), indiv2);
    EXPECT_EQ(dir.read("MARR2.DAT"), marr2);
    // The full listing also catches a temporary or renamed file left behind, which comparing the
    // three files would miss.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(console.rowText(row), std::string(80, ' '));
        for (int column = 1; column <= 80; ++column) ASSERT_TRUE(isColour(row, column, 7, 0));
    }
    // The current colours are checked apart from the cells, since a cleared screen could still
    // leave the list's colours set for later output.
    EXPECT_EQ(screen.fg(), 7);
    EXPECT_EQ(screen.bg(), 0);
}

// Down comes first so that the highlight is off the first cell: a stray key that redrew the page
// would bring it back to 1,1. With 100 names there is also a second page that a wrongly handled
// key could turn to.
TEST_F(NameBrowserTest, IgnoresKeysOutsideItsTable) {
    makeNumberedTable(100);
    console.keys({keys::Down, 'x', keys::F1, keys::Tab, keys::Ins, keys::F10}).check([&] {
        EXPECT_EQ(pageShown(), "1-80");
        EXPECT_EQ(cellHighlight(), "2,1");
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(ListScreenRig::browse), -1);
}

}  // namespace
}  // namespace vc::test
