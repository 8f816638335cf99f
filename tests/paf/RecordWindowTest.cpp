// The records of a file in place, a window at a time, against the plain steps on many random
// files: a pass of readRecords or of readInto gives the bytes read() gives record by record
// (zeros beyond the end, a cut-short last record completed), and a pass of writeRecords
// leaves the file a write() per record leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "paf/RecordFile.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The input for one round: the file's bytes, and how far a reading pass goes over them. The
// writing test uses only the length and the bytes, and works out its own record count.
struct RandomFile {
    int length;
    std::int32_t records;  // records a pass asks for, some beyond the end of the file
    Bytes bytes;           // the file, its last record perhaps cut short
};

// Draws the length, size, bytes and record count from the caller's generator in a fixed order.
// Each test seeds that generator with a constant, so a failing round comes back with the same file
// on the next run.
RandomFile randomFile(std::mt19937& random) {
    static const int lengths[] = {1, 28, 44, 92, 5000};
    RandomFile file;
    file.length = lengths[random() % 5];
    // Up to about three windows of a megabyte.
    const std::size_t size = random() % 4 == 0 ? random() % 400 : random() % (3u * 1024 * 1024 + 17);
    file.bytes.resize(size);
    // Values run from 1 to 255, never 0, so a zero in a record read back can only stand for a
    // place beyond the end of the file.
    for (std::uint8_t& b : file.bytes) b = static_cast<std::uint8_t>(random() % 255 + 1);
    // The quotient plus one is the first record the file does not hold whole. A file of 1000 bytes
    // with records of 92 gives 10 + 1, so a pass asks for 11 to 13 records: record 11 has 80 bytes
    // in the file, and 12 and 13 lie wholly beyond it.
    file.records = static_cast<std::int32_t>(size / static_cast<std::size_t>(file.length)) + 1 +
                   static_cast<std::int32_t>(random() % 3);
    return file;
}

// Two RecordFile objects open the same file, so the single reads cannot disturb the pass of
// windows they are compared with.
TEST(RecordWindows, APassOfWindowsReadsWhatReadGivesRecordByRecord) {
    std::mt19937 random(2029);
    TempDir dir;
    PosixFileSystem fs;
    for (int round = 0; round < 24; ++round) {
        const RandomFile f = randomFile(random);
        dir.write("INDIV2.DAT", f.bytes);
        RecordFile plain(fs, dir.file("INDIV2.DAT"), f.length, OpenMode::ReadOnly);
        RecordFile windows(fs, dir.file("INDIV2.DAT"), f.length, OpenMode::ReadOnly);
        const std::size_t length = static_cast<std::size_t>(f.length);
        Bytes record(length);
        // The header has no step because the inner loop advances r by the records it compared. The
        // next window starts right after the last one, however many records that one held.
        for (std::int32_t r = 1; r <= f.records;) {
            const std::int32_t most = 1 + static_cast<std::int32_t>(random() % 20000);
            const std::span<const std::uint8_t> window = windows.readRecords(r, most);
            // A window may hold fewer records than asked for, but it must hold at least one. An
            // empty window would leave r where it is and the loop would never end.
            ASSERT_GE(window.size(), length) << round;
            ASSERT_EQ(window.size() % length, 0u) << round;
            ASSERT_LE(window.size() / length, static_cast<std::size_t>(most)) << round;
            // The request may reach past the last record of the pass, so the loop also stops at
            // f.records and ignores what the window holds after it.
            for (std::size_t at = 0; at < window.size() && r <= f.records; at += length, ++r) {
                // Filling with 0xEE first means that bytes read() leaves untouched show up as a
                // mismatch, instead of passing as leftovers of the record before.
                std::fill(record.begin(), record.end(), std::uint8_t{0xEE});
                plain.read(r, record.data());
                ASSERT_TRUE(std::equal(record.begin(), record.end(), window.begin() + static_cast<std::ptrdiff_t>(at)))
                    << "record " << r << " of length " << f.length << " in a file of " << f.bytes.size() << " bytes";
            }
        }
    }
}

// Unlike readRecords, readInto returns no size, so each call is expected to fill all count
// records, including those beyond the end of the file.
TEST(RecordWindows, ReadingStraightIntoABufferGivesWhatReadGivesRecordByRecord) {
    std::mt19937 random(1066);
    TempDir dir;
    PosixFileSystem fs;
    for (int round = 0; round < 16; ++round) {
        const RandomFile f = randomFile(random);
        dir.write("MARR2.DAT", f.bytes);
        RecordFile plain(fs, dir.file("MARR2.DAT"), f.length, OpenMode::ReadOnly);
        RecordFile straight(fs, dir.file("MARR2.DAT"), f.length, OpenMode::ReadOnly);
        const std::size_t length = static_cast<std::size_t>(f.length);
        Bytes record(length);
        for (std::int32_t r = 1; r <= f.records;) {
            // The count is cut to what remains of the pass: with 13 records and r at 11 it is at
            // most 3. The inner loop therefore needs no check of its own against f.records.
            const std::int32_t count = std::min(f.records - r + 1, 1 + static_cast<std::int32_t>(random() % 20000));
            Bytes buffer(static_cast<std::size_t>(count) * length, 0xEE);
            straight.readInto(r, count, buffer.data());
            for (std::size_t at = 0; at < buffer.size(); at += length, ++r) {
                plain.read(r, record.data());
                ASSERT_TRUE(std::equal(record.begin(), record.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at)))
                    << "record " << r << " of length " << f.length << " in a file of " << f.bytes.size() << " bytes";
            }
        }
    }
}

TEST(RecordWindows, APassOfWindowsWritesWhatWriteLeavesRecordByRecord) {
    std::mt19937 random(1994);
    TempDir dir;
    PosixFileSystem fs;
    for (int round = 0; round < 16; ++round) {
        const RandomFile f = randomFile(random);
        const std::size_t length = static_cast<std::size_t>(f.length);
        // Only whole records are written and a cut-short tail is dropped: 1000 bytes at length 92
        // give 10 records. A file shorter than one record gives 0, and then both new files must
        // come out empty.
        const std::int32_t records = static_cast<std::int32_t>(f.bytes.size() / length);
        {
            RecordFile plain(fs, dir.file("PLAIN.NEW"), f.length, OpenMode::FreshFile);
            // Records are numbered from 1, so record 3 of length 92 starts at byte 184.
            for (std::int32_t r = 1; r <= records; ++r) plain.write(r, f.bytes.data() + (r - 1) * length);
            plain.close();
            RecordFile windows(fs, dir.file("WINDOWS.NEW"), f.length, OpenMode::FreshFile);
            for (std::int32_t r = 1; r <= records;) {
                // One call asks for no more records than a window holds, hence the remainder by
                // recordsPerWindow().
                const std::int32_t count = std::min(records - r + 1, 1 + static_cast<std::int32_t>(random() % windows.recordsPerWindow()));
                // The call returns room for the records, and the test fills it afterwards. The
                // room is filled completely before the next call, and the last one before close().
                const std::span<std::uint8_t> room = windows.writeRecords(r, count);
                ASSERT_EQ(room.size(), static_cast<std::size_t>(count) * length);
                std::copy_n(f.bytes.begin() + static_cast<std::ptrdiff_t>((r - 1) * length), room.size(), room.begin());
                r += count;
            }
            windows.close();
        }
        ASSERT_EQ(dir.read("WINDOWS.NEW"), dir.read("PLAIN.NEW")) << "records of length " << f.length;
        // Equal files could still both have the wrong size, so the length is checked by itself:
        // nothing may remain of a window's unused room.
        ASSERT_EQ(dir.read("WINDOWS.NEW").size(), static_cast<std::size_t>(records) * length);
    }
}

}  // namespace
}  // namespace vc::test
