// The similar-names screen on a table built in place: the groups as listed, the highlight,
// Enter that records what the change dialog records (case twins too) with its refusals, Ins,
// the key help, the page keys, no groups at all, and F3 and Esc between it and the browser.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "editing/NameBrowser.h"
#include "editing/SimilarNames.h"
#include "platform/KeyCodes.h"
#include "tests/editing/ListScreenRig.h"

namespace vc::test {
namespace {

// In table order. Groups: Hartwell (8) with its case twin and HARTWEL; Smith with Smyth.
const std::vector<std::pair<std::string, std::int32_t>> kTable = {
    {"HARTWEL", 1}, {"Hartwell", 4}, {"Hartwell", 8}, {"Jones", 3}, {"Name", 0},
    {"Smith", 5},   {"Smyth", 2},    {"Unused", 0},   {"Unusedd", 0},
};

// Adapts the screen to the callback that the rig's run() takes. In the tests below, leaving with
// Esc makes run() return -1, while the Abandon ending goes through abandonRun and makes it return
// 0.
void similar(RunState& s) {
    if (runSimilarNames(s.run, s.names, s.changes) == ListEnd::Abandon) abandonRun(s);
}

// Googletest builds a new fixture object for each TEST_F, so marks and changes from one test
// cannot reach the next. Tests that loop over cases use plain TEST and build a ListScreenRig per
// case for the same reason. Table indexes in the expectations count from 1 in kTable order:
// HARTWEL is 1, the Hartwell used 4 times is 2, the one used 8 times is 3, Smith is 6 and Smyth is
// 7.
struct SimilarNamesTest : ::testing::Test, ListScreenRig {
    SimilarNamesTest() {
        makeTable(kTable);
        state.changes.open(state.run.fs, state.run.dataDirectory);
    }
    // The highlighted row: the one row of 1-20 whose first 72 characters are in 14 on 4.
    int highlightedRow() const {
        // Gives 0 when no row is highlighted and -1 when more than one is. Once found is -1 it
        // stays so, because -1 counts as true, and a test that expects a row number then fails on
        // a doubled highlight as well as on a missing one.
        int found = 0;
        for (int row = 1; row <= 20; ++row)
            if (isColour(row, 1, 14, 4) && isColour(row, 72, 14, 4)) found = found ? -1 : row;
        return found;
    }
    // Compares columns 1 to 50, which hold the number, the name, the count and the remark.
    std::string row(int r) const { return console.textAt(r, 1, 50); }
};

// Pads first and cuts afterwards, so the result has exactly 50 characters whatever the length of
// the text, as row() needs for an equal comparison.
std::string rowOf(const std::string& text) { return (text + std::string(50, ' ')).substr(0, 50); }

// The leader of a group is its most used name, not the first in the table: the Hartwell with 8
// uses, index 3, comes before index 2 with 4. The check runs inside run(), when the script reaches
// it, so everything captured by reference must still exist then.
TEST_F(SimilarNamesTest, ListsEachGroupLeaderFirstWithItsCounts) {
    console.check([&] {
        EXPECT_EQ(row(1), rowOf("    1  Hartwell                8"));
        EXPECT_EQ(row(2), rowOf("         Hartwell              4  same"));
        EXPECT_EQ(row(3), rowOf("         HARTWEL               1  alike: 1 letter"));
        EXPECT_EQ(row(4), rowOf("    2  Smith                   5"));
        EXPECT_EQ(row(5), rowOf("         Smyth                 2  alike: 1 letter"));
        // Unused and Unusedd are also one letter apart, but both have a count of 0 and get no
        // group. Blank rows from 6 on prove that, and that Jones and Name are left out too.
        for (int r = 6; r <= 20; ++r) EXPECT_EQ(console.rowText(r), std::string(80, ' ')) << r;
        EXPECT_EQ(console.textAt(22, 1, 15), "Similar names. ");
        EXPECT_TRUE(console.contains("<Del> not the same, <F6> merge every same name, <Ins> make it the first,"));
        EXPECT_EQ(highlightedRow(), 1);
        EXPECT_TRUE(isColour(2, 1, 7, 1));
    });
    console.keys({keys::Down, keys::Down}).check([&] { EXPECT_EQ(highlightedRow(), 3); });
    // From row 3, three more steps would reach row 6. The list has five rows, so the highlight
    // stops on the last.
    console.keys({keys::Down, keys::Down, keys::Down}).check([&] { EXPECT_EQ(highlightedRow(), 5); });
    console.keys({keys::Up}).check([&] { EXPECT_EQ(highlightedRow(), 4); });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    EXPECT_TRUE(console.scriptDone());
    // Moving the highlight and leaving must record nothing.
    EXPECT_EQ(state.changes.count(), 0);
}

// A name spelled as its leader merges on Enter alone, while one that merely looks like it first
// opens a box that F1 confirms. The keys must match that: an F1 after the first Enter would open
// the key help instead.
TEST_F(SimilarNamesTest, EnterMergesIntoTheLeaderAsTheDialogRecords) {
    // The case twin: a replacement the dialog cannot make.
    console.keys({keys::Down, keys::Enter}).check([&] {
        EXPECT_EQ(row(2), rowOf("         Hartwell             -4  merged into Hartwell"));
        EXPECT_EQ(highlightedRow(), 2);
    });
    // A look-alike: F1 in its box merges.
    console.keys({keys::Down, keys::Enter, keys::F1}).check([&] {
        EXPECT_EQ(row(3), rowOf("         HARTWEL              -1  merged into Hartwell"));
    });
    // From row 3, two steps down pass the Smith leader in row 4 and reach Smyth in row 5.
    console.keys({keys::Down, keys::Down, keys::Enter, keys::F1, keys::Esc});
    EXPECT_EQ(run(similar), -1);
    EXPECT_TRUE(console.scriptDone());
    ASSERT_EQ(state.changes.count(), 3);
    // Pairs of old and new table index in the order of the merges: index 2 into 3, 1 into 3, then
    // Smyth 7 into Smith 6.
    const std::pair<int, int> expected[] = {{2, 3}, {1, 3}, {7, 6}};
    for (int r = 1; r <= 3; ++r) {
        TableChange change = state.changes.tableChange(r);
        EXPECT_EQ(change.oldIndex, expected[r - 1].first) << r;
        EXPECT_EQ(change.newIndex, expected[r - 1].second) << r;
    }
    // A merged name keeps its count with the sign turned, which marks it as replaced. The leader's
    // count is not raised: Hartwell stays at 8 and does not become 8 + 4 + 1 = 13.
    EXPECT_EQ(entry(2).useCount, -4);
    EXPECT_EQ(entry(1).useCount, -1);
    EXPECT_EQ(entry(7).useCount, -2);
    EXPECT_EQ(entry(3).useCount, 8);
    EXPECT_EQ(entry(6).useCount, 5);
    EXPECT_EQ(console.beeps(), 0);
}

TEST_F(SimilarNamesTest, EnterOnTheLeaderOrOnANameMergedIntoItDoesNothing) {
    // The first Enter is on the leader and changes nothing, the second merges row 2, and the third
    // finds that row already merged and brings the message.
    console.keys({keys::Enter, keys::Down, keys::Enter, keys::Enter}).check([&] {
        EXPECT_TRUE(console.contains("Hartwell is merged into Hartwell.")) << console.dump();
    });
    // The x closes the message box, so that Esc reaches the screen itself.
    console.keys({'x', keys::Esc});
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 1);
    // Of the three Enters one leaves a change, index 2 into 3.
    ASSERT_EQ(state.changes.count(), 1);
    EXPECT_EQ(state.changes.tableChange(1).oldIndex, 2);
}

TEST_F(SimilarNamesTest, ANameWhoseMergeWasWithdrawnCanBeMergedAgain) {
    // The withdrawn change stays in the list as number 1, so the new merge becomes number 2 and
    // the count below is 2. The use count of index 2 is still 4 here, so the name is not marked.
    state.changes.append(2, 3);
    state.changes.withdraw(1);
    console.keys({keys::Down, keys::Enter, keys::Esc});
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 0);
    EXPECT_EQ(state.changes.count(), 2);
    EXPECT_EQ(entry(2).useCount, -4);
}

TEST(SimilarNames, RefusesAMarkedLeaderWithTheDialogsBox) {
    struct Case {
        const char* what;
        std::int32_t smithCount;
        bool smithHasChange;
    } cases[] = {
        {"a leader marked for replacement", -5, true},
        {"a leader with a change of its own", 5, true},
    };
    // A rig per case, since the change appended for one case would otherwise still be there in the
    // next.
    for (const Case& c : cases) {
        ListScreenRig fresh;
        fresh.makeTable(kTable);
        fresh.state.changes.open(fresh.state.run.fs, fresh.state.run.dataDirectory);
        // In the second case the count stays at a positive 5, so the refusal has to come from the
        // recorded change and not from the sign of the count.
        fresh.setCount(6, c.smithCount);
        if (c.smithHasChange) fresh.state.changes.append(6, 4);
        // Four steps down reach Smyth in row 5. F1 accepts the look-alike box, and the refusal
        // comes after that.
        fresh.console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Enter, keys::F1}).check([&] {
            EXPECT_TRUE(fresh.console.contains("The replacement name is marked for")) << c.what;
            EXPECT_TRUE(fresh.console.contains("replacement or deletion.  You cannot")) << c.what;
            EXPECT_TRUE(fresh.console.contains("Sorry")) << c.what;
        });
        fresh.console.key('x').check([&] {
            EXPECT_EQ(fresh.console.textAt(5, 1, 49), "         Smyth                 2  alike: 1 letter") << c.what;
        });
        fresh.console.key(keys::Esc);
        EXPECT_EQ(fresh.run(similar), -1) << c.what;
        // The one change is the one appended above, Smith into Jones. The refused merge adds none
        // and leaves Smyth's count at 2.
        EXPECT_EQ(fresh.state.changes.count(), 1) << c.what;
        EXPECT_EQ(fresh.entry(7).useCount, 2) << c.what;
    }
}

// The remarks are relative to the leader. With HARTWEL first, both Hartwells are one letter away,
// so the row that read "same" now reads "alike" and its merge asks first. The rest of the group
// stands by use, 8 before 4, and the highlight follows the new leader to row 1.
TEST_F(SimilarNamesTest, InsMakesTheHighlightedNameTheLeader) {
    console.keys({keys::Down, keys::Down, keys::Ins}).check([&] {
        EXPECT_EQ(row(1), rowOf("    1  HARTWEL                 1"));
        EXPECT_EQ(row(2), rowOf("         Hartwell              8  alike: 1 letter"));
        EXPECT_EQ(row(3), rowOf("         Hartwell              4  alike: 1 letter"));
        EXPECT_EQ(highlightedRow(), 1);
    });
    console.keys({keys::Down, keys::Enter, keys::F1}).check([&] {
        EXPECT_EQ(row(2), rowOf("         Hartwell             -8  merged into HARTWEL"));
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    ASSERT_EQ(state.changes.count(), 1);
    // The change points from the most used name, index 3, to the chosen leader, index 1.
    EXPECT_EQ(state.changes.tableChange(1).oldIndex, 3);
    EXPECT_EQ(state.changes.tableChange(1).newIndex, 1);
}

// Opened again after Ins and Enter put the most used name into another of its group: the
// name it went into leads, so Enter merges the rest there rather than into a marked name.
TEST_F(SimilarNamesTest, TheLeaderChosenBeforeLeadsAgainWhenTheScreenIsOpenedAgain) {
    // The recorded change and the negative count go together: this is the state that an earlier
    // merge of index 3 into 1 leaves behind.
    state.changes.append(3, 1);
    setCount(3, -8);
    console.check([&] {
        EXPECT_EQ(row(1), rowOf("    1  HARTWEL                 1"));
        EXPECT_EQ(row(2), rowOf("         Hartwell             -8  merged into HARTWEL"));
        EXPECT_EQ(row(3), rowOf("         Hartwell              4  alike: 1 letter"));
        EXPECT_EQ(row(4), rowOf("    2  Smith                   5"));
    });
    console.keys({keys::Down, keys::Down, keys::Enter, keys::F1}).check([&] {
        EXPECT_EQ(row(3), rowOf("         Hartwell             -4  merged into HARTWEL"));
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 0);
    // Number 1 is the change set up at the start, so the merge made here is number 2.
    ASSERT_EQ(state.changes.count(), 2);
    EXPECT_EQ(state.changes.tableChange(2).oldIndex, 2);
    EXPECT_EQ(state.changes.tableChange(2).newIndex, 1);
}

TEST_F(SimilarNamesTest, F1ShowsTheKeysAndAnyKeyReturnsToTheScreenAsItWas) {
    std::string before;
    // The screen is captured while the script runs, after the step down, and a later check
    // compares against it.
    console.keys({keys::Down}).check([&] { before = console.dump(); });
    console.key(keys::F1).check([&] {
        EXPECT_TRUE(console.contains(" Keys of the similar names ")) << console.dump();
        EXPECT_TRUE(console.contains("merge into the first of its group; a look-alike asks"));
        EXPECT_TRUE(console.contains("not the same as the first; Del again: the same"));
        EXPECT_TRUE(console.contains("merge every same name into the first of its group"));
        EXPECT_TRUE(console.contains("make the name the first of its group"));
        EXPECT_TRUE(console.contains("back to the name list"));
    });
    // This Esc closes the key help and leaves the screen open. The next one ends the screen.
    console.key(keys::Esc).check([&] {
        EXPECT_EQ(console.dump(), before);
        EXPECT_EQ(highlightedRow(), 2);
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    EXPECT_TRUE(console.scriptDone());
}

TEST_F(SimilarNamesTest, AClickHighlightsAndADoubleClickMerges) {
    console.keys({keys::Down}).check([&] { EXPECT_EQ(highlightedRow(), 2); });
    console.click(5, 12).check([&] { EXPECT_EQ(highlightedRow(), 5); });
    // The double click moves the highlight to the row and then acts as Enter there.
    console.click(3, 12, true);
    console.key(keys::F1).check([&] {  // HARTWEL only looks like Hartwell: its box first
        EXPECT_EQ(highlightedRow(), 3);
        EXPECT_EQ(row(3), rowOf("         HARTWEL              -1  merged into Hartwell"));
    });
    console.click(12, 12).check([&] { EXPECT_EQ(highlightedRow(), 3) << "no name there"; });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    ASSERT_EQ(state.changes.count(), 1);
    EXPECT_EQ(state.changes.tableChange(1).oldIndex, 1);
}

// Joins key sequences for the case table below. The standard library has no such operator for
// vectors, so this one must be declared before its use. The first list is taken by value and
// extended, which leaves the caller's list as it was.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 60 names make three pages of ten groups, starting at Pair01, Pair11 and Pair21. Down on row 20
// scrolls by one name: 20 steps put Pair01x in row 1, and 20 steps up bring Pair01 back. After
// End, 19 of the 25 steps reach the last name and the other six do nothing.
TEST(SimilarNames, PagesOfTwentyNames) {
    // 30 groups of two, Pair01 with Pair01x and so on: names with other digits never group.
    std::vector<std::pair<std::string, std::int32_t>> table;
    for (int g = 1; g <= 30; ++g) {
        // Two digits with a leading zero, so g = 7 gives Pair07 and g = 12 gives Pair12. This
        // holds up to 99 and keeps the table in name order.
        std::string stem = std::string("Pair") + static_cast<char>('0' + g / 10) + static_cast<char>('0' + g % 10);
        // The higher count makes the plain stem the leader, so it stands above its x form.
        table.emplace_back(stem, 10);
        table.emplace_back(stem + "x", 1);
    }
    struct Case {
        std::vector<int> keys;
        std::string first;  // the name in row 1
        int highlight;
    } cases[] = {
        {{}, "Pair01 ", 1},
        {{keys::PageDown}, "Pair11 ", 1},
        {{keys::PageDown, keys::PageDown, keys::PageDown}, "Pair21 ", 1},
        {{keys::End}, "Pair21 ", 1},
        {{keys::End, keys::Home}, "Pair01 ", 1},
        {{keys::PageDown, keys::PageUp}, "Pair01 ", 1},
        {std::vector<int>(19, keys::Down), "Pair01 ", 20},
        {std::vector<int>(20, keys::Down), "Pair01x", 20},
        {std::vector<int>(20, keys::Down) + std::vector<int>(20, keys::Up), "Pair01 ", 1},
        {std::vector<int>{keys::End} + std::vector<int>(25, keys::Down), "Pair21 ", 20},
    };
    for (const Case& c : cases) {
        ListScreenRig fresh;
        fresh.makeTable(table);
        fresh.state.changes.open(fresh.state.run.fs, fresh.state.run.dataDirectory);
        for (int key : c.keys) fresh.console.key(key);
        fresh.console.check([&] {
            // The blank at the end of "Pair01 " is what tells the leader from Pair01x in row 1.
            EXPECT_NE(fresh.console.textAt(1, 1, 30).find(c.first), std::string::npos) << c.first << "\n" << fresh.console.dump();
            EXPECT_TRUE(fresh.isColour(c.highlight, 1, 14, 4)) << c.first;
        });
        fresh.console.key(keys::Esc);
        EXPECT_EQ(fresh.run(similar), -1);
    }
}

TEST(SimilarNames, NoGroupsSaysSoAndReturns) {
    ListScreenRig fresh;
    fresh.makeTable({{"Jones", 1}, {"Name", 0}, {"Smith", 2}});
    fresh.console.check([&] {
        EXPECT_TRUE(fresh.console.contains("No two names of the list look")) << fresh.console.dump();
    });
    // One key closes the box and the screen returns at once, so the script has no Esc.
    fresh.console.key('x');
    EXPECT_EQ(fresh.run(similar), -1);
    EXPECT_TRUE(fresh.console.scriptDone());
}

TEST(SimilarNames, F3FromTheBrowserAndEscBack) {
    ListScreenRig fresh;
    fresh.makeTable(kTable);
    fresh.state.changes.open(fresh.state.run.fs, fresh.state.run.dataDirectory);
    // Three steps down put the browser's cell highlight on row 4, column 1, where it must still be
    // after the visit.
    fresh.console.keys({keys::Down, keys::Down, keys::Down, keys::F3}).check([&] {
        EXPECT_TRUE(fresh.console.contains("Similar names.")) << fresh.console.dump();
    });
    fresh.console.keys({keys::Down, keys::Enter, keys::Esc}).check([&] {
        EXPECT_EQ(fresh.cellHighlight(), "4,1");
        // Both screens work on the same name table, so the merge shows in the browser as a count
        // of -4 without reopening it.
        EXPECT_EQ(fresh.console.textAt(2, 1, 19), "Hartwell         -4");
        EXPECT_FALSE(fresh.console.contains("Similar names."));
    });
    fresh.console.key(keys::Esc);
    EXPECT_EQ(fresh.run(ListScreenRig::browse), -1);
    EXPECT_TRUE(fresh.console.scriptDone());
}

TEST(SimilarNames, AltF5AbandonsTheRun) {
    ListScreenRig fresh;
    fresh.makeTable(kTable);
    fresh.state.changes.open(fresh.state.run.fs, fresh.state.run.dataDirectory);
    // A merge is made first, so that there is a change to drop when the run is abandoned.
    fresh.console.keys({keys::Down, keys::Enter, keys::AltF5});
    EXPECT_EQ(fresh.run(similar), 0);
    EXPECT_FALSE(fresh.dir.exists("CHANGES.LST"));
}

}  // namespace
}  // namespace vc::test
