// CHANGES.LST on a real directory: the bytes of appended, withdrawn and converted records,
// a leftover file from an earlier run, open without clearing, close and delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editing/ChangeList.h"
#include "platform/PosixFileSystem.h"
#include "platform/VirtualConsole.h"
#include "tests/store/NameTableBuilder.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the change list functions against a CHANGES.LST in a temporary directory and compares the
// raw bytes they leave. A record is four bytes, the old name and then the new one, each a 16-bit
// number with its low byte first; record n starts at byte 4 * (n - 1). The functions share one
// RunState, which carries the open file, the record count and the name table, so a test opens the
// list before it appends, writes, withdraws or converts.
class ChangeListTest : public testing::Test {
protected:
    ChangeListTest() : screen(console), state(screen, fs) { state.dataDirectory = dir.dir(); }

    // A table of 300 names; entries 300 and 5 hold NAME2.DAT records 700 and 88.
    void tableOf300() {
        std::vector<std::string> names;
        for (int i = 1; i <= 300; ++i) names.push_back("Name" + std::to_string(i));
        buildNameTable(state.names, names);
        state.nameCount = 300;
        // 700 needs both bytes (0x02BC), so a conversion that dropped the high byte would show.
        setOldNumber(300, 700);
        setOldNumber(5, 88);
    }
    void setOldNumber(std::int32_t index, std::int32_t oldNumber) {
        NameEntry entry = entryAt(state.names, index);
        entry.oldNumber = oldNumber;
        storeEntry(state.names, index, entry);
    }

    Bytes file() const { return dir.read("CHANGES.LST"); }

    // Members are constructed in this order: screen takes console, and state takes screen and fs,
    // so state has to stay last.
    TempDir dir;
    VirtualConsole console;
    Screen screen;
    PosixFileSystem fs;
    RunState state;
};

TEST_F(ChangeListTest, AppendAndWithdrawWriteTheRecordBytes) {
    openChangeList(state);
    EXPECT_TRUE(dir.exists("CHANGES.LST"));
    EXPECT_EQ(file(), Bytes{});
    appendChange(state, 300, 5);
    // 300 is 0x012C, stored as 2C 01; the new name 5 is stored as 05 00.
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00}));
    appendChange(state, 300, 0);
    EXPECT_EQ(state.changeCount, 2);
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00, 0x2C, 0x01, 0x00, 0x00}));
    // Withdrawing zeroes record 2 in place, bytes 4 to 7, so the records around it keep their
    // numbers.
    withdrawChange(state, 2);
    EXPECT_EQ(file(), (Bytes{0x2C, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(state.changeCount, 2) << "withdrawing keeps the count";
}

TEST_F(ChangeListTest, ReadGivesBackWhatWasWritten) {
    openChangeList(state);
    appendChange(state, 32767, 1);
    // Unlike appendChange, this names its record number. 256 is stored as 00 01, which would read
    // back as 1 if the bytes were swapped.
    writeChange(state, 2, 256, 300);
    ChangeRecord first = readChange(state, 1);
    ChangeRecord second = readChange(state, 2);
    EXPECT_EQ(first.oldName, 32767);
    EXPECT_EQ(first.newName, 1);
    EXPECT_EQ(second.oldName, 256);
    EXPECT_EQ(second.newName, 300);
    EXPECT_EQ(file(), (Bytes{0xFF, 0x7F, 0x01, 0x00, 0x00, 0x01, 0x2C, 0x01}));
}

TEST_F(ChangeListTest, TheClosingPassTurnsPositionsIntoOldNumbers) {
    tableOf300();
    openChangeList(state);
    appendChange(state, 300, 5);  // a replacement
    appendChange(state, 300, 0);  // a deletion
    appendChange(state, 5, 300);  // withdrawn below
    withdrawChange(state, 3);
    writeChange(state, 4, 300, 5);  // beyond changeCount: not this run's
    // The pass stops at changeCount, here 3, so record 4 keeps its table positions 300 and 5.
    convertChangeList(state);
    EXPECT_EQ(file(), (Bytes{0xBC, 0x02, 0x58, 0x00,    // 700, 88
                             0xBC, 0x02, 0x00, 0x00,    // 700, deletion
                             0x00, 0x00, 0x00, 0x00,    // withdrawn, unchanged
                             0x2C, 0x01, 0x05, 0x00})); // untouched
    EXPECT_EQ(nameField(entryAt(state.names, 0)), std::string(16, '\0'))
        << "element 0 was only read";
}

TEST_F(ChangeListTest, ALeftoverFileIsOverwrittenFromRecordOneAndNeverCleared) {
    Bytes leftover;
    // Ten records of four bytes, k and k + 100, so any record that moved or changed can be told
    // apart.
    for (std::uint8_t k = 1; k <= 10; ++k) leftover.insert(leftover.end(), {k, 0, static_cast<std::uint8_t>(k + 100), 0});
    dir.write("CHANGES.LST", leftover);
    state.changeCount = 7;  // whatever an earlier phase left
    openChangeList(state);
    EXPECT_EQ(state.changeCount, 0);
    EXPECT_EQ(file(), leftover) << "opening does not clear";
    appendChange(state, 300, 5);
    appendChange(state, 12, 0);
    appendChange(state, 2, 1);
    closeChangeList(state);
    Bytes expected = leftover;
    const Bytes ours = {0x2C, 0x01, 0x05, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00};
    // Three appended records cover the first 12 of the 40 bytes.
    std::copy(ours.begin(), ours.end(), expected.begin());
    EXPECT_EQ(file(), expected) << "records 4 to 10 stay as they were";
    EXPECT_EQ(state.changeCount, 3);
}

TEST_F(ChangeListTest, AFileInAnotherLetterCaseIsTheSameFile) {
    dir.write("changes.lst", {1, 0, 2, 0});
    openChangeList(state);
    appendChange(state, 3, 4);
    closeChangeList(state);
    // A listing with one name shows that no second file was created beside the lower-case one.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"changes.lst"}));
    EXPECT_EQ(dir.read("changes.lst"), (Bytes{3, 0, 4, 0}));
}

TEST_F(ChangeListTest, DeleteClosesAndRemovesTheFile) {
    openChangeList(state);
    appendChange(state, 300, 5);
    deleteChangeList(state);
    EXPECT_FALSE(state.changeFile);
    EXPECT_FALSE(dir.exists("CHANGES.LST"));
    EXPECT_NO_THROW(deleteChangeList(state)) << "nothing left to delete";
}

TEST_F(ChangeListTest, DeleteAfterCloseStillRemovesTheFile) {
    openChangeList(state);
    closeChangeList(state);
    EXPECT_TRUE(dir.exists("CHANGES.LST"));
    // The file is already closed here, so removal must not depend on an open handle.
    deleteChangeList(state);
    EXPECT_FALSE(dir.exists("CHANGES.LST"));
}

}  // namespace
}  // namespace vc::test
