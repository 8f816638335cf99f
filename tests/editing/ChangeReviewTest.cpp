// The change review on a table and change list built in place: paging by its arithmetic,
// the one-record scrolls, the row texts and colours, withdrawal, and Alt-F5.
#include <gtest/gtest.h>

#include "core/ChangeList.h"
#include "editing/ChangeReview.h"
#include "platform/KeyCodes.h"
#include "tests/editing/ListScreenRig.h"
#include "tests/support/PafFixture.h"

namespace vc::test {
namespace {

// Scripts keys and checks against the change review and compares the screen, the name counts and
// the stored changes with what is expected. Each test first fills the name table and the change
// list, then queues keys with checks between them, and only then runs the review, so a queued
// check sees the screen as the keys before it left it. A script ends with Esc, for which the run
// gives -1, or with Alt-F5, which gives exit code 0.
std::vector<int> repeated(std::vector<int> prefix, int key, int times) {
    for (int i = 0; i < times; ++i) prefix.push_back(key);
    return prefix;
}

// Down takes the highlight to row 20 before the page moves: with 25 changes, 19 presses reach row
// 20, the 20th gives 2-21, the 24th gives 6-25 and the 25th changes nothing. Up mirrors this:
// after 22 Downs the page is 4-23, 19 Ups reach row 1 and two more scroll to 2-21.
TEST(ChangeReview, PagesAndScrollsByItsArithmetic) {
    constexpr int D = keys::Down;
    constexpr int U = keys::Up;
    // PageUp counts back from the last change shown, not the first: from 41-45 it goes to 45 - 39
    // = 6, so to 6-25, and from 23-42 to 3-22. From 22-41 the same sum would give 2, but the page
    // expected there is 1-20.
    struct Case {
        int changes;
        std::vector<int> keys;
        std::string page;
        // Screen row of the highlight, not the number of the change: row 5 on page 21-25 is change
        // 25.
        int highlightRow;
    } cases[] = {
        {25, {}, "1-20", 1},
        {25, {keys::PageDown}, "21-25", 1},
        {25, {keys::PageDown, D, keys::PageDown}, "21-25", 2},
        {25, {keys::PageDown, keys::PageUp}, "1-20", 1},
        {25, {keys::End}, "6-25", 1},
        {25, {keys::End, keys::PageUp}, "1-20", 1},
        {25, {keys::End, keys::Home}, "1-20", 1},
        {25, {keys::End, D, keys::End}, "6-25", 1},
        {25, {U}, "1-20", 1},
        {25, repeated({}, D, 19), "1-20", 20},
        {25, repeated({}, D, 20), "2-21", 20},
        {25, repeated({}, D, 24), "6-25", 20},
        {25, repeated({}, D, 25), "6-25", 20},
        {25, repeated(repeated({}, D, 20), U, 19), "2-21", 1},
        {25, repeated(repeated({}, D, 20), U, 20), "1-20", 1},
        {25, repeated(repeated({}, D, 22), U, 21), "2-21", 1},
        {25, repeated({keys::PageDown}, D, 4), "21-25", 5},
        {25, repeated({keys::PageDown}, D, 5), "21-25", 5},
        {25, repeated({keys::End}, D, 20), "6-25", 20},
        {45, {keys::PageDown, keys::PageUp}, "1-20", 1},
        {45, {keys::PageDown, keys::PageDown, keys::PageUp}, "6-25", 1},
        {45, {keys::PageDown, keys::PageDown, keys::PageDown, keys::PageUp}, "6-25", 1},
        {45, repeated({keys::PageDown}, D, 20), "22-41", 20},
        {45, repeated(repeated({keys::PageDown}, D, 20), keys::PageUp, 1), "1-20", 1},
        {45, repeated(repeated({keys::PageDown}, D, 21), keys::PageUp, 1), "3-22", 1},
        {21, {keys::End}, "2-21", 1},
        {20, {keys::End, keys::PageDown}, "1-20", 1},
        {3, {keys::End, keys::PageUp, keys::PageDown}, "1-3", 1},
        {1, repeated({}, D, 2), "1-1", 1},
    };
    for (const Case& c : cases) {
        ListScreenRig world;
        world.recordChanges(c.changes);
        for (int key : c.keys) world.console.key(key);
        world.console.check([&] {
            EXPECT_EQ(world.changesShown(), c.page) << c.changes << " changes, " << c.keys.size() << " keys";
            EXPECT_EQ(world.rowHighlight(), std::to_string(c.highlightRow)) << c.page << " after " << c.keys.size();
        });
        // Esc has to close the script, because a review still waiting for a key when the script
        // runs out is reported as a failure.
        world.console.key(keys::Esc);
        EXPECT_EQ(world.run(ListScreenRig::review), -1);
        EXPECT_TRUE(world.console.scriptDone());
    }
}

using ChangeReviewTest = ListScreenTest;

// A row of 80 characters: the text and blanks.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST_F(ChangeReviewTest, DrawsRowsAndHelpLinesInTheListColours) {
    // A name's index is its position in this list, counted from 1, so the change (1, 2) below
    // reads SMITH replaced by JONES. The counts are already negative where a change is pending.
    makeTable({{"SMITH", -3}, {"JONES", 4}, {"BROWN", -2}, {"GREEN", 1}});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(1, 2);
    // A new name of 0 stands for deletion, which the review words as "to be deleted".
    state.changes.append(3, 0);
    state.changes.append(4, 2);
    state.changes.withdraw(3);
    console.check([&] {
        // The row is 45 characters wide before the padding: 16 for the old name, 1 blank, 12 for
        // "replaced by " and 16 for the new name. The colour check below relies on that 45.
        EXPECT_EQ(console.rowText(1), padded("SMITH            replaced by JONES           "));
        EXPECT_EQ(console.rowText(2), padded("BROWN            to be deleted"));
        EXPECT_EQ(console.rowText(3), padded("This change deleted"));
        EXPECT_EQ(console.rowText(21), std::string(80, ' '));
        std::string arrows = "Use <PageUp>, <PageDown> to view changes, ";
        arrows += static_cast<char>(24);
        arrows += ' ';
        arrows += static_cast<char>(25);
        EXPECT_EQ(console.rowText(22), padded(arrows + " to hilite names, <Esc> to proceed,"));
        EXPECT_EQ(console.rowText(23), padded("<Ctrl-F10> to delete the change, <Alt-F5> to quit the program,"));
        EXPECT_EQ(console.rowText(24), padded("and <Home> and <End> to go to the beginning and end of the changes."));
        // The highlight covers the row's text, trailing name blanks included, and no more.
        for (int c = 1; c <= 45; ++c) EXPECT_TRUE(isColour(1, c, 14, 4)) << c;
        // Everything outside the highlight must have the plain list colour, so row 1 is checked
        // from column 46 on. The ASSERT leaves only this lambda, which stops the sweep at the
        // first wrong cell instead of reporting up to 2000.
        for (int row = 1; row <= 25; ++row)
            for (int column = row == 1 ? 46 : 1; column <= 80; ++column)
                ASSERT_TRUE(isColour(row, column, 7, 1)) << row << "," << column;
    });
    console.key(keys::Down).check([&] {
        EXPECT_EQ(rowHighlight(), "2");
        EXPECT_TRUE(isColour(1, 1, 7, 1));
        EXPECT_EQ(console.rowText(1), padded("SMITH            replaced by JONES           "));
    });
    // The arrows redraw a withdrawn change with a full stop; a page draw without.
    console.key(keys::Down).check([&] {
        EXPECT_EQ(rowHighlight(), "3");
        EXPECT_EQ(console.rowText(3), padded("This change deleted."));
    });
    console.key(keys::Up).check([&] {
        EXPECT_EQ(console.rowText(3), padded("This change deleted."));
        // Column 20 is the full stop itself, so this also shows that the redraw on leaving the row
        // covers the added character.
        EXPECT_TRUE(isColour(3, 20, 7, 1));
    });
    console.key(keys::Home).check([&] { EXPECT_EQ(console.rowText(3), padded("This change deleted")); });
    console.key(keys::Esc);
    EXPECT_EQ(run(ListScreenRig::review), -1);
}

TEST_F(ChangeReviewTest, WithdrawingMakesTheCountPositiveAndKeepsTheHighlight) {
    recordChanges(25);
    // The scroll to 2-21 puts the highlight on change 21 in row 20; the redraw after the
    // withdrawal keeps both.
    for (int i = 0; i < 20; ++i) console.key(keys::Down);
    console.key(keys::CtrlF10).check([&] {
        EXPECT_EQ(console.rowText(20), padded("This change deleted"));
        EXPECT_EQ(rowHighlight(), "20");
        // On page 2-21 row n shows change n + 1, whose old name is number 100 + n + 1: row 1 has
        // P0102 and row 19 has P0120.
        EXPECT_EQ(console.textAt(1, 1, 5), "P0102");
        EXPECT_EQ(console.textAt(19, 1, 5), "P0120");
        EXPECT_EQ(entry(121).useCount, 121);
        EXPECT_EQ(entry(122).useCount, -122);
    });
    // Withdrawing it again reads entry 0 and changes nothing.
    console.key(keys::CtrlF10);
    console.key(keys::Esc);
    EXPECT_EQ(run(ListScreenRig::review), -1);
    EXPECT_EQ(state.changes.count(), 25);
    ChangeRecord withdrawn = state.changes.record(21);
    EXPECT_EQ(withdrawn.oldName, 0);
    EXPECT_EQ(withdrawn.newName, 0);
    ChangeRecord kept = state.changes.record(20);
    EXPECT_EQ(kept.oldName, 120);
    EXPECT_EQ(kept.newName, 150);
    // The withdrawn record holds 0 as its old name, so the second Ctrl-F10 lands on entry 0. That
    // entry must still have a zero count and an empty name field afterwards.
    NameEntry zero = entry(0);
    EXPECT_EQ(zero.useCount, 0);
    EXPECT_EQ(nameField(zero), std::string(16, '\0'));
    auto bytes = dir.read("CHANGES.LST");
    // 25 changes of 4 bytes each. The ASSERT also protects the iterator arithmetic below, where
    // change 21 starts at byte (21 - 1) * 4 = 80.
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 80, bytes.begin() + 84), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

// The count has one sign however many changes name the entry: withdrawing the second change turns
// -3 into 3 although the first one is still on the list.
TEST_F(ChangeReviewTest, WithdrawingOneOfTwoChangesOfANameMakesItsCountPositive) {
    makeTable({{"SMITH", -3}, {"JONES", 4}, {"BROWN", 0}, {"GREEN", 1}});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(1, 2);
    state.changes.append(1, 4);
    console.key(keys::Down).key(keys::CtrlF10).check([&] {
        EXPECT_EQ(rowHighlight(), "2");
        EXPECT_EQ(console.rowText(2), padded("This change deleted"));
        EXPECT_EQ(console.rowText(1), padded("SMITH            replaced by JONES           "));
    });
    console.key(keys::Esc);
    run(ListScreenRig::review);
    EXPECT_EQ(entry(1).useCount, 3);
    EXPECT_EQ(state.changes.record(1).oldName, 1);
    EXPECT_EQ(state.changes.record(1).newName, 2);
}

// Withdrawal sets the sign rather than flipping it: the first takes -3 to 3, and the second must
// leave 3, not bring back -3.
TEST_F(ChangeReviewTest, WithdrawingTheSecondChangeOfANameLeavesItsCountPositive) {
    makeTable({{"SMITH", -3}, {"JONES", 4}, {"GREEN", 1}});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(1, 2);
    state.changes.append(1, 3);
    console.keys({keys::CtrlF10, keys::Down, keys::CtrlF10, keys::Esc});
    run(ListScreenRig::review);
    EXPECT_EQ(entry(1).useCount, 3);
    EXPECT_EQ(state.changes.record(2).oldName, 0);
}

TEST_F(ChangeReviewTest, WithdrawingAChangeOfAZeroCountNameKeepsZero) {
    makeTable({{"SMITH", 0}, {"JONES", 1}});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(1, 2);
    console.keys({keys::CtrlF10, keys::Esc});
    run(ListScreenRig::review);
    EXPECT_EQ(entry(1).useCount, 0);
    EXPECT_EQ(entry(2).useCount, 1) << "the raised count of the replacement stays";
}

TEST_F(ChangeReviewTest, IgnoresKeysOutsideItsTable) {
    recordChanges(25);
    // Down comes first so that the highlight is off its starting row; a key that wrongly redrew
    // the page from the top would then show up as row 1.
    console.keys({keys::Down, keys::Enter, keys::Left, keys::Right, 'x', keys::F10}).check([&] {
        EXPECT_EQ(changesShown(), "1-20");
        EXPECT_EQ(rowHighlight(), "2");
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(ListScreenRig::review), -1);
    // F10 without Ctrl must not withdraw anything, so the old name of every record is compared.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(state.changes.record(r).oldName, 100 + r);
}

TEST_F(ChangeReviewTest, AltF5DeletesTheChangeListAndLeavesTheDatabaseAlone) {
    IndividualSpec person;
    person.refs = {{2, 2}, {4, 3}};
    writeDatabase(dir, {"Name", "SMITH", "JONES"}, {person}, {});
    // The files are read before the run, to be compared byte for byte after it.
    auto name2 = dir.read("NAME2.DAT");
    auto indiv2 = dir.read("INDIV2.DAT");
    auto marr2 = dir.read("MARR2.DAT");
    makeTable({{"JONES", 1}, {"Name", 0}, {"SMITH", -1}});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(3, 1);
    // No Esc follows, since Alt-F5 itself ends the review and the program with it.
    console.keys({keys::Down, keys::AltF5});
    EXPECT_EQ(run(ListScreenRig::review), 0);
    EXPECT_TRUE(console.scriptDone());
    EXPECT_FALSE(state.changes.isOpen());
    EXPECT_EQ(dir.read("NAME2.DAT"), name2);
    EXPECT_EQ(dir.read("INDIV2.DAT"), indiv2);
    EXPECT_EQ(dir.read("MARR2.DAT"), marr2);
    // An exact listing: CHANGES.LST must be gone and no other file left behind.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(console.rowText(row), std::string(80, ' '));
        for (int column = 1; column <= 80; ++column) ASSERT_TRUE(isColour(row, column, 7, 0));
    }
}

}  // namespace
}  // namespace vc::test
