// Codecs of the PAF files: header counts, name numbers, name text, deletion marks and the
// placeholder rule.
#include "paf/PafFiles.h"

#include <algorithm>
#include <cstring>

#include "paf/DamagedFile.h"

namespace vc {

// The scan stops at available, so a header cut short gives the digits it has and an empty file
// gives 0.
std::int32_t parseCountText(const std::uint8_t* header, std::size_t available, bool& tooLarge) {
    tooLarge = false;
    std::size_t end = std::min<std::size_t>(available, 11);
    std::size_t i = 1;
    while (i < end && header[i] == ' ') ++i;
    std::int64_t value = 0;
    for (; i < end && header[i] >= '0' && header[i] <= '9'; ++i) {
        value = value * 10 + (header[i] - '0');
        // Tested after each digit, so the 64-bit value cannot overflow: 2147483647 passes,
        // 2147483648 stops here.
        if (value > INT32_MAX) {
            tooLarge = true;
            return 0;
        }
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t readRecordCount(FileSystem& fs, const std::string& path) {
    auto file = fs.open(path, OpenMode::ReadWrite);
    std::uint8_t header[kHeaderBytes] = {};
    std::size_t got = file->readAt(0, header, sizeof header);
    bool tooLarge = false;
    std::int32_t count = parseCountText(header, got, tooLarge);
    file->close();
    if (tooLarge)
        throw DamagedFile(file->path(), "the record count in its header is too large");
    return count;
}

RecordHeader describeHeader(const std::uint8_t* bytes, std::size_t available, std::uint64_t fileSize,
                            int recordLength) {
    RecordHeader header;
    header.count = parseCountText(bytes, available, header.tooLarge);
    const std::size_t end = std::min<std::size_t>(available, 11);
    std::size_t i = 1;
    while (i < end && bytes[i] == ' ') ++i;
    // Kept beside count, which is 0 for a blank header, a written 0 and a number too large alike;
    // isDamaged needs the difference.
    for (; i < end && bytes[i] >= '0' && bytes[i] <= '9'; ++i) header.digits.push_back(static_cast<char>(bytes[i]));
    const auto length = static_cast<std::uint64_t>(recordLength);
    // Rounds up, less the header: with 92-byte records, 185 bytes give 184 / 92 = 2, the second
    // cut short, and 184 bytes give 1.
    if (fileSize > length) header.recordsHeld = static_cast<std::int64_t>((fileSize - 1) / length);
    // Rounds down: the same 185 bytes give 2 - 1 = 1. Without the guard, a file under one length
    // would wrap the unsigned subtraction.
    if (fileSize >= length) header.wholeRecordsHeld = static_cast<std::int64_t>(fileSize / length - 1);
    return header;
}

RecordHeader readRecordHeader(FileSystem& fs, const std::string& path, int recordLength) {
    auto file = fs.open(path, OpenMode::ReadWrite);
    std::uint8_t bytes[kHeaderBytes] = {};
    std::size_t got = file->readAt(0, bytes, sizeof bytes);
    const std::uint64_t size = file->size();
    file->close();
    return describeHeader(bytes, got, size, recordLength);
}

bool isDamaged(const RecordHeader& header) {
    // A file just created empty has neither digits nor records, so it passes.
    if (header.digits.empty()) return header.recordsHeld > 0;
    // tooLarge needs its own test, as count is 0 then.
    return header.tooLarge || header.count > header.recordsHeld;
}

std::array<std::uint8_t, kHeaderBytes> writeNameHeader(std::int32_t count) {
    std::array<std::uint8_t, kHeaderBytes> header;
    header.fill(' ');
    std::string digits = std::to_string(count);
    // At most nine digits, so offset 10 stays blank and parts the count from the '0' at offset 11.
    std::copy_n(digits.begin(), std::min<std::size_t>(digits.size(), 9), header.begin() + 1);
    header[11] = '0';
    return header;
}

std::string decodeNameText(const std::uint8_t* field) {
    // The bound ends a text that fills all 17 bytes without a NUL.
    std::size_t length = 0;
    while (length < kNameTextBytes && field[length] != 0) ++length;
    return std::string(reinterpret_cast<const char*>(field), length);
}

// At most 16 bytes are copied, so the last stays NUL and a 17-byte text loses its final byte.
void encodeNameText(std::string_view text, std::uint8_t* field) {
    std::memset(field, 0, kNameTextBytes);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), kNameTextBytes - 1));
}


}  // namespace vc
