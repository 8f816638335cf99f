// INDIV2.NEW and MARR2.NEW byte for byte: references translated, placeholders cleared only
// in live records and only for the exact patterns, deleted records and headers copied, and
// exactly count + 1 records written.
#include <gtest/gtest.h>

#include "rewrite/RewriteRecords.h"
#include "tests/support/PafFixture.h"
#include "tests/support/RewriteRig.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Offsets of the 24 two-byte name references in a 92-byte individual. The gaps between them hold
// the deletion mark at 10 and the placeholder fields at 11, 23, 35, 47, 59, 64 and 69. Tests pair
// this list by index with their old and new numbers, so its order matters.
const int kIndividualRefs[] = {0, 2, 4, 6, 8, 15, 17, 19, 21, 27, 29, 31, 33, 39, 41, 43, 45, 51, 53, 55, 57, 62, 67, 72};
// The same for the 28-byte marriage, whose placeholders start at 6 and 18 and whose deletion mark
// is the last byte, 27.
const int kMarriageRefs[] = {10, 12, 14, 16, 21};

// Writes the low byte first: 103 becomes 67 00 in hex, and -1 becomes FF FF. Both `offset` and
// `offset + 1` must lie inside the record, as the index is not checked.
void put16(Bytes& record, int offset, int value) {
    record[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
    record[static_cast<std::size_t>(offset) + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Record 0 is the header, so with length 92 record 1 is bytes 92 to 183. The file must hold the
// whole record, which is why callers check its size first where that is in question.
Bytes slice(const Bytes& file, std::size_t record, std::size_t length) {
    return Bytes(file.begin() + static_cast<long>(record * length), file.begin() + static_cast<long>((record + 1) * length));
}

// A table in old-number order whose entry k has the given new number.
void tableWithNumbers(RewriteRig& rig, const std::vector<int>& newNumbers) {
    std::vector<TableEntry> entries;
    // The new numbers are set directly, so the record tests do not depend on the numbering steps.
    // {1, 2, 0, 3} makes old name 3 a dropped one and turns old 4 into 3.
    for (std::size_t k = 0; k < newNumbers.size(); ++k)
        entries.push_back(TableEntry{numbered(k + 1), 1, static_cast<std::int32_t>(k + 1), newNumbers[k]});
    rig.setTable(entries);
}

// A record of distinct filler bytes, so that a byte moved or lost shows.
Bytes filler(std::size_t length, std::uint8_t seed) {
    Bytes record(length);
    // 37 is odd, so the values repeat only after 256 bytes, far beyond a record's length. Seed 1
    // gives 1, 38, 75 and so on.
    for (std::size_t i = 0; i < length; ++i) record[i] = static_cast<std::uint8_t>(seed + 37 * i);
    return record;
}

// Joins the header and the records as given. The count in the header is not compared with the
// number of records, which lets tests write files where the two disagree.
void writeFile(RewriteRig& rig, const std::string& name, const Bytes& header, const std::vector<Bytes>& records) {
    Bytes file = header;
    for (const Bytes& r : records) file.insert(file.end(), r.begin(), r.end());
    rig.dir.write(name, file);
}

TEST(RewriteIndividuals, TheWorkedIndividual) {
    RewriteRig rig;
    tableWithNumbers(rig, {1, 2, 0, 3});
    Bytes record(92, 0);
    // Old name 4 at offset 0 becomes 3, because old 3 is dropped, and old 2 at offset 2 stays 2.
    // The other references are 0 and must remain so.
    put16(record, 0, 4);
    put16(record, 2, 2);
    writeFile(rig, "INDIV2.DAT", headerRecord(1, 92), {record});
    // No census runs in these tests, so the count that decides how many records are written is set
    // by hand.
    rig.state.counts.individualCount = 1;

    rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);

    Bytes expected(92, 0);
    expected[0] = 3;
    expected[2] = 2;
    Bytes out = rig.dir.read("INDIV2.NEW");
    ASSERT_EQ(out.size(), 2u * 92);
    EXPECT_EQ(slice(out, 1, 92), expected);
    EXPECT_EQ(slice(out, 0, 92), headerRecord(1, 92));
}

TEST(RewriteIndividuals, EveryReferenceIsTranslatedAndEveryOtherByteKept) {
    RewriteRig rig;
    // Old name k gets new number 100 + k, except old 5 (dropped) and old 9 (replaced by old 3).
    std::vector<int> numbers;
    for (int k = 1; k <= 30; ++k) numbers.push_back(100 + k);
    // Indexes are one below the old number: `numbers[4]` is old name 5 and `numbers[8]` is old
    // name 9, which shares 103 with old name 3.
    numbers[4] = 0;
    numbers[8] = 103;
    tableWithNumbers(rig, numbers);

    Bytes live = filler(92, 1);
    live[10] = 'd';  // lower case is no deletion mark
    // 30 is the last name in the table. 31 lies just beyond it, and with 0, -1 and 32767 it names
    // nothing, so these four become 0 in the new record.
    const int oldRefs[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31, 0, -1, 32767, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int i = 0; i < 24; ++i) put16(live, kIndividualRefs[i], oldRefs[i]);
    // Placeholder fields with values that are not the pattern.
    const Bytes notPatterns[] = {{0, 0, 0, 1}, {2, 0, 0, 0}, {0, 0, 2, 0}, {0, 2, 0, 0}};
    // Each value is a near miss of 0, 0, 0, 2: another last byte, or the 2 in another place. All
    // four must come through unchanged.
    std::copy(notPatterns[0].begin(), notPatterns[0].end(), live.begin() + 11);
    std::copy(notPatterns[1].begin(), notPatterns[1].end(), live.begin() + 23);
    std::copy(notPatterns[2].begin(), notPatterns[2].end(), live.begin() + 35);
    std::copy(notPatterns[3].begin(), notPatterns[3].end(), live.begin() + 47);
    writeFile(rig, "INDIV2.DAT", headerRecord(1, 92), {live});
    rig.state.counts.individualCount = 1;

    rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);

    // Starts from the input and replaces the references alone, so a change to any other byte fails
    // the comparison.
    Bytes expected = live;
    const int newRefs[24] = {101, 102, 103, 104, 0, 106, 107, 108, 103, 110, 130, 0, 0, 0, 0, 112, 113, 114, 115, 116, 117, 118, 119, 120};
    for (int i = 0; i < 24; ++i) put16(expected, kIndividualRefs[i], newRefs[i]);
    EXPECT_EQ(slice(rig.dir.read("INDIV2.NEW"), 1, 92), expected);
}

// One value in one placeholder field and what a live record holds there afterwards. For a value
// that is not the exact pattern, `cleared` repeats `value`.
struct PlaceholderCase {
    int offset;
    Bytes value;
    Bytes cleared;  // in a live record
};

// The pattern is zeros with a 2 in the last byte, four bytes long at 11, 23, 35 and 47 and three
// bytes long at 59, 64 and 69. The first seven cases match it and are cleared; the last five miss
// it by a byte and stay.
const PlaceholderCase kIndividualPlaceholders[] = {
    {11, {0, 0, 0, 2}, {0, 0, 0, 0}}, {23, {0, 0, 0, 2}, {0, 0, 0, 0}}, {35, {0, 0, 0, 2}, {0, 0, 0, 0}},
    {47, {0, 0, 0, 2}, {0, 0, 0, 0}}, {59, {0, 0, 2}, {0, 0, 0}},       {64, {0, 0, 2}, {0, 0, 0}},
    {69, {0, 0, 2}, {0, 0, 0}},       {11, {0, 0, 0, 1}, {0, 0, 0, 1}}, {23, {2, 0, 0, 0}, {2, 0, 0, 0}},
    {59, {0, 2, 0}, {0, 2, 0}},       {64, {1, 0, 2}, {1, 0, 2}},       {47, {0, 0, 0, 3}, {0, 0, 0, 3}},
};

TEST(RewriteIndividuals, PlaceholdersAreClearedOnlyInLiveRecordsAndOnlyForTheExactPattern) {
    for (const PlaceholderCase& c : kIndividualPlaceholders) {
        RewriteRig rig;
        tableWithNumbers(rig, {1, 2});
        Bytes record(92, 0);
        // Old name 2 keeps number 2 in this table, so the placeholder is the one field that can
        // differ from the input.
        put16(record, 0, 2);
        std::copy(c.value.begin(), c.value.end(), record.begin() + c.offset);
        // The same bytes apart from the mark, so any difference in treatment comes from the 'D' at
        // offset 10.
        Bytes deleted = record;
        deleted[10] = 'D';
        writeFile(rig, "INDIV2.DAT", headerRecord(2, 92), {record, deleted});
        rig.state.counts.individualCount = 2;

        rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);

        Bytes out = rig.dir.read("INDIV2.NEW");
        Bytes expected = record;
        std::copy(c.cleared.begin(), c.cleared.end(), expected.begin() + c.offset);
        EXPECT_EQ(slice(out, 1, 92), expected) << "offset " << c.offset;
        EXPECT_EQ(slice(out, 2, 92), deleted) << "a deleted record stays as it is, offset " << c.offset;
    }
}

TEST(RewriteIndividuals, DeletedRecordsAreCopiedWithTheirOldReferences) {
    RewriteRig rig;
    tableWithNumbers(rig, {1, 0, 2});  // old 2 dropped, old 3 renumbered
    Bytes deleted = filler(92, 9);
    // Old 3 would become 2 if the record were translated, so all 24 fields would show it.
    for (int offset : kIndividualRefs) put16(deleted, offset, 3);
    deleted[10] = 'D';
    // The exact pattern, which a live record would lose. Here it has to survive.
    std::copy_n(Bytes{0, 0, 0, 2}.begin(), 4, deleted.begin() + 11);
    writeFile(rig, "INDIV2.DAT", headerRecord(1, 92), {deleted});
    rig.state.counts.individualCount = 1;
    rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);
    EXPECT_EQ(slice(rig.dir.read("INDIV2.NEW"), 1, 92), deleted);
}

TEST(RewriteIndividuals, TheHeaderIsCopiedWholeAndTheDatFileIsUntouched) {
    RewriteRig rig;
    tableWithNumbers(rig, {1});
    Bytes header = filler(92, 3);
    // Puts a readable count over the first 11 bytes and leaves filler in the rest, so that a
    // header rebuilt from the count alone would not match.
    const Bytes count = {' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::copy(count.begin(), count.end(), header.begin());
    writeFile(rig, "INDIV2.DAT", header, {Bytes(92, 0)});
    Bytes before = rig.dir.read("INDIV2.DAT");
    rig.state.counts.individualCount = 1;
    rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);
    EXPECT_EQ(slice(rig.dir.read("INDIV2.NEW"), 0, 92), header);
    EXPECT_EQ(rig.dir.read("INDIV2.DAT"), before);
}

// The header's count, not the length of either file, decides the size of the result: count + 1
// records, the header included.
struct SizeCase {
    const char* what;
    int headerCount;
    int recordsInFile;
    int leftoverNewRecords;  // an INDIV2.NEW of an earlier run
};

// With count 3 and one record in the file, four records are written and the last two are zeros.
// With count 1 and three records, the file ends after the first. A leftover of 10 records must
// shrink to 3 when the count is 2.
const SizeCase kSizeCases[] = {
    {"count matches", 3, 3, 0},
    {"count larger than the file", 3, 1, 0},
    {"records beyond the count", 1, 3, 0},
    {"longer leftover .NEW", 2, 2, 10},
    {"count 0 writes the header only", 0, 2, 5},
};

TEST(RewriteIndividuals, WritesExactlyCountPlusOneRecords) {
    for (const SizeCase& c : kSizeCases) {
        RewriteRig rig;
        tableWithNumbers(rig, {1, 2, 3});
        std::vector<Bytes> records;
        for (int i = 0; i < c.recordsInFile; ++i) {
            Bytes r(92, 0);
            put16(r, 0, 3);
            records.push_back(r);
        }
        writeFile(rig, "INDIV2.DAT", headerRecord(c.headerCount, 92), records);
        // The old file is filled with EE bytes, so remains of it would show in the contents as
        // well as in the size.
        if (c.leftoverNewRecords > 0) rig.dir.write("INDIV2.NEW", Bytes(static_cast<std::size_t>(c.leftoverNewRecords) * 92, 0xEE));
        rig.state.counts.individualCount = c.headerCount;

        rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);

        Bytes out = rig.dir.read("INDIV2.NEW");
        ASSERT_EQ(out.size(), static_cast<std::size_t>(c.headerCount + 1) * 92) << c.what;
        EXPECT_EQ(slice(out, 0, 92), headerRecord(c.headerCount, 92)) << c.what;
        for (int i = 1; i <= c.headerCount; ++i) {
            Bytes expected(92, 0);
            // A record that the input lacks is expected as 92 zero bytes; the others keep their
            // reference 3, which this table maps to itself.
            if (i <= c.recordsInFile) put16(expected, 0, 3);
            EXPECT_EQ(slice(out, static_cast<std::size_t>(i), 92), expected) << c.what << ", record " << i + 1;
        }
    }
}

TEST(RewriteIndividuals, TheGaugeEndsFullAndTheNewFileIsSynced) {
    RewriteRig rig;
    tableWithNumbers(rig, {1});
    writeFile(rig, "INDIV2.DAT", headerRecord(3, 92), {Bytes(92, 0), Bytes(92, 0), Bytes(92, 0)});
    rig.state.counts.individualCount = 3;
    std::vector<std::string> steps;
    // Takes a sample whenever column 6 of the gauge row is written while the percentage before it
    // is not blank. This records the steps in passing, where the final screen would show only the
    // last.
    rig.console.onPut = [&](int row, int column, std::uint8_t) {
        if (row == 25 && column == 6 && rig.console.textAt(25, 1, 5) != "     ")
            steps.push_back(rig.console.textAt(25, 1, 5));
    };
    rewriteIndividuals(rig.state.progress, rig.state.database, rig.newFiles);
    EXPECT_EQ(rig.state.run.statusText, "Establishing the new INDIV2.DAT");
    EXPECT_EQ(rig.console.textAt(24, 1, 56), "   %  1                       50                     100");
    // Three records give one step each, with the percentage cut and not rounded: 1/3 is 33, 2/3 is
    // 66, 3/3 is 100.
    EXPECT_EQ(steps, (std::vector<std::string>{"   33", "   66", "  100"}));
    EXPECT_EQ(rig.console.textAt(25, 7, 50), std::string(50, static_cast<char>(223)));
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 0) << "synced with the other new files";
    rig.newFiles.syncAll();
    // One sync, because INDIV2.NEW is the single new file made in this test.
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 1);
}

TEST(RewriteMarriages, ReferencesPlaceholdersAndDeletedMarriages) {
    RewriteRig rig;
    // Five names, so N is 5. The references 1, 2, 3, 6 and 4 become 1, 0, 5, 0 and 2: old 2 is
    // dropped and 6 lies beyond the table.
    tableWithNumbers(rig, {1, 0, 5, 2, 3});
    Bytes live = filler(28, 5);
    live[27] = 'd';
    put16(live, 10, 1);
    put16(live, 12, 2);
    put16(live, 14, 3);
    put16(live, 16, 6);  // beyond N
    put16(live, 21, 4);
    std::copy_n(Bytes{0, 0, 0, 2}.begin(), 4, live.begin() + 6);
    std::copy_n(Bytes{0, 0, 2}.begin(), 3, live.begin() + 18);
    // Differs from the live marriage only in its placeholders, which now miss the pattern. They
    // must stay while the references are still translated.
    Bytes other = live;
    std::copy_n(Bytes{0, 0, 0, 1}.begin(), 4, other.begin() + 6);
    std::copy_n(Bytes{2, 0, 0}.begin(), 3, other.begin() + 18);
    // Still carries old references and both exact patterns, and must come out byte for byte the
    // same.
    Bytes deleted = live;
    deleted[27] = 'D';
    Bytes header = filler(28, 77);
    std::copy_n(Bytes{' ', '3', ' '}.begin(), 3, header.begin());
    // Four marriages stand in the file but the count is 3, so the last one is left out and the new
    // file has four records with its header.
    writeFile(rig, "MARR2.DAT", header, {live, other, deleted, live});
    rig.state.counts.marriageCount = 3;

    rewriteMarriages(rig.state.progress, rig.state.database, rig.newFiles);

    Bytes expectedLive = live;
    const int newRefs[5] = {1, 0, 5, 0, 2};
    for (int i = 0; i < 5; ++i) put16(expectedLive, kMarriageRefs[i], newRefs[i]);
    std::copy_n(Bytes{0, 0, 0, 0}.begin(), 4, expectedLive.begin() + 6);
    std::copy_n(Bytes{0, 0, 0}.begin(), 3, expectedLive.begin() + 18);
    Bytes expectedOther = other;
    for (int i = 0; i < 5; ++i) put16(expectedOther, kMarriageRefs[i], newRefs[i]);

    Bytes out = rig.dir.read("MARR2.NEW");
    ASSERT_EQ(out.size(), 4u * 28);
    EXPECT_EQ(slice(out, 0, 28), header);
    EXPECT_EQ(slice(out, 1, 28), expectedLive);
    EXPECT_EQ(slice(out, 2, 28), expectedOther);
    EXPECT_EQ(slice(out, 3, 28), deleted);
    EXPECT_EQ(rig.state.run.statusText, "Establishing the new MARR2.DAT");
}

// With three names, 0, 4 and -5 fall outside 1 to 3 and give 0, the same answer as for old name 3,
// which is dropped. A reference to no name and one to a dropped name therefore end alike.
TEST(NewNumberOf, OnlyOneToNNamesANameAndEntryZeroIsNoName) {
    RewriteRig rig;
    tableWithNumbers(rig, {1, 7, 0});
    EXPECT_EQ(newNumberOf(rig.state.counts, rig.state.names, 1), 1);
    EXPECT_EQ(newNumberOf(rig.state.counts, rig.state.names, 2), 7);
    EXPECT_EQ(newNumberOf(rig.state.counts, rig.state.names, 3), 0);
    EXPECT_EQ(newNumberOf(rig.state.counts, rig.state.names, 0), 0);
    EXPECT_EQ(newNumberOf(rig.state.counts, rig.state.names, 4), 0);
    EXPECT_EQ(newNumberOf(rig.state.counts, rig.state.names, -5), 0);
}

}  // namespace
}  // namespace vc::test
