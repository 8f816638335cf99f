// The new name order: the table back in file order, the new numbers with the root at 1, and
// the change list with its chains, deletions and withdrawn records.
#include <gtest/gtest.h>

#include "app/ProgramEnd.h"
#include "rewrite/NewNameOrder.h"
#include "tests/support/RewriteRig.h"

namespace vc::test {
namespace {

// Runs the three steps of the name order over one shared state in `rig.state`: `restoreFileOrder`
// sorts the table back so that entry k is old name k, `assignNewNumbers` numbers the names that
// stay, and `applyChangeList` then gives changed names the number of their target. The order
// matters, because change records name entries by old number and a target needs its number before
// others can take it over. The case table drives two tests, one on the numbers and one on the use
// counts. The remaining tests cover leftover change records, a large permutation and tables that
// cannot be sorted.
struct NumberCase {
    const char* what;
    // The position plus one is the old number. A negative count is a marked name with that many
    // uses, so -3 is a name used three times that is to go; 0 is an unused name.
    std::vector<std::pair<std::string, int>> names;  // in NAME2.DAT order: text, use count
    // Each pair is {old name, target}. Target 0 is a deletion, and {0, 0} is a withdrawn record
    // that changes nothing.
    std::vector<std::pair<int, int>> changes;         // old numbers, as after the closing pass
    // 0 stands for a name without a place in the new file. A replaced name repeats its target's
    // number: with Cole (4) replaced by Adams (2), {1, 2, 0, 2} gives both of them 2.
    std::vector<int> expected;                        // newNumber of old names 1 to N
    // These entries have a positive count in the input and are expected to come out with its sign
    // turned.
    std::vector<int> remarked = {};                   // used names whose change still stands
};

// Number 1 goes to the first special name in file order that has no change of its own, and the
// other used names count up from 2. With Adams, Baker (unused), Name and Cole this gives {2, 0, 1,
// 3}. Without a root, 1 stays free and the first used name still gets 2. Chains are followed to
// their end whatever the order of the records, and a chain that runs into a cycle gives 0.
const NumberCase kNumberCases[] = {
    {"unused root, used, unused, used", {{"Name", 0}, {"Adams", 3}, {"Baker", 0}, {"Cole", 1}}, {}, {1, 2, 0, 3}},
    {"Adams deleted", {{"Name", 0}, {"Adams", -3}, {"Baker", 0}, {"Cole", 1}}, {{2, 0}}, {1, 0, 0, 2}},
    {"Cole replaced by Adams", {{"Name", 0}, {"Adams", 3}, {"Baker", 0}, {"Cole", -1}}, {{4, 2}}, {1, 2, 0, 2}},
    {"withdrawn change", {{"Name", 0}, {"Adams", 3}, {"Baker", 0}, {"Cole", 1}}, {{0, 0}}, {1, 2, 0, 3}},
    {"used root keeps 1", {{"Name", 5}, {"Adams", 3}, {"Baker", 0}, {"Cole", 1}}, {}, {1, 2, 0, 3}},
    {"root later in the file", {{"Adams", 3}, {"Baker", 0}, {"Name", 0}, {"Cole", 1}}, {}, {2, 0, 1, 3}},
    {"no root at all", {{"Adams", 3}, {"Baker", 0}, {"Cole", 1}}, {}, {2, 0, 3}},
    {"unused second special name is dropped", {{"Name", 0}, {"Adams", 3}, {"NAME", 0}, {"Cole", 1}}, {}, {1, 2, 0, 3}},
    {"used second special name is numbered like any name",
     {{"name", 2}, {"Adams", 3}, {"NAME    ", 4}, {"Cole", 1}}, {}, {1, 2, 3, 4}},
    {"special-name spellings", {{"NAMES", 0}, {"name  ", 0}, {"Adams", 1}, {"Name", 0}}, {}, {0, 1, 2, 0}},
    {"replacement chain A->B, B->C", {{"Name", 0}, {"A", -2}, {"B", -1}, {"C", 1}}, {{2, 3}, {3, 4}}, {1, 2, 2, 2}},
    {"chain written the other way round", {{"Name", 0}, {"A", -2}, {"B", -1}, {"C", 1}}, {{3, 4}, {2, 3}}, {1, 2, 2, 2}},
    {"long chain", {{"Name", 0}, {"A", -1}, {"B", -1}, {"C", -1}, {"D", -1}, {"E", 7}},
     {{2, 3}, {3, 4}, {4, 5}, {5, 6}}, {1, 2, 2, 2, 2, 2}},
    {"chain ending in a deletion", {{"Name", 0}, {"A", -2}, {"B", -1}, {"C", 1}}, {{2, 3}, {3, 0}}, {1, 0, 0, 2}},
    {"a later record for the same name decides", {{"Name", 0}, {"A", -2}, {"B", 1}, {"C", 1}}, {{2, 3}, {2, 4}}, {1, 3, 2, 3}},
    {"a withdrawn record between two", {{"Name", 0}, {"A", -2}, {"B", 1}, {"C", 1}}, {{2, 3}, {0, 0}}, {1, 2, 2, 3}},
    {"replaced by the root", {{"Name", 0}, {"A", -2}, {"B", 1}}, {{2, 1}}, {1, 1, 2}},
    // A special name with a change of its own (a marked name renamed "Name" in place) is no
    // root: it goes where its change sends it, and the root is the next special name, if any.
    {"a special name with a change follows it", {{"Name", 0}, {"A", 1}, {"B", 1}}, {{1, 2}}, {2, 2, 3}},
    {"a marked special name follows its replacement", {{"Name", -2}, {"Baker", 1}, {"Cole", 1}}, {{1, 2}}, {2, 2, 3}},
    {"a deleted special name gets 0", {{"Name", -2}, {"Baker", 1}}, {{1, 0}}, {0, 2}},
    {"a changed special name leaves the root to the next one", {{"Name", -2}, {"Baker", 1}, {"NAME", 0}},
     {{1, 2}}, {2, 2, 1}},
    {"a used special name whose change stands is marked again", {{"Name", 3}, {"Baker", 1}}, {{1, 2}, {0, 0}},
     {2, 2}, {1}},
    {"cycle A->B, B->A", {{"Name", 0}, {"A", -1}, {"B", -1}, {"C", 1}}, {{2, 3}, {3, 2}}, {1, 0, 0, 2}},
    {"chain into a cycle", {{"Name", 0}, {"A", -1}, {"B", -1}, {"C", -1}, {"D", 1}}, {{2, 3}, {3, 4}, {4, 3}}, {1, 0, 0, 0, 2}},
    {"self replacement", {{"Name", 0}, {"A", -1}, {"B", 1}}, {{2, 2}}, {1, 0, 2}},
    // The review made A's count positive again by withdrawing one of its two changes.
    {"a change that still stands for a used name", {{"Name", 0}, {"A", 2}, {"B", 1}, {"C", 1}},
     {{2, 4}, {0, 0}}, {1, 3, 2, 3}, {2}},
};

class NumberTable : public testing::TestWithParam<NumberCase> {};
// GoogleTest finds this overload by the argument's namespace and prints the case's name in a
// failure in place of the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.what; }

// The table comes in alphabetical order, as the editing screens leave it.
std::vector<TableEntry> alphabetical(const NumberCase& c) {
    std::vector<TableEntry> entries;
    // The old number is set before the sort. It is all that `restoreFileOrder` has to go by
    // afterwards, since the position in the table no longer tells it.
    for (std::size_t i = 0; i < c.names.size(); ++i)
        entries.push_back(TableEntry{c.names[i].first, c.names[i].second, static_cast<std::int32_t>(i + 1)});
    // The sort is stable and ignores case, so names that differ in case alone, such as "Name" and
    // "NAME", stay in file order among themselves.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TableEntry& a, const TableEntry& b) { return upperAscii(a.name) < upperAscii(b.name); });
    return entries;
}

TEST_P(NumberTable, NewNumbersFollowTheFileOrderAndTheChanges) {
    const NumberCase& c = GetParam();
    RewriteRig rig;
    rig.setTable(alphabetical(c));
    // The list is opened even when a case has no changes, because both later steps take it.
    rig.openChanges(c.changes);

    // From here on entry k is old name k, which the lookups by old number below rely on.
    restoreFileOrder(rig.state.progress, rig.state.names);
    // The change list is needed here too: a special name with a standing change must not be taken
    // for the root. In {"Name" -> "A"} the name gets 2 along with A, and no entry gets 1.
    assignNewNumbers(rig.state.progress, rig.state.counts, rig.state.names, rig.state.changes);
    // This step must follow the numbering. For A->B, B->C it reads C's finished number 2 and gives
    // it to A and B as well.
    applyChangeList(rig.state.counts, rig.state.names, rig.state.changes);

    std::vector<int> numbers;
    for (std::int32_t k = 1; k <= rig.state.counts.nameCount; ++k) {
        NameEntry e = rig.entry(k);
        EXPECT_EQ(e.oldNumber, k) << "entry " << k << " after the re-ordering";
        // The text is checked beside the number, so that an entry whose number moved without its
        // name shows. Trailing blanks are trimmed on both sides because one case, "NAME    ",
        // brings its own.
        EXPECT_EQ(trimTrailingBlanks(nameField(e)), trimTrailingBlanks(c.names[static_cast<std::size_t>(k - 1)].first));
        numbers.push_back(e.newNumber);
    }
    // Whole vectors are compared, so a wrong `nameCount` fails here as well as a wrong number.
    EXPECT_EQ(numbers, c.expected);
    EXPECT_FALSE(rig.state.changes.isOpen()) << "CHANGES.LST is closed";
    EXPECT_TRUE(rig.dir.exists("CHANGES.LST")) << "and still on disk";
}

// Looks at the use counts after the same three steps: the root is lifted to at least 1, changes
// that still stand turn the sign, and other counts stay.
TEST_P(NumberTable, TheRootSurvivesWithACountOfAtLeastOne) {
    const NumberCase& c = GetParam();
    RewriteRig rig;
    rig.setTable(alphabetical(c));
    rig.openChanges(c.changes);
    restoreFileOrder(rig.state.progress, rig.state.names);
    assignNewNumbers(rig.state.progress, rig.state.counts, rig.state.names, rig.state.changes);
    applyChangeList(rig.state.counts, rig.state.names, rig.state.changes);

    bool rootSeen = false;
    for (std::int32_t k = 1; k <= rig.state.counts.nameCount; ++k) {
        NameEntry e = rig.entry(k);
        int original = c.names[static_cast<std::size_t>(k - 1)].second;
        // Number 1 alone does not identify the root. In "replaced by the root" entry A also ends
        // with 1, but its text is not special and its count is -2, so it falls through to the
        // branches below.
        if (e.newNumber == 1 && e.useCount > 0 && !rootSeen && isSpecialName(nameField(e))) {
            rootSeen = true;
            // An unused root comes out with 1, while a root used 5 times keeps its 5.
            EXPECT_EQ(e.useCount, std::max(original, 1));
        } else if (std::find(c.remarked.begin(), c.remarked.end(), k) != c.remarked.end()) {
            // For A with count 2 and the standing change {2, 4}, the expected count is -2, as if
            // the name had been marked all along.
            EXPECT_EQ(e.useCount, -original) << "entry " << k << " is marked again";
        } else {
            // This covers dropped names, which stay at 0, and deleted or replaced ones, which keep
            // their negative count.
            EXPECT_EQ(e.useCount, original) << "entry " << k << " keeps its count";
        }
    }
}

// GoogleTest wants unique test names of letters, digits and underscores, so `testName` is given
// each case's text and two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Cases, NumberTable, testing::ValuesIn(kNumberCases),
                         [](const auto& p) { return testName(p.param.what); });

TEST(NewNameOrder, OnlyTheRecordsOfThisRunAreRead) {
    RewriteRig rig;
    rig.setTable({{"Name", 0, 1}, {"Adams", 3, 2}, {"Baker", -1, 3}, {"Cole", 1, 4}});
    // The first list is the longer one, so that two of its records can be left behind the single
    // record written next.
    rig.openChanges({{3, 2}, {2, 0}, {4, 0}});
    rig.state.changes.close();
    rig.openChanges({{3, 2}});  // the other two are leftovers of an earlier run
    restoreFileOrder(rig.state.progress, rig.state.names);
    assignNewNumbers(rig.state.progress, rig.state.counts, rig.state.names, rig.state.changes);
    applyChangeList(rig.state.counts, rig.state.names, rig.state.changes);
    // Had the leftover {2, 0} been read, Adams would be 0 here, and Baker with it, since its
    // replacement leads to Adams. The leftover {4, 0} would likewise take Cole's 3 away.
    EXPECT_EQ(rig.entry(2).newNumber, 2);
    EXPECT_EQ(rig.entry(3).newNumber, 2);
    EXPECT_EQ(rig.entry(4).newNumber, 3);
}

TEST(NewNameOrder, AnyPermutationIsPutBackIntoFileOrder) {
    RewriteRig rig;
    const int n = 500;
    std::vector<TableEntry> entries;
    // 1009 is prime and does not divide 7919, so the 500 remainders are all different. The first
    // is 856, so alphabetical order and file order have little in common.
    for (int k = 1; k <= n; ++k) entries.push_back(TableEntry{numbered((k * 7919) % 1009), 1, k});
    std::vector<TableEntry> shuffled;
    // 211 and 500 share no factor, so i * 211 % 500 meets each index once. The second entry taken
    // is index 211, which is old name 212.
    for (int i = 0; i < n; ++i) shuffled.push_back(entries[static_cast<std::size_t>((i * 211) % n)]);
    rig.setTable(shuffled);
    rig.openChanges({});
    restoreFileOrder(rig.state.progress, rig.state.names);
    for (int k = 1; k <= n; ++k) {
        // An assertion that stops at the first mismatch, since one misplaced entry would otherwise
        // bring hundreds of messages.
        ASSERT_EQ(rig.entry(k).oldNumber, k);
        ASSERT_EQ(rig.nameAt(k), entries[static_cast<std::size_t>(k - 1)].name);
    }
    EXPECT_EQ(rig.state.run.statusText, "Re-ordering the names");
}

// A table that `restoreFileOrder` cannot sort, and the start of the screen line that tells the
// user why.
struct SortFailureCase {
    const char* what;
    bool emptyTable;
    bool badHandle;
    const char* line;
};

class ReorderFailure : public testing::TestWithParam<SortFailureCase> {};
void PrintTo(const SortFailureCase& c, std::ostream* out) { *out << c.what; }

// Follows a failed sort to the end of the program: the message appears, a key is awaited, and
// `ProgramEnd` carries exit code 1 out to the caller.
TEST_P(ReorderFailure, ShowsTheMessageOverTheStatusScreenAndEndsAfterAKey) {
    const SortFailureCase& c = GetParam();
    RewriteRig rig;
    if (c.emptyTable)
        rig.createTable(0);
    else
        rig.setTable({{"Name", 0, 1}, {"Adams", 1, 2}});
    if (c.badHandle) rig.state.names.release();  // no longer live
    rig.openChanges({});
    bool keyAsked = false;
    // The check stands before the key in the script, so `keyAsked` becomes true only if the
    // program really comes to read the keyboard.
    rig.console.check([&] { keyAsked = true; }).key('x');

    try {
        runOnScreen(rig.state.progress, [&] { restoreFileOrder(rig.state.progress, rig.state.names); });
        // Reached only if nothing was thrown. FAIL returns from the test, so the screen checks
        // below are not run on a program that went on.
        FAIL() << "the program must end";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 1) << "a run that cannot go on is a failure";
    }
    EXPECT_TRUE(keyAsked);
    EXPECT_TRUE(rig.console.scriptDone());
    int row = 0;
    // Looks for a row that begins with the message; `rfind` with position 0 tests the start of the
    // row alone. Row 0 does not exist on the screen and so means not found.
    for (int r = 1; r <= 25; ++r)
        if (rig.console.rowText(r).rfind(c.line, 0) == 0) row = r;
    ASSERT_GT(row, 0) << rig.console.dump();
    // The prompt stands two rows below the message, so on 25 rows the message can be no lower than
    // 23.
    ASSERT_LE(row, 23);
    EXPECT_EQ(rig.console.textAt(row + 2, 1, 24), "Hit any key to continue.");
    // Not cleared: the shaded backdrop and the status window are still there.
    EXPECT_EQ(rig.console.at(10, 40).ch, 178);
    EXPECT_TRUE(rig.console.contains("Re-ordering the names"));
    EXPECT_EQ(rig.screen.fg(), 7);
    EXPECT_EQ(rig.screen.bg(), 0);
    EXPECT_TRUE(rig.dir.exists("CHANGES.LST"));
    // The sort comes before any record is rewritten, so a failure here must not leave a half-made
    // new file behind.
    EXPECT_FALSE(rig.dir.exists("INDIV2.NEW"));
}

INSTANTIATE_TEST_SUITE_P(Codes, ReorderFailure,
                         testing::Values(SortFailureCase{"no names", true, false, "Array bounds error."},
                                         SortFailureCase{"not a handle", false, true, "Array unsuitable for sorting."}),
                         [](const auto& p) { return testName(p.param.what); });

}  // namespace
}  // namespace vc::test
