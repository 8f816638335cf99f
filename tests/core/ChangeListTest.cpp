// CHANGES.LST on a real directory: the bytes of appended, withdrawn and converted records,
// a leftover file from an earlier run, open without clearing, close and delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "core/ChangeList.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/RunRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixture holds a change list on a real directory together with a name table to convert
// against. Records name table positions while the list is in use, and the closing pass replaces
// them by the oldNumber of those positions. file() looks at the directory itself, even while the
// list is open, so the tests see that a change has reached the file without waiting for close().
class ChangeListTest : public testing::Test, public RunRig {
protected:
    // A table of 300 names; entries 300 and 5 hold NAME2.DAT records 700 and 88.
    void tableOf300() {
        // Name10 would sort before Name2, but these tests address entries by index and need no
        // order. 300 entries give positions that need both bytes of a record field.
        std::vector<std::string> names;
        for (int i = 1; i <= 300; ++i) names.push_back("Name" + std::to_string(i));
        buildNameTable(state.names, names);
        state.counts.nameCount = 300;
        setOldNumber(300, 700);
        setOldNumber(5, 88);
    }
    // Reads the whole entry, changes one field and stores it back, so the name and count stay as
    // built.
    void setOldNumber(std::int32_t index, std::int32_t oldNumber) {
        NameEntry entry = entryAt(state.names, index);
        entry.oldNumber = oldNumber;
        storeEntry(state.names, index, entry);
    }

    Bytes file() const { return dir.read("CHANGES.LST"); }
};

TEST_F(ChangeListTest, AppendAndWithdrawWriteTheRecordBytes) {
    state.changes.open(state.run.fs, state.run.dataDirectory);
    EXPECT_TRUE(dir.exists("CHANGES.LST"));
    EXPECT_EQ(file(), Bytes{});
    state.changes.append(300, 5);
    // A record is two 16-bit numbers with the low byte first: 300 is 0x012C and becomes 2C 01, and
    // 5 becomes 05 00.
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00}));
    state.changes.append(300, 0);
    EXPECT_EQ(state.changes.count(), 2);
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00, 0x2C, 0x01, 0x00, 0x00}));
    // The withdrawn record is overwritten with zeros and not cut out, so the records after it
    // would keep their numbers.
    state.changes.withdraw(2);
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(state.changes.count(), 2) << "withdrawing keeps the count";
}

TEST_F(ChangeListTest, ReadGivesBackWhatWasWritten) {
    state.changes.open(state.run.fs, state.run.dataDirectory);
    // 32767 is the largest value of a signed 16-bit field and is stored as FF 7F.
    state.changes.append(32767, 1);
    // Record 2 lies just past the one appended, so write() can extend the file. 256 is stored as
    // 00 01, which a swap of the two bytes would turn into 1.
    state.changes.write(2, 256, 300);
    ChangeRecord first = state.changes.record(1);
    ChangeRecord second = state.changes.record(2);
    EXPECT_EQ(first.oldName, 32767);
    EXPECT_EQ(first.newName, 1);
    EXPECT_EQ(second.oldName, 256);
    EXPECT_EQ(second.newName, 300);
    EXPECT_EQ(file(), (Bytes{0xFF, 0x7F, 0x01, 0x00, 0x00, 0x01, 0x2C, 0x01}));
}

TEST_F(ChangeListTest, TheClosingPassTurnsPositionsIntoOldNumbers) {
    tableOf300();
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(300, 5);  // a replacement
    state.changes.append(300, 0);  // a deletion
    state.changes.append(5, 300);  // withdrawn below
    state.changes.withdraw(3);
    state.changes.write(4, 300, 5);  // beyond changeCount: not this run's
    // Positions 300 and 5 become 700 and 88, that is BC 02 and 58 00. A new name of 0 stays 0
    // because it stands for a deletion and not for a table position. The pass ends at the count of
    // 3, so the fourth record keeps 300 and 5.
    state.changes.convertToOldNumbers(state.names);
    EXPECT_EQ(file(), (Bytes{0xBC, 0x02, 0x58, 0x00,    // 700, 88
                             0xBC, 0x02, 0x00, 0x00,    // 700, deletion
                             0x00, 0x00, 0x00, 0x00,    // withdrawn, unchanged
                             0x2C, 0x01, 0x05, 0x00})); // untouched
    EXPECT_EQ(nameField(entryAt(state.names, 0)), std::string(16, '\0'))
        << "element 0 was only read";
}

// A list left by an earlier run is replaced by a new file: its records are never read, and a
// second name of the leftover (a hard link) keeps every byte.
TEST_F(ChangeListTest, ALeftoverFileIsReplacedByANewOneAndAnotherNameOfItKeepsItsBytes) {
    Bytes leftover;
    // Ten records make 40 bytes, while the new list will have 12, so anything left of the old
    // contents would show behind the third record.
    for (std::uint8_t k = 1; k <= 10; ++k) leftover.insert(leftover.end(), {k, 0, static_cast<std::uint8_t>(k + 100), 0});
    dir.write("CHANGES.LST", leftover);
    // Both names lead to the same file contents. Emptying CHANGES.LST in place would empty
    // KEPT.LST too, so the open has to put a different file under the name.
    std::filesystem::create_hard_link(dir.path() / "CHANGES.LST", dir.path() / "KEPT.LST");
    state.changes.open(state.run.fs, state.run.dataDirectory);
    EXPECT_EQ(state.changes.count(), 0);
    EXPECT_EQ(file(), Bytes{}) << "the open makes a new, empty file";
    state.changes.append(300, 5);
    state.changes.append(12, 0);
    state.changes.append(2, 1);
    state.changes.close();
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00}));
    // The count outlives the close, so it can still be asked for once the file is let go.
    EXPECT_EQ(state.changes.count(), 3);
    EXPECT_EQ(dir.read("KEPT.LST"), leftover) << "the other name of the leftover is never written";
}

TEST_F(ChangeListTest, AFileInAnotherLetterCaseIsTheSameFile) {
    dir.write("changes.lst", {1, 0, 2, 0});
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(3, 4);
    state.changes.close();
    // The new list takes over the spelling already in the directory; a second file in capitals
    // would appear here.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"changes.lst"}));
    EXPECT_EQ(dir.read("changes.lst"), (Bytes{3, 0, 4, 0}));
}

// The in-memory form keeps the same records by the same rules as the file, and no file.
TEST_F(ChangeListTest, TheInMemoryFormHoldsWhatTheFileHoldsAndWritesNothing) {
    tableOf300();
    // One set of edits serves both forms, so a difference between them can only come from how they
    // keep records. Withdrawing record 5 zeroes the change of name 9.
    auto edit = [](ChangeList& changes) {
        changes.append(20, 5);
        changes.append(5, 0);
        changes.append(20, 7);    // the last record of 20 stands
        changes.append(12, 290);  // a new name beyond the 280 asked about is a deletion
        changes.append(9, 3);     // withdrawn below
        changes.append(290, 1);   // a name beyond them has no standing change
        changes.withdraw(5);
    };
    ChangeList memory;
    memory.openInMemory();
    edit(memory);
    // Checked before the file form is opened, since that open creates CHANGES.LST in the same
    // directory.
    EXPECT_EQ(dir.listing(), std::vector<std::string>{}) << "the in-memory form writes no file";
    state.changes.open(state.run.fs, state.run.dataDirectory);
    edit(state.changes);

    EXPECT_EQ(memory.count(), state.changes.count());
    // Six records, the withdrawn fifth included: it still has its number and reads as zeros in
    // both forms.
    for (std::int32_t r = 1; r <= 6; ++r) {
        EXPECT_EQ(memory.record(r).oldName, state.changes.record(r).oldName) << r;
        EXPECT_EQ(memory.record(r).newName, state.changes.record(r).newName) << r;
    }
    // The result is indexed by name from 0 to 280, hence 281 elements. Name 20 has records 1 and 3
    // and the later one gives 7; name 12 points to 290, past the limit, and becomes 0.
    const std::vector<std::int32_t> standing = memory.standingChanges(280);
    EXPECT_EQ(standing, state.changes.standingChanges(280));
    ASSERT_EQ(standing.size(), 281u);
    EXPECT_EQ(standing[20], 7);
    EXPECT_EQ(standing[12], 0);
    EXPECT_EQ(standing[9], ChangeList::kNoChange);
    // This form also tells which record stands. Record numbers begin at 1, so 0 is free to mean
    // that there is none.
    const std::vector<ChangeList::Standing> records = memory.standingRecords(280);
    EXPECT_EQ(records[20].record, 3);
    EXPECT_EQ(records[20].newName, 7);
    EXPECT_EQ(records[5].record, 2);
    EXPECT_EQ(records[5].newName, 0);
    EXPECT_EQ(records[9].record, 0) << "a withdrawn record names nothing";
    // Asked about one name at a time and without a limit, so 290 may be asked about too. 7 occurs
    // as a new name only.
    for (std::int32_t k : {20, 5, 12, 9, 7, 290})
        EXPECT_EQ(memory.hasStandingChange(k), state.changes.hasStandingChange(k)) << k;

    // Conversion comes after the comparisons above, because the records then no longer hold table
    // positions. Record 1 was 20 to 5: entry 20 kept its own number and entry 5 holds 88.
    memory.convertToOldNumbers(state.names);
    state.changes.convertToOldNumbers(state.names);
    EXPECT_EQ(memory.numberChange(1).oldNumber, 20);
    EXPECT_EQ(memory.numberChange(1).newNumber, 88);
    for (std::int32_t r = 1; r <= 6; ++r) {
        EXPECT_EQ(memory.numberChange(r).oldNumber, state.changes.numberChange(r).oldNumber) << r;
        EXPECT_EQ(memory.numberChange(r).newNumber, state.changes.numberChange(r).newNumber) << r;
    }
    memory.remove(state.run.fs, state.run.dataDirectory);
    EXPECT_FALSE(memory.isOpen());
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"CHANGES.LST"}))
        << "only the file form wrote a file, and the in-memory form's removal leaves it";
}

TEST_F(ChangeListTest, DeleteClosesAndRemovesTheFile) {
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.append(300, 5);
    // The list is still open here, so remove() has to close the file as well as delete it.
    state.changes.remove(state.run.fs, state.run.dataDirectory);
    EXPECT_FALSE(state.changes.isOpen());
    EXPECT_FALSE(dir.exists("CHANGES.LST"));
    EXPECT_NO_THROW(state.changes.remove(state.run.fs, state.run.dataDirectory)) << "nothing left to delete";
}

TEST_F(ChangeListTest, DeleteAfterCloseStillRemovesTheFile) {
    state.changes.open(state.run.fs, state.run.dataDirectory);
    state.changes.close();
    EXPECT_TRUE(dir.exists("CHANGES.LST"));
    // Closing leaves the file on disk. remove() is given the file system and the directory, and so
    // can delete the file when the list is no longer open.
    state.changes.remove(state.run.fs, state.run.dataDirectory);
    EXPECT_FALSE(dir.exists("CHANGES.LST"));
}

}  // namespace
}  // namespace vc::test
