// The change rules without a screen: what typing a text, a deletion and a merge come to, the
// changes they make, the standing-change rule and the old-to-new mapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChangeMapping.h"
#include "core/ChangeText.h"
#include "core/NameChange.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/RunRig.h"

namespace vc::test {
namespace {

// Each test judges a wish about a name and may then carry the verdict out. Judging takes the table
// and the change list and returns a ChangeVerdict; carryOut() turns that verdict into a new
// spelling or a recorded change with its mark. A mark is a negative use count, or a standing
// change where the count cannot show it. Verdicts therefore depend on the changes carried out
// before them, and the order of the calls within a test matters.
class NameChangeTest : public testing::Test, public RunRig {
protected:
    // In name order, as after the alphabetising: 1 Name, 2 BROWN (unused), 3 JONES, 4 SMITH,
    // 5 SMYTHE (marked), 6 WHITE.
    void SetUp() override {
        // The second value is the use count. SMYTHE starts at -2, marked by its count alone, as
        // the list opened below is empty.
        buildNameTable(state.names, std::vector<TableRow>{
                                        {"Name", 0}, {"BROWN", 0}, {"JONES", 4}, {"SMITH", 7}, {"SMYTHE", -2}, {"WHITE", 3}});
        state.names.searchByName(6);
        state.changes.open(fs, dir.dir());
    }
    CaseDictionary dictionary() { return CaseDictionary(fs, dir.dir()); }
    NameEntry entry(std::int32_t k) const { return state.names.entry(k); }
};

// One typed text with the verdict it must give. k is the entry being edited, and into is the index
// of the entry it would merge with, or 0 where there is no merge.
struct TypedCase {
    const char* what;
    std::int32_t k;
    std::string typed;
    ChangeKind kind;
    std::int32_t into;
    std::string firstLine;  // of the box, empty for none
};

TEST_F(NameChangeTest, WhatTypingATextComesTo) {
    // In the last case JONES is followed by eleven blanks, so X is the seventeenth character. It
    // is cut off and the text finds entry 3. Typing Smith for entry 1 is refused before the text
    // is looked up as a merge with entry 4.
    const std::vector<TypedCase> cases = {
        {"nothing typed", 4, "", ChangeKind::NoChange, 0, ""},
        {"the special name", 1, "Smith", ChangeKind::Refused, 0, "Name is a special case in the"},
        {"only the letter case", 4, "Smith", ChangeKind::LetterCase, 0, ""},
        {"the same text", 4, "SMITH", ChangeKind::LetterCase, 0, ""},
        {"a text not in the table", 4, "SMITHSON", ChangeKind::NewSpelling, 0, ""},
        {"another name, in any case", 4, "jones", ChangeKind::Merge, 3, ""},
        {"an unused name", 4, "Brown", ChangeKind::Merge, 2, ""},
        {"a marked name", 4, "SMYTHE", ChangeKind::Refused, 0, "The replacement name is marked for"},
        {"past 16 characters", 4, "JONES           X", ChangeKind::Merge, 3, ""},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one table and one list without a reset between them, which works because
        // a verdict is only an answer until carryOut() gets it.
        const ChangeVerdict verdict = judgeNewName(state.names, state.changes, c.k, c.typed);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.into, c.into);
        EXPECT_EQ(verdict.lines.empty() ? "" : verdict.lines[0], c.firstLine);
        // A box has a title and lines together or neither.
        EXPECT_EQ(verdict.title.empty(), c.firstLine.empty());
    }
    EXPECT_EQ(state.changes.count(), 0) << "judging changes nothing";
}

TEST_F(NameChangeTest, ANameWithAChangeOfItsOwnIsMarkedWhateverItsCount) {
    // The deletion is recorded in the list and turns the count of WHITE from 3 to -3.
    ASSERT_TRUE(carryOut(state.names, state.changes, dictionary(), 6, judgeDeletion(state.names, 6)));
    NameEntry white = entry(6);
    white.useCount = 3;  // as after a withdrawal of a second change of the same name
    // With the count back at 3 the entry looks unmarked, so the refusal below has to come from the
    // list. Judging by the count alone would let SMITH be merged into a name that is going away.
    state.names.setEntry(6, white);
    const ChangeVerdict verdict = judgeNewName(state.names, state.changes, 4, "WHITE");
    EXPECT_EQ(verdict.kind, ChangeKind::Refused);
    EXPECT_EQ(verdictLine(verdict),
              "The replacement name is marked for replacement or deletion.  You cannot do this with this ZORBIK version.");
}

TEST_F(NameChangeTest, DeletionsAndTheirRefusals) {
    EXPECT_EQ(judgeDeletion(state.names, 1).kind, ChangeKind::Refused);
    EXPECT_EQ(judgeDeletion(state.names, 5).lines[0], "This name is already slated for");
    const ChangeVerdict unused = judgeDeletion(state.names, 2);
    // BROWN has a count of 0, so there is nothing to delete. The answer is a reminder and not a
    // refusal, and no change would be recorded.
    EXPECT_EQ(unused.kind, ChangeKind::NoChange);
    EXPECT_EQ(unused.title, "Reminder");
    EXPECT_EQ(judgeDeletion(state.names, 3).kind, ChangeKind::Deletion);
}

TEST_F(NameChangeTest, CarryingOutRecordsAndMarks) {
    // carryOut() returns true when it records a change in the list. SMITH goes from 7 to -7, so
    // the old count is still there for a withdrawal, and BROWN goes from 0 to 1.
    EXPECT_TRUE(carryOut(state.names, state.changes, dictionary(), 4, judgeNewName(state.names, state.changes, 4, "brown")));
    EXPECT_EQ(entry(4).useCount, -7);
    EXPECT_EQ(entry(2).useCount, 1) << "an unused replacement is kept by one use";
    EXPECT_TRUE(carryOut(state.names, state.changes, dictionary(), 3, judgeDeletion(state.names, 3)));
    EXPECT_EQ(entry(3).useCount, -4);
    // A change of letter case alters the table at once and makes no record, hence false. It does
    // go into the dictionary, with the padding trimmed.
    EXPECT_FALSE(carryOut(state.names, state.changes, dictionary(), 6, judgeNewName(state.names, state.changes, 6, "wHITE")));
    EXPECT_EQ(nameField(entry(6)), "wHITE           ");
    EXPECT_EQ(dir.readText("ZORBIK.DCT"), "wHITE\r\n");
    // The text is in no other entry, so the entry itself is renamed, again without a record. The
    // dictionary stays as it was: it holds spellings that differ in case, and this one is another
    // name.
    EXPECT_FALSE(carryOut(state.names, state.changes, dictionary(), 6, judgeNewName(state.names, state.changes, 6, "Whitby")));
    EXPECT_EQ(nameField(entry(6)), "Whitby          ");
    EXPECT_EQ(dir.readText("ZORBIK.DCT"), "wHITE\r\n") << "a new spelling is not remembered";
    EXPECT_EQ(judgeNewName(state.names, state.changes, 3, "WHITBY").into, 6) << "the new spelling is found";
    // Four verdicts were carried out, but the two changes of spelling left no record.
    EXPECT_EQ(state.changes.count(), 2);
    EXPECT_EQ(changeText(state.names, state.changes.tableChange(1), false), "SMITH            replaced by BROWN           ");
    EXPECT_EQ(changeText(state.names, state.changes.tableChange(2), false), "JONES            to be deleted");

    // The withdrawal uses the record to find entry 4 and turns its count from -7 back to 7. Record
    // 1 stays in the list as a withdrawn one, which is what the two texts below describe.
    withdrawChange(state.names, state.changes, 1);
    EXPECT_EQ(entry(4).useCount, 7);
    EXPECT_EQ(changeText(state.names, state.changes.tableChange(1), true), "This change deleted.");
    EXPECT_EQ(changeText(state.names, state.changes.tableChange(1), false), "This change deleted");
}

// A check that writes nothing judges on a change set in memory and carries out without the
// dictionary: the same verdicts, the marks of its own changes, and no file touched.
TEST_F(NameChangeTest, AChangeSetInMemoryJudgesByTheSameRulesAndWritesNothing) {
    ChangeList memory;
    memory.openInMemory();
    ASSERT_TRUE(memory.isOpen());
    // This form of carryOut() takes no dictionary, so a change of letter case reaches the table
    // and nothing else.
    EXPECT_FALSE(carryOut(state.names, memory, 6, judgeNewName(state.names, memory, 6, "wHITE")));
    EXPECT_EQ(nameField(entry(6)), "wHITE           ");
    const ChangeVerdict brown = judgeNewName(state.names, memory, 2, "Jones");
    ASSERT_EQ(brown.kind, ChangeKind::Merge);
    // Negating a count of 0 gives 0, so the mark on BROWN can be seen only in the list. The merge
    // into BROWN judged next is refused for that reason.
    EXPECT_TRUE(carryOut(state.names, memory, 2, brown));
    EXPECT_EQ(entry(2).useCount, 0) << "an unused name stays at 0, marked by its change alone";
    EXPECT_EQ(entry(3).useCount, 4);
    const ChangeVerdict into = judgeNewName(state.names, memory, 4, "BROWN");
    EXPECT_EQ(into.kind, ChangeKind::Refused);
    EXPECT_EQ(verdictLine(into),
              "The replacement name is marked for replacement or deletion.  You cannot do this with this ZORBIK version.");
    EXPECT_EQ(memory.count(), 1);
    // Indexed by name, with element 0 unused: BROWN at 2 goes to 3, and -1 means no standing
    // change.
    EXPECT_EQ(memory.standingChanges(6), (std::vector<std::int32_t>{-1, -1, 3, -1, -1, -1, -1}));
    EXPECT_FALSE(dir.exists("ZORBIK.DCT"));
    // SetUp() opened the list on disk, so the file exists; it must still be empty.
    EXPECT_EQ(dir.read("CHANGES.LST"), std::vector<std::uint8_t>{}) << "the list on disk is not the one judged";
    EXPECT_EQ(state.changes.count(), 0);
}

TEST_F(NameChangeTest, AMergeIntoTheLeaderIsMadeOnce) {
    // The leader of a group may itself be among the names to merge, and merging it into itself is
    // no change.
    EXPECT_EQ(judgeMerge(state.names, state.changes, 4, 4).kind, ChangeKind::NoChange);
    const ChangeVerdict first = judgeMerge(state.names, state.changes, 4, 3);
    ASSERT_EQ(first.kind, ChangeKind::Merge);
    ASSERT_TRUE(carryOut(state.names, state.changes, dictionary(), 4, first));
    // SMITH now has a standing change to this same leader, so repeating the merge must not append
    // a second record.
    const ChangeVerdict again = judgeMerge(state.names, state.changes, 4, 3);
    EXPECT_EQ(again.kind, ChangeKind::NoChange);
    EXPECT_TRUE(again.title.empty()) << "answered with a beep, not a box";
    EXPECT_FALSE(again.lines.empty());
    // SMYTHE is marked by its count of -2 and cannot serve as a leader.
    EXPECT_EQ(judgeMerge(state.names, state.changes, 6, 5).kind, ChangeKind::Refused);
    EXPECT_EQ(markNote(state.names, state.changes.standingChanges(6)[4]), "merged into JONES");
}

TEST_F(NameChangeTest, TheLastRecordOfANameStandsAndAWithdrawnOneNamesNothing) {
    state.changes.append(4, 3);
    state.changes.append(4, 0);
    state.changes.append(6, 2);
    state.changes.append(3, 9);  // a new name beyond the table is a deletion
    state.changes.withdraw(3);
    const std::vector<std::int32_t> standing = state.changes.standingChanges(6);
    // Name 4 has two records and the later one, the deletion, stands. Name 6 had record 3, which
    // was withdrawn, so it is back at -1. Name 3 points to 9, past the 6 names, and becomes 0.
    EXPECT_EQ(standing, (std::vector<std::int32_t>{-1, -1, -1, 0, 0, -1, -1}));
    EXPECT_TRUE(state.changes.hasStandingChange(4));
    EXPECT_FALSE(state.changes.hasStandingChange(6));
    EXPECT_EQ(markNote(state.names, standing[4]), "to be deleted");
    // Without a standing change there is no target to name, so the note falls back to the bare
    // word.
    EXPECT_EQ(markNote(state.names, standing[6]), "marked");
}

// For each old name, target holds the name that replaces it, 0 for a deletion or none, and
// assigned holds the new number of a name that stays. The result gives the number where each name
// finally ends up, with element 0 unused.
TEST(ChangeMapping, ChainsEndWhereTheirLastNameGoesAndCyclesAndDeletionsEndInZero) {
    constexpr std::int32_t none = ChangeList::kNoChange;
    struct Case {
        const char* what;
        std::vector<std::int32_t> target, assigned, expected;
    };
    // In the chain, 4 goes to 3, 3 to 2 and 2 to 1, which stays and has number 5, so all four give
    // 5. In the last case 1 leads to 2, and 2 and 3 lead to each other; no name there stays, so
    // the walk must stop and give 0 for all three.
    const std::vector<Case> cases = {
        {"no change", {0, none, none}, {0, 1, 2}, {0, 1, 2}},
        {"one replacement", {0, 2, none}, {0, 0, 2}, {0, 2, 2}},
        {"a chain, walked from its middle first", {0, none, 1, 2, 3}, {0, 5, 0, 0, 0}, {0, 5, 5, 5, 5}},
        {"a chain into a deletion", {0, 2, 0, none}, {0, 0, 0, 3}, {0, 0, 0, 3}},
        {"a cycle", {0, 2, 3, 1, none}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 4}},
        {"into a cycle", {0, 2, 3, 2}, {0, 7, 8, 9}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(followChanges(c.target, c.assigned), c.expected) << c.what;
}

}  // namespace
}  // namespace vc::test
