// The header of INDIV2.DAT and MARR2.DAT against what the file holds: the count's digits,
// the records held (a last one cut short counts), which headers are too damaged to trust,
// and the screen lines that refuse them.
#include <gtest/gtest.h>

#include <string>

#include "paf/PafFiles.h"
#include "platform/Console.h"
#include "run/LoadMessages.h"

namespace vc::test {
namespace {

// Sizes and header bytes are given directly, so no file is needed, not even for the counts of
// millions. A header is damaged when it counts more records than are held, or has no digits while
// records are held; a count that is too low is not damage.
TEST(RecordHeader, TheCountAgainstTheRecordsHeld) {
    constexpr int kLength = kIndividualRecordLength;
    constexpr std::uint64_t kHeaderOnly = kLength;
    const struct {
        const char* what;
        std::string header;  // the first bytes of the file, at most 21 of them read
        std::uint64_t fileSize;
        std::string digits;
        // The header takes up one record length and is not counted; a started record counts as
        // one. A size of one header, two records and one byte therefore gives 3, and a file
        // shorter than its header gives 0.
        std::int64_t recordsHeld;
        bool damaged;
    } cases[] = {
        {"an empty file", "", 0, "", 0, false},
        {"blanks over no record", "           ", kHeaderOnly, "", 0, false},
        {"blanks over a record", "           ", kHeaderOnly + kLength, "", 1, true},
        {"letters over records", " none      ", kHeaderOnly + 3 * kLength, "", 3, true},
        {"a sign before the digits", " -3       ", kHeaderOnly + 3 * kLength, "", 3, true},
        {"the count it holds", " 3        ", kHeaderOnly + 3 * kLength, "3", 3, false},
        {"a last record cut short counts", " 3        ", kHeaderOnly + 2 * kLength + 1, "3", 3, false},
        {"one more than held", " 4        ", kHeaderOnly + 3 * kLength, "4", 3, true},
        {"a count over a header cut short", " 1", 2, "1", 0, true},
        {"fewer than held", " 2        ", kHeaderOnly + 3 * kLength, "2", 3, false},
        {"zero over records", " 0        ", kHeaderOnly + 3 * kLength, "0", 3, false},
        {"the digits end at a letter", "  12x4     ", kHeaderOnly + 12 * kLength, "12", 12, false},
        {"the largest count over 40 records", " 2147483647", kHeaderOnly + 40 * kLength, "2147483647", 40, true},
        {"beyond 32 bits", " 9999999999", kHeaderOnly + 40 * kLength, "9999999999", 40, true},
    };
    for (const auto& c : cases) {
        // The bytes after a short header stay zero, and describeHeader is told how many are real.
        // No header in the table may be longer than kHeaderBytes, or the copy would run past the
        // array.
        std::uint8_t bytes[kHeaderBytes] = {};
        std::copy(c.header.begin(), c.header.end(), bytes);
        RecordHeader header = describeHeader(bytes, c.header.size(), c.fileSize, kLength);
        EXPECT_EQ(header.digits, c.digits) << c.what;
        EXPECT_EQ(header.recordsHeld, c.recordsHeld) << c.what;
        EXPECT_EQ(isDamaged(header), c.damaged) << c.what;
    }
}

// Each line must fit the 80 columns of the screen, or it wraps in the middle of a word.
TEST(DamagedHeaderLines, NameTheFileTheCountAndTheRecordsHeldAndFitTheScreen) {
    // The header's fields apart, not a RecordHeader of its own: GCC 12 at -O3 takes the
    // strings of an array of such aggregates for uninitialised.
    const struct {
        const char* fileName;
        std::int32_t count;
        const char* digits;
        bool tooLarge;
        std::int64_t recordsHeld;
        const char* first;
    } cases[] = {
        {"INDIV2.DAT", 0, "", false, 1,
         "The header of INDIV2.DAT holds no record count, but the file holds 1 record."},
        {"MARR2.DAT", 1234, "1234", false, 999,
         "The header of MARR2.DAT counts 1,234 records, but the file holds 999 records."},
        {"MARR2.DAT", 2147483647, "2147483647", false, 40,
         "The header of MARR2.DAT counts 2,147,483,647 records, but the file holds 40 records."},
        {"INDIV2.DAT", 0, "9999999999", true, 2000000000,
         "The header of INDIV2.DAT counts 9999999999 records, but the file holds 2,000,000,000 records."},
    };
    for (const auto& c : cases) {
        RecordHeader header;
        header.count = c.count;
        header.digits = c.digits;
        header.tooLarge = c.tooLarge;
        header.recordsHeld = c.recordsHeld;
        const std::vector<std::string> lines = damagedHeaderLines(c.fileName, header);
        ASSERT_GE(lines.size(), 2u);
        // The words, wherever the lines break them.
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
        EXPECT_EQ(text.find(c.first), 0u) << text;
        EXPECT_NE(text.find("The header is damaged, so the file cannot be rewritten safely."), std::string::npos);
        for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t{Console::kColumns}) << line;
    }
}

// The notice of whole records beyond the count, for the widest counts: the words as said,
// every line within the screen.
TEST(RecordHeader, TheNoticeOfRecordsBeyondTheCountFitsTheScreen) {
    // The wording follows two numbers separately. The header's count decides "beyond it" or
    // "beyond them", and 0 takes the plural; the number of extra records decides "does not read
    // it" or "does not read them". The row with 1 and 330 has one of each.
    const struct {
        const char* fileName;
        std::int32_t count;
        std::int64_t beyond;
        const char* words;
    } cases[] = {
        {"MARR2.DAT", 1, 1,
         "The header of MARR2.DAT counts 1 record, but the file holds 1 more whole record beyond it.  PAF does "
         "not read it, and the new MARR2.DAT will not hold it: it stays in MARR2.OLD until the next run of "
         "Vellumcraft replaces that file."},
        {"INDIV2.DAT", 1, 330,
         "The header of INDIV2.DAT counts 1 record, but the file holds 330 more whole records beyond it.  PAF "
         "does not read them, and the new INDIV2.DAT will not hold them: they stay in INDIV2.OLD until the next "
         "run of Vellumcraft replaces that file."},
        {"MARR2.DAT", 0, 2,
         "The header of MARR2.DAT counts 0 records, but the file holds 2 more whole records beyond them.  PAF "
         "does not read them, and the new MARR2.DAT will not hold them: they stay in MARR2.OLD until the next "
         "run of Vellumcraft replaces that file."},
        {"INDIV2.DAT", 2147483647, 2147483647,
         "The header of INDIV2.DAT counts 2,147,483,647 records, but the file holds 2,147,483,647 more whole "
         "records beyond them.  PAF does not read them, and the new INDIV2.DAT will not hold them: they stay in "
         "INDIV2.OLD until the next run of Vellumcraft replaces that file."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = beyondCountLines(c.fileName, c.count, c.beyond);
        // The loop below leaves out the last two lines, so three are needed for any words to be
        // left to compare.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), "Press F1 to go on, any other key to stop with nothing changed.");
        std::string text;
        // The last line is the key prompt, checked above. The line before it is left out of the
        // words too, and is checked only for its width.
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) text += (text.empty() ? "" : " ") + lines[i];
        EXPECT_EQ(text, c.words);
        for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t{Console::kColumns}) << line;
    }
    // The verb follows the number, "was" for 1 and "were" for 1,234, and the second file name is
    // the first with DAT replaced by OLD.
    EXPECT_EQ(leftBehindLine("MARR2.DAT", 1), "1 record beyond the count of MARR2.DAT was left behind in MARR2.OLD.");
    EXPECT_EQ(leftBehindLine("INDIV2.DAT", 1234),
              "1,234 records beyond the count of INDIV2.DAT were left behind in INDIV2.OLD.");
}

}  // namespace
}  // namespace vc::test
