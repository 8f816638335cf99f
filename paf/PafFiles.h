// The layouts of NAME2, INDIV2 and MARR2 as far as the program touches them, and their
// codecs: the header count, 16-bit name numbers, name text, deletion marks, placeholders.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace vc {

inline constexpr int kHeaderBytes = 21;           // what is read of any header record
inline constexpr int kNameRecordLength = 21;
// Name numbers are signed 16-bit: names beyond this one could never be referred to.
inline constexpr std::int32_t kMaxNameCount = 32767;
inline constexpr int kIndividualRecordLength = 92;
inline constexpr int kMarriageRecordLength = 28;
inline constexpr int kNameTextBytes = 17;
inline constexpr int kNameTextOffset = 2;
inline constexpr int kIndividualDeletedOffset = 10;
inline constexpr int kMarriageDeletedOffset = 27;

inline constexpr std::array<int, 24> individualRefOffsets = {
    0, 2, 4, 6, 8, 15, 17, 19, 21, 27, 29, 31, 33, 39, 41, 43, 45, 51, 53, 55, 57, 62, 67, 72};
inline constexpr std::array<int, 5> marriageRefOffsets = {10, 12, 14, 16, 21};

struct PlaceholderField {
    int offset;
    int width;
};
inline constexpr std::array<PlaceholderField, 7> individualPlaceholders = {
    {{11, 4}, {23, 4}, {35, 4}, {47, 4}, {59, 3}, {64, 3}, {69, 3}}};
inline constexpr std::array<PlaceholderField, 2> marriagePlaceholders = {{{6, 4}, {18, 3}}};

enum class RecordKind { Individual, Marriage };

// The count in header bytes 1-10: leading blanks skipped, digits up to the first non-digit,
// no digit gives 0. A count beyond the signed 32-bit range sets tooLarge.
std::int32_t parseCountText(const std::uint8_t* header, std::size_t available, bool& tooLarge);

// Opens the file for reading and writing (a missing file is created empty), reads up to 21
// bytes and returns the header count. A count too large to hold is a damaged header: a
// FileError naming the file.
std::int32_t readRecordCount(FileSystem& fs, const std::string& path);

// What the header of an INDIV2 or MARR2 file says, beside what the file holds.
struct RecordHeader {
    std::int32_t count = 0;        // as readRecordCount gives it; 0 when tooLarge
    std::string digits;            // the count's digits as the header holds them
    bool tooLarge = false;         // beyond the signed 32-bit range
    std::int64_t recordsHeld = 0;  // records after the header; a cut-short last one counts
    std::int64_t wholeRecordsHeld = 0;  // the same without a cut-short last one

    // Whole records beyond the count: there, but neither read nor rewritten.
    std::int64_t wholeRecordsBeyond() const { return std::max<std::int64_t>(0, wholeRecordsHeld - count); }
};

// The header of available bytes of a file of fileSize bytes, read as readRecordCount does.
RecordHeader describeHeader(const std::uint8_t* header, std::size_t available, std::uint64_t fileSize,
                            int recordLength);
// readRecordCount, and the number of records of recordLength bytes the file holds.
RecordHeader readRecordHeader(FileSystem& fs, const std::string& path, int recordLength);

// A header that cannot be trusted: a count without digits over a file that holds records,
// or a count larger than the records the file holds. Reading such a file as it says would
// drop its records or invent millions of empty ones.
bool isDamaged(const RecordHeader& header);

// The 21-byte NAME2 header: a blank, the digits, blanks to offset 9, then " 0" and nine blanks.
std::array<std::uint8_t, kHeaderBytes> writeNameHeader(std::int32_t count);

// Signed, low byte first. Inline, as these run for every reference of every record.
inline std::int16_t decodeNumber(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}
// value mod 256, value div 256.
inline void encodeNumber(std::int32_t value, std::uint8_t* bytes) {
    bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::string decodeNameText(const std::uint8_t* field);          // up to the first NUL, at most 17
void encodeNameText(std::string_view text, std::uint8_t* field);  // text, then NULs to 17 bytes

// "D" only, not "d".
inline bool isDeleted(const std::uint8_t* record, RecordKind kind) {
    return record[kind == RecordKind::Individual ? kIndividualDeletedOffset : kMarriageDeletedOffset] == 'D';
}
// 00 00 00 02 / 00 00 02 -> zeros.
inline void clearPlaceholder(std::uint8_t* field, int width) {
    if (width == 4 && field[0] == 0 && field[1] == 0 && field[2] == 0 && field[3] == 2) field[3] = 0;
    if (width == 3 && field[0] == 0 && field[1] == 0 && field[2] == 2) field[2] = 0;
}

}  // namespace vc
