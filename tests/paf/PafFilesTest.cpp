// The PAF codecs: header counts read from real files, the NAME2 header, 16-bit name numbers,
// the 17-byte name text, deletion marks, the placeholder rule and the record layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "paf/PafFiles.h"
#include "platform/PosixFileSystem.h"
#include "store/NameEntry.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies by the length of the string, so NUL characters inside it are kept.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// googletest builds a new fixture object for each test, so each one starts with its own directory.
class RecordCount : public testing::Test {
protected:
    // Goes through a real file, so the opening and reading are tested along with the parsing. The
    // cases share one file name, and each call must replace the contents left by the one before.
    std::int32_t countOf(const std::string& contents) {
        dir.writeText("INDIV2.DAT", contents);
        return readRecordCount(fs, dir.file("INDIV2.DAT"));
    }

    TempDir dir;
    PosixFileSystem fs;
};

TEST_F(RecordCount, CountTextRules) {
    struct Case {
        std::string contents;
        std::int32_t expected;
    };
    // The count text is offsets 1 to 10. In "9 12       " the 9 stands at offset 0 and is passed
    // over, the blank at offset 1 is skipped, and 12 is read. In " 1234567890123" the tenth digit
    // stands at offset 10, so the final 123 is not seen. 2147483647 is the largest value a 32-bit
    // count can hold.
    const Case cases[] = {
        {" 1234      0         ", 1234},
        {"     42   ", 42},               // leading blanks skipped
        {" 12x4      ", 12},              // stops at the first non-digit
        {" 12 4      ", 12},
        {" abc       ", 0},               // no digit
        {"           ", 0},
        {" -5        ", 0},
        {" \t5        ", 0},              // only code 32 is a blank
        {"", 0},                          // empty file
        {" 7", 7},                        // short file: the bytes it has
        {"9 12       ", 12},              // offset 0 is not part of the count
        {"           7", 0},              // offset 11 lies outside the count text
        {" 1234567890123", 1234567890},   // ten digits at most
        {" 0000000012", 12},
        {" 2147483647", 2147483647},
        {" 32767 0 xxxxxxxxxxxxxxxxxxxxxxxxxxxx", 32767},
    };
    for (const Case& c : cases) EXPECT_EQ(countOf(c.contents), c.expected) << '"' << c.contents << '"';
}

TEST_F(RecordCount, ACountBeyondThe32BitRangeIsAFileErrorNamingTheFile) {
    // The first value is one more than the 32-bit maximum. The third shows that the X at offset 0
    // does not save the file: the digits after it are still read and are too large.
    for (const std::string contents : {" 2147483648", " 9999999999", "X99999999990"}) {
        dir.writeText("MARR2.DAT", contents);
        try {
            readRecordCount(fs, dir.file("MARR2.DAT"));
            // Reached only when nothing was thrown. It records a failure and lets the loop go on
            // to the next value.
            ADD_FAILURE() << "no error for " << contents;
        } catch (const FileError& error) {
            // Only the file name is searched for, because the path also holds the temporary
            // directory, which differs from run to run.
            EXPECT_NE(error.path.find("MARR2.DAT"), std::string::npos) << error.path;
            EXPECT_NE(std::string(error.what()).find("MARR2.DAT"), std::string::npos) << error.what();
        }
        EXPECT_EQ(dir.readText("MARR2.DAT"), contents) << "the file is left as it was";
    }
}

TEST_F(RecordCount, AMissingFileIsCreatedEmpty) {
    // Reading a count can change the disk: a missing file counts as 0 records and exists
    // afterwards with no bytes in it.
    EXPECT_EQ(readRecordCount(fs, dir.file("MARR2.DAT")), 0);
    ASSERT_TRUE(dir.exists("MARR2.DAT"));
    EXPECT_EQ(std::filesystem::file_size(dir.file("MARR2.DAT")), 0u);
}

TEST_F(RecordCount, TheFileIsFoundWhateverItsLetterCase) {
    dir.writeText("indiv2.dat", " 55");
    EXPECT_EQ(readRecordCount(fs, dir.dir() + "INDIV2.DAT"), 55);
    // The listing must still hold one entry. Had the lower-case file been missed, the rule for
    // missing files would have created a second, empty one and given 0.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"indiv2.dat"}));
}

TEST(CountText, ParsesOnlyTheBytesThatAreThere) {
    // The bytes after `available` must not be read, even when they hold digits.
    const std::uint8_t header[21] = {' ', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
    // With 2 bytes available only the blank and the 1 may be read, giving 1; with 4 the text is
    // "123". With 0 or 1 there is no count text at all and the result is 0.
    const struct {
        std::size_t available;
        std::int32_t expected;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 123}, {11, 1234567890}, {21, 1234567890}};
    for (const auto& c : cases) {
        // Starts as true so that the test fails unless parseCountText itself sets it to false.
        bool tooLarge = true;
        EXPECT_EQ(parseCountText(header, c.available, tooLarge), c.expected) << c.available;
        EXPECT_FALSE(tooLarge);
    }
}

TEST(NameHeader, For1234NamesByteByByte) {
    // The count begins at offset 1 and is filled with blanks up to offset 10. Offset 11 holds a
    // fixed '0', and nine blanks complete the 21 bytes.
    const std::array<std::uint8_t, 21> expected = {' ', '1', '2', '3', '4', ' ', ' ', ' ', ' ', ' ', ' ',
                                                   '0', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(writeNameHeader(1234), expected);
}

TEST(NameHeader, OtherCountsKeepTheFixedTail) {
    const struct {
        std::int32_t count;
        // The width of the count must not move the tail: 32767 is followed by five blanks and 7 by
        // nine, and the second 0 stands at offset 11 in both.
        std::string image;
    } cases[] = {
        {0, " 0         0         "},
        {7, " 7         0         "},
        {32767, " 32767     0         "},
    };
    for (const auto& c : cases) {
        auto header = writeNameHeader(c.count);
        EXPECT_EQ(std::string(header.begin(), header.end()), c.image.substr(0, 21)) << c.count;
        bool tooLarge = true;
        // The reader must stop at the blanks after the count, or at its tenth character, and never
        // take in the '0' of the tail.
        EXPECT_EQ(parseCountText(header.data(), header.size(), tooLarge), c.count) << "reads back";
        EXPECT_FALSE(tooLarge);
    }
}

TEST(NameNumber, DecodesSignedLowByteFirst) {
    // The value is low + 256 * high, read as a signed 16-bit number. 2C 01 is 44 + 256 = 300; FF
    // FF is 65535, which becomes 65535 - 65536 = -1.
    const struct {
        std::uint8_t low, high;
        std::int16_t value;
    } cases[] = {
        {0x00, 0x00, 0},     {0x01, 0x00, 1},      {0x00, 0x01, 256},   {0x2C, 0x01, 300},
        {0xFF, 0x7F, 32767}, {0x00, 0x80, -32768}, {0xFF, 0xFF, -1},    {0xFE, 0xFF, -2},
    };
    for (const auto& c : cases) {
        const std::uint8_t bytes[2] = {c.low, c.high};
        EXPECT_EQ(decodeNumber(bytes), c.value) << int(c.low) << " " << int(c.high);
    }
}

TEST(NameNumber, EncodesModAndDiv256) {
    // For 700 the high byte is 700 / 256 = 2 and the low byte the remainder, 188 or BC. The cases
    // stay within 0 to 32767, where decoding gives back the same number.
    const struct {
        std::int32_t value;
        std::uint8_t low, high;
    } cases[] = {{0, 0x00, 0x00}, {5, 0x05, 0x00}, {255, 0xFF, 0x00}, {256, 0x00, 0x01},
                 {300, 0x2C, 0x01}, {700, 0xBC, 0x02}, {32767, 0xFF, 0x7F}};
    for (const auto& c : cases) {
        // The third byte is a guard: in a record the next field starts there, and encodeNumber
        // must leave it alone.
        std::uint8_t bytes[3] = {0xAA, 0xAA, 0xAA};
        encodeNumber(c.value, bytes);
        EXPECT_EQ(bytes[0], c.low) << c.value;
        EXPECT_EQ(bytes[1], c.high) << c.value;
        EXPECT_EQ(bytes[2], 0xAA) << "only two bytes written";
        EXPECT_EQ(decodeNumber(bytes), c.value);
    }
}

TEST(NameText, DecodesUpToTheFirstNul) {
    const struct {
        std::string field;  // 17 bytes
        std::string text;
    } cases[] = {
        {std::string("Smith") + std::string(12, '\0'), "Smith"},
        {std::string(17, '\0'), ""},
        {std::string("AB\0CD", 5) + std::string(12, '\0'), "AB"},     // bytes after the NUL ignored
        {"ABCDEFGHIJKLMNOP" + std::string(1, '\0'), "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"},                    // no NUL: all 17
        {"\x81\xA4o " + std::string(13, '\0'), "\x81\xA4o "},          // high bytes and blanks kept
    };
    for (const auto& c : cases) {
        // Guards the table itself. The field with a NUL in the middle is built with an explicit
        // length of 5, because a string made from the bare literal would end at that NUL and leave
        // the field short.
        ASSERT_EQ(c.field.size(), 17u);
        // The field sits in a record whose next bytes (the right link) are not NUL.
        Bytes record = bytesOf(c.field);
        record.push_back('R');
        record.push_back('R');
        EXPECT_EQ(decodeNameText(record.data()), c.text);
    }
}

TEST(NameText, ASeventeenCharacterNameIsKeptAsItsFirstSixteen) {
    const Bytes field = bytesOf("VANDERWESTHUIZENX");
    NameEntry entry{};
    // The two steps have different limits: decodeNameText returns all 17 characters when there is
    // no NUL, and setNameField keeps 16, so the final X is lost here.
    setNameField(entry, decodeNameText(field.data()));
    EXPECT_EQ(nameField(entry), "VANDERWESTHUIZEN");
}

TEST(NameText, EncodesTheTextAndNulsToSeventeenBytes) {
    // A text is cut to 16 characters so that the last byte is NUL in every case, as the 18 letters
    // up to R show. Decoding allows 17, so a field without a NUL does not come back the same after
    // decoding and encoding.
    const struct {
        std::string text;
        Bytes field;
    } cases[] = {
        {"Smith", {'S', 'm', 'i', 't', 'h', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", Bytes(17, 0)},
        {"ABCDEFGHIJKLMNOP", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0}},
        {"ABCDEFGHIJKLMNOPQR", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0}},
    };
    for (const auto& c : cases) {
        // The field lies at offsets 2 to 18 of a buffer filled with EE. The two bytes on either
        // side must still be EE afterwards, which shows that exactly 17 bytes were written.
        Bytes record(21, 0xEE);
        encodeNameText(c.text, record.data() + 2);
        EXPECT_EQ(Bytes(record.begin() + 2, record.begin() + 19), c.field) << c.text;
        EXPECT_EQ(record[0], 0xEE);
        EXPECT_EQ(record[1], 0xEE);
        EXPECT_EQ(record[19], 0xEE) << "the right link is not touched";
        EXPECT_EQ(record[20], 0xEE);
    }
}

TEST(DeletionMark, OnlyAnUpperCaseDAtTheKindsOffset) {
    // The mark is at offset 10 for an individual and 27 for a marriage. Each kind is also tried
    // with a D at the other's offset, which must not count, so a wrong kind passed by a caller
    // gives a wrong answer and no error.
    const struct {
        RecordKind kind;
        int offset;
        std::uint8_t mark;
        bool deleted;
    } cases[] = {
        {RecordKind::Individual, 10, 'D', true},  {RecordKind::Individual, 10, 'd', false},
        {RecordKind::Individual, 10, ' ', false}, {RecordKind::Individual, 10, 0, false},
        {RecordKind::Individual, 10, 'E', false}, {RecordKind::Individual, 27, 'D', false},
        {RecordKind::Individual, 11, 'D', false}, {RecordKind::Marriage, 27, 'D', true},
        {RecordKind::Marriage, 27, 'd', false},   {RecordKind::Marriage, 27, 0, false},
        {RecordKind::Marriage, 10, 'D', false},   {RecordKind::Marriage, 26, 'D', false},
    };
    for (const auto& c : cases) {
        // All other bytes are zero, so the result can depend only on the one byte set here.
        Bytes record(92, 0);
        record[static_cast<std::size_t>(c.offset)] = c.mark;
        EXPECT_EQ(isDeleted(record.data(), c.kind), c.deleted)
            << (c.kind == RecordKind::Individual ? "individual" : "marriage") << " offset " << c.offset << " byte "
            << int(c.mark);
    }
}

TEST(Placeholder, OnlyTheExactPatternsAreCleared) {
    // Only 00 00 00 02 in a 4-byte field and 00 00 02 in a 3-byte field are cleared to zeros. One
    // differing byte, such as a leading 1 or 82 in place of 02, leaves the whole field as it was.
    const struct {
        Bytes before;
        Bytes after;  // the field and one byte beyond it
    } cases[] = {
        {{0, 0, 0, 2}, {0, 0, 0, 0}},
        {{0, 0, 0, 1}, {0, 0, 0, 1}},
        {{2, 0, 0, 0}, {2, 0, 0, 0}},
        {{0, 0, 2, 0}, {0, 0, 2, 0}},  // the 3-byte pattern is no 4-byte pattern
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 0, 0, 2}, {1, 0, 0, 2}},
        {{0, 0, 0, 0x82}, {0, 0, 0, 0x82}},
        {{0, 0, 2}, {0, 0, 0}},
        {{0, 0, 1}, {0, 0, 1}},
        {{0, 2, 0}, {0, 2, 0}},
        {{2, 0, 0}, {2, 0, 0}},
        {{0, 0, 3}, {0, 0, 3}},
        {{1, 0, 2}, {1, 0, 2}},
    };
    for (const auto& c : cases) {
        Bytes field = c.before;
        // The guard byte 77 behind the field shows a write past its width.
        field.push_back(0x77);
        clearPlaceholder(field.data(), static_cast<int>(c.before.size()));
        Bytes expected = c.after;
        expected.push_back(0x77);
        EXPECT_EQ(field, expected) << "width " << c.before.size() << " last byte " << int(c.before.back());
    }
}

TEST(Placeholder, AThreeByteFieldFollowedByTwoIsNotReadAsFour) {
    // 00 00 02 | 02: the 3-byte field is cleared, the following byte stays.
    Bytes bytes = {0, 0, 2, 2};
    // The width given by the caller decides. Taken as four bytes, 00 00 02 02 does not match the
    // pattern and nothing would be cleared.
    clearPlaceholder(bytes.data(), 3);
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 2}));
}

// Every byte of a record is exactly one of: a reference, the deletion mark, a placeholder
// or passed through, so the offset lists and the placeholder fields must not overlap.
std::vector<int> coverage(int length, const int* refs, std::size_t refCount, const PlaceholderField* fields,
                          std::size_t fieldCount, int deletedOffset) {
    // Counts the claims on each byte: 1 is the aim, 2 or more means an overlap, and 0 means that
    // no list names the byte and it is copied as it stands.
    std::vector<int> uses(static_cast<std::size_t>(length), 0);
    for (std::size_t k = 0; k < refCount; ++k) {
        // A reference takes two bytes. at() throws when an offset lies outside the record, so a
        // wrong table fails the test instead of writing beyond the vector.
        ++uses.at(static_cast<std::size_t>(refs[k]));
        ++uses.at(static_cast<std::size_t>(refs[k] + 1));
    }
    for (std::size_t k = 0; k < fieldCount; ++k)
        for (int b = 0; b < fields[k].width; ++b) ++uses.at(static_cast<std::size_t>(fields[k].offset + b));
    ++uses.at(static_cast<std::size_t>(deletedOffset));
    return uses;
}

TEST(RecordLayout, IndividualFieldsDoNotOverlapAndEndAtTheCopiedTail) {
    auto uses = coverage(kIndividualRecordLength, individualRefOffsets.data(), individualRefOffsets.size(),
                         individualPlaceholders.data(), individualPlaceholders.size(), kIndividualDeletedOffset);
    // Bytes 0 to 73 must each be claimed exactly once, and from 74 on none may be. The 24
    // references take 48 bytes and the deletion mark 1, which leaves 25 for the placeholder
    // fields.
    for (int b = 0; b < kIndividualRecordLength; ++b)
        EXPECT_EQ(uses[static_cast<std::size_t>(b)], b < 74 ? 1 : 0) << "byte " << b;
    // The number is checked separately because the coverage cannot tell the kinds of field apart:
    // a reference listed by mistake as a 2-byte placeholder would still give 1 for both its bytes.
    EXPECT_EQ(individualRefOffsets.size(), 24u);
    EXPECT_TRUE(std::is_sorted(individualRefOffsets.begin(), individualRefOffsets.end()));
}

TEST(RecordLayout, MarriageFieldsDoNotOverlapAndLeaveTheCopiedBytes) {
    auto uses = coverage(kMarriageRecordLength, marriageRefOffsets.data(), marriageRefOffsets.size(),
                         marriagePlaceholders.data(), marriagePlaceholders.size(), kMarriageDeletedOffset);
    for (int b = 0; b < kMarriageRecordLength; ++b) {
        // Two stretches belong to no list and must come through unchanged: bytes 0 to 5 and 23 to
        // 26. A new field placed there has to change this condition too.
        bool copied = b < 6 || (b >= 23 && b < 27);
        EXPECT_EQ(uses[static_cast<std::size_t>(b)], copied ? 0 : 1) << "byte " << b;
    }
    EXPECT_EQ(marriageRefOffsets.size(), 5u);
    // Since no two references overlap, sorted here means strictly rising, so a loop over the list
    // moves forward through the record.
    EXPECT_TRUE(std::is_sorted(marriageRefOffsets.begin(), marriageRefOffsets.end()));
}

}  // namespace
}  // namespace vc::test
