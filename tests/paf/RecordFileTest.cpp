// RecordFile on real files: zeros beyond the end and after a cut-short record, buffered
// writes that reach the file in order, reads that see pending writes, gaps, truncation,
// and the few file operations a pass in ascending order costs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "paf/RecordFile.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A record whose bytes tell its number and position, never all zero.
Bytes recordImage(std::int32_t record, int length, std::uint8_t salt = 0) {
    // Each byte is cut to 8 bits. Record 1 starts 8, 21, 34 and record 2 starts 15, 28, 41, so a
    // read that is off by a byte or a record shows up. The salt gives the same record a second,
    // different content, which tells a rewrite from the first write.
    Bytes bytes(static_cast<std::size_t>(length));
    for (int b = 0; b < length; ++b)
        bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(record * 7 + b * 13 + salt + 1);
    return bytes;
}

Bytes concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each test gets its own fixture object, and so its own directory and file system. Tests look at
// the file through dir as well as through RecordFile, which tells bytes on disk from bytes still
// pending.
class RecordFileTest : public testing::Test {
protected:
    Bytes readRecord(RecordFile& file, std::int32_t record) {
        // Filled with 0xEE first, so zeros in the result must have been put there by the read and
        // not by the new vector.
        Bytes out(static_cast<std::size_t>(file.recordLength()), 0xEE);
        file.read(record, out.data());
        return out;
    }

    TempDir dir;
    PosixFileSystem fs;
};

TEST_F(RecordFileTest, RecordsBeyondTheEndReadAsZerosAndACutRecordIsCompleted) {
    // Header and one whole marriage, then 10 bytes of a second one.
    Bytes second = recordImage(3, 28);
    // Record numbers start at 1, the header. The file has 28 + 28 + 10 = 66 bytes, so record 3
    // begins at byte 56 and is cut short, and record 4 would begin at byte 84, beyond the end.
    dir.write("MARR2.DAT", concat({recordImage(1, 28), recordImage(2, 28), Bytes(second.begin(), second.begin() + 10)}));
    RecordFile file(fs, dir.file("MARR2.DAT"), 28, OpenMode::ReadOnly);

    EXPECT_EQ(readRecord(file, 2), recordImage(2, 28));
    Bytes cut(second.begin(), second.begin() + 10);
    cut.resize(28, 0);
    EXPECT_EQ(readRecord(file, 3), cut);
    EXPECT_EQ(readRecord(file, 4), Bytes(28, 0));
    EXPECT_EQ(readRecord(file, 5000), Bytes(28, 0)) << "far beyond the end, outside any window";
    EXPECT_EQ(readRecord(file, 1), recordImage(1, 28)) << "back before the window";
    EXPECT_EQ(std::filesystem::file_size(dir.file("MARR2.DAT")), 66u) << "reading does not grow the file";
}

TEST_F(RecordFileTest, AnEmptyFileReadsAsZeros) {
    // Opened without a mode, a file that does not exist yet is created, where ReadOnly throws.
    RecordFile file(fs, dir.file("INDIV2.NEW"), 92);
    EXPECT_EQ(readRecord(file, 1), Bytes(92, 0));
    EXPECT_EQ(readRecord(file, 2), Bytes(92, 0));
}

TEST_F(RecordFileTest, SequentialWritesReachTheFileAndReadBack) {
    // 2000 records of 92 bytes cross several buffer windows, and no window boundary falls
    // on a record boundary.
    constexpr std::int32_t kRecords = 2000;
    std::vector<Bytes> images;
    {
        RecordFile file(fs, dir.file("INDIV2.NEW"), 92);
        for (std::int32_t r = 1; r <= kRecords; ++r) {
            images.push_back(recordImage(r, 92));
            file.write(r, images.back().data());
        }
        // Both passes run before the close, so they must also find records that are still in the
        // buffer. The descending pass asks each time for the record just before the last one, the
        // opposite of the order in which they were written.
        for (std::int32_t r = 1; r <= kRecords; ++r) ASSERT_EQ(readRecord(file, r), images[r - 1]) << r;
        for (std::int32_t r = kRecords; r >= 1; --r) ASSERT_EQ(readRecord(file, r), images[r - 1]) << r;
        file.close();
    }
    EXPECT_EQ(dir.read("INDIV2.NEW"), concat(images));
}

// Neither flush nor close is called here; leaving the inner block is all that can put the two
// records on disk.
TEST_F(RecordFileTest, TheDestructorWritesWhatIsPending) {
    {
        RecordFile file(fs, dir.file("NAME2.NEW"), 21);
        file.write(1, recordImage(1, 21).data());
        file.write(2, recordImage(2, 21).data());
    }
    EXPECT_EQ(dir.read("NAME2.NEW"), concat({recordImage(1, 21), recordImage(2, 21)}));
}

TEST_F(RecordFileTest, FlushAndSyncPutPendingWritesInTheFile) {
    RecordFile file(fs, dir.file("NAME2.NEW"), 21);
    file.write(1, recordImage(1, 21).data());
    file.flush();
    // dir.read looks at the file itself, past the buffer of the RecordFile, which is still open.
    EXPECT_EQ(dir.read("NAME2.NEW"), recordImage(1, 21));
    file.write(2, recordImage(2, 21).data());
    file.sync();
    EXPECT_EQ(dir.read("NAME2.NEW"), concat({recordImage(1, 21), recordImage(2, 21)}));
}

TEST_F(RecordFileTest, WritesOutOfOrderLandWhereTheyBelongAndTheLastWriteWins) {
    {
        RecordFile file(fs, dir.file("NAME2.NEW"), 21);
        // Record 5 begins at byte 84 of a file that is still empty. Records 1 to 3 are filled in
        // later; record 4 never is, so its 21 zeros in the final file come from the gap.
        file.write(5, recordImage(5, 21).data());  // a gap before it: records 1-4 read as zeros
        EXPECT_EQ(readRecord(file, 3), Bytes(21, 0));
        file.write(2, recordImage(2, 21).data());
        file.write(3, recordImage(3, 21).data());
        file.write(2, recordImage(2, 21, 99).data());  // again, while 2 and 3 are still pending
        file.write(1, recordImage(1, 21).data());     // the header last, as the name file has it
    }
    EXPECT_EQ(dir.read("NAME2.NEW"), concat({recordImage(1, 21), recordImage(2, 21, 99), recordImage(3, 21),
                                             Bytes(21, 0), recordImage(5, 21)}));
}

TEST_F(RecordFileTest, AReadSeesTheWritesBeforeIt) {
    dir.write("MARR2.NEW", concat({recordImage(1, 28), recordImage(2, 28), recordImage(3, 28)}));
    RecordFile file(fs, dir.file("MARR2.NEW"), 28);
    EXPECT_EQ(readRecord(file, 2), recordImage(2, 28));  // the window now holds 1-3
    // The window already holds the old record 2, so the next read must give the new bytes rather
    // than those read earlier. Record 3, which shares the window, must come through unchanged.
    file.write(2, recordImage(2, 28, 50).data());
    EXPECT_EQ(readRecord(file, 2), recordImage(2, 28, 50));
    EXPECT_EQ(readRecord(file, 3), recordImage(3, 28));
    // Record 4 starts at byte 84, exactly the end of the three records on disk, so this write
    // extends the file.
    file.write(4, recordImage(4, 28).data());
    EXPECT_EQ(readRecord(file, 4), recordImage(4, 28));
}

// Only record 1 is rewritten. Opening must not empty the file and closing must not shorten it, so
// records 2 and 3 stay as they were.
TEST_F(RecordFileTest, OpeningKeepsAnOlderLongerFile) {
    dir.write("MARR2.NEW", concat({recordImage(1, 28), recordImage(2, 28), recordImage(3, 28)}));
    {
        RecordFile file(fs, dir.file("MARR2.NEW"), 28);
        file.write(1, recordImage(1, 28, 7).data());
    }
    EXPECT_EQ(dir.read("MARR2.NEW"), concat({recordImage(1, 28, 7), recordImage(2, 28), recordImage(3, 28)}));
}

TEST_F(RecordFileTest, TruncateEmptiesTheFileAndDropsPendingWrites) {
    dir.write("INDIV2.NEW", concat({recordImage(1, 92), recordImage(2, 92)}));
    RecordFile file(fs, dir.file("INDIV2.NEW"), 92);
    EXPECT_EQ(readRecord(file, 2), recordImage(2, 92));
    // Still pending when truncate runs. If it were written later, the final file would be 3 * 92 =
    // 276 bytes long instead of the 92 expected below.
    file.write(3, recordImage(3, 92).data());
    file.truncate();
    EXPECT_EQ(std::filesystem::file_size(dir.file("INDIV2.NEW")), 0u);
    EXPECT_EQ(readRecord(file, 2), Bytes(92, 0)) << "no stale window after truncating";
    file.write(1, recordImage(1, 92, 3).data());
    file.close();
    EXPECT_EQ(dir.read("INDIV2.NEW"), recordImage(1, 92, 3));
}

// One operation for each record would make 3000 writes and 3000 reads. A limit of 10 for 276,000
// bytes means at least 27,600 bytes on average for each operation. The output is closed by its
// block before the input opens, so the reading pass finds the whole file.
TEST_F(RecordFileTest, AnAscendingPassCostsFewFileOperations) {
    FaultFileSystem counting(fs);
    constexpr std::int32_t kRecords = 3000;  // 276,000 bytes of 92-byte records
    {
        RecordFile output(counting, dir.file("INDIV2.NEW"), 92);
        for (std::int32_t r = 1; r <= kRecords; ++r) output.write(r, recordImage(r, 92).data());
    }
    EXPECT_LE(counting.count(FileOp::Write), 10);
    RecordFile input(counting, dir.file("INDIV2.NEW"), 92, OpenMode::ReadOnly);
    for (std::int32_t r = 1; r <= kRecords; ++r) ASSERT_EQ(readRecord(input, r), recordImage(r, 92)) << r;
    EXPECT_LE(counting.count(FileOp::Read), 10);
}

TEST_F(RecordFileTest, AFailedWriteIsAFileErrorNamingTheFile) {
    FaultFileSystem faulty(fs);
    faulty.failAt(FileOp::Write, 1);
    RecordFile file(faulty, dir.file("MARR2.NEW"), 28);
    // This call stands outside the try block because the write is only buffered here; the failure
    // set for the first file write is expected from flush.
    file.write(1, recordImage(1, 28).data());
    try {
        file.flush();
        ADD_FAILURE() << "the write did not fail";
    } catch (const FileError& error) {
        EXPECT_NE(error.path.find("MARR2.NEW"), std::string::npos) << error.path;
    }
}

// The refusal must also leave no empty file behind.
TEST_F(RecordFileTest, ReadOnlyRefusesAMissingFile) {
    EXPECT_THROW(RecordFile(fs, dir.file("INDIV2.DAT"), 92, OpenMode::ReadOnly), FileError);
    EXPECT_FALSE(dir.exists("INDIV2.DAT"));
}

}  // namespace
}  // namespace vc::test
