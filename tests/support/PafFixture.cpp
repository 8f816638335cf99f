// Test databases written byte by byte.
#include "tests/support/PafFixture.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/KeyCodes.h"

namespace vc::test {

// Builds the three files of a test database as raw bytes, and works out from such files which keys
// a run over them needs. writeDatabase hands the names and specs to one builder per file; each
// starts with headerRecord and appends records of 21, 92 or 28 bytes, with name numbers stored low
// byte first by putNumber, so 300 becomes 2C 01. keysOfAnUneditedRun reads the files back through
// beyondCountNotices, so they must be on disk before it is called.
void putNumber(std::vector<std::uint8_t>& record, std::size_t offset, int value) {
    record[offset] = static_cast<std::uint8_t>(value & 0xFF);
    record[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Byte 0 stays blank and the digits start at byte 1: a count of 12 gives a blank, "12", then
// blanks to the end. Digits that would pass the end of the record are cut.
std::vector<std::uint8_t> headerRecord(std::int64_t count, int recordLength) {
    std::vector<std::uint8_t> header(static_cast<std::size_t>(recordLength), ' ');
    std::string digits = std::to_string(count);
    for (std::size_t i = 0; i < digits.size() && i + 1 < header.size(); ++i) header[1 + i] = static_cast<std::uint8_t>(digits[i]);
    return header;
}

namespace {

// What a header says beside what its file holds: -1 for a header the program refuses, else
// the number of whole records beyond its count.
std::int64_t wholeRecordsBeyond(const std::vector<std::uint8_t>& file, std::size_t length) {
    std::size_t i = 1;
    while (i < 11 && i < file.size() && file[i] == ' ') ++i;
    std::int64_t count = 0;
    bool digits = false;
    for (; i < 11 && i < file.size() && file[i] >= '0' && file[i] <= '9'; ++i) {
        count = count * 10 + (file[i] - '0');
        digits = true;
        if (count > INT32_MAX) return -1;
    }
    // A last record cut short counts as held but not as whole: with 21-byte records and 50 bytes,
    // held is 49 / 21 = 2 and whole is 50 / 21 - 1 = 1. The size tests keep an empty file from
    // going below 0.
    const std::int64_t held = file.size() > length ? static_cast<std::int64_t>((file.size() - 1) / length) : 0;
    const std::int64_t whole = file.size() >= length ? static_cast<std::int64_t>(file.size() / length) - 1 : 0;
    // The count may include a partial last record but nothing past it; a header without digits is
    // accepted only when no byte follows it.
    if (digits ? count > held : held > 0) return -1;
    return whole > count ? whole - count : 0;
}

}  // namespace

int beyondCountNotices(const std::filesystem::path& dir) {
    int notices = 0;
    for (const auto& [name, length] :
         {std::pair<const char*, std::size_t>{"NAME2.DAT", 21}, {"INDIV2.DAT", 92}, {"MARR2.DAT", 28}}) {
        std::ifstream in(dir / name, std::ios::binary);
        // A missing file adds no notice and does not end the count.
        if (!in) continue;
        const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::int64_t beyond = wholeRecordsBeyond(file, length);
        if (beyond < 0) break;
        // One notice per file, however many records lie beyond its count.
        if (beyond > 0) ++notices;
    }
    return notices;
}

std::vector<int> keysOfAnUneditedRun(const std::filesystem::path& dir) {
    std::vector<int> codes = {keys::F1, keys::Esc};
    codes.insert(codes.end(), static_cast<std::size_t>(beyondCountNotices(dir)), keys::F1);
    codes.push_back(keys::Esc);
    return codes;
}

std::vector<std::uint8_t> recordFile(const std::vector<std::vector<std::uint8_t>>& records, int recordLength) {
    std::vector<std::uint8_t> file = headerRecord(static_cast<std::int64_t>(records.size()), recordLength);
    for (const std::vector<std::uint8_t>& record : records) file.insert(file.end(), record.begin(), record.end());
    return file;
}

// The links lie at offsets 0 and 19, the text at 2 to 18. A text of 17 bytes fills its field and
// leaves no NUL after it.
std::vector<std::uint8_t> nameRecord(const std::string& name, int left, int right) {
    std::vector<std::uint8_t> record(21, 0);
    putNumber(record, 0, left);
    for (std::size_t i = 0; i < name.size() && i < 17; ++i) record[2 + i] = static_cast<std::uint8_t>(name[i]);
    putNumber(record, 19, right);
    return record;
}

std::vector<std::uint8_t> nameFile(const std::vector<std::string>& names) {
    std::vector<std::uint8_t> bytes = headerRecord(static_cast<std::int64_t>(names.size()), 21);
    for (const std::string& name : names) {
        const std::vector<std::uint8_t> record = nameRecord(name, 0, 0);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

std::vector<std::uint8_t> individualFile(const std::vector<IndividualSpec>& individuals) {
    std::vector<std::uint8_t> bytes = headerRecord(static_cast<std::int64_t>(individuals.size()), 92);
    for (const IndividualSpec& spec : individuals) {
        std::vector<std::uint8_t> record(92, 0);
        for (auto [offset, number] : spec.refs) putNumber(record, static_cast<std::size_t>(offset), number);
        // Raw bytes go in after the references and win where both touch an offset; the deletion
        // mark comes last and wins over both.
        for (const auto& [offset, raw] : spec.bytes)
            for (std::size_t i = 0; i < raw.size(); ++i) record[static_cast<std::size_t>(offset) + i] = raw[i];
        if (spec.deleted) record[10] = 'D';
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

std::vector<std::uint8_t> marriageFile(const std::vector<MarriageSpec>& marriages) {
    std::vector<std::uint8_t> bytes = headerRecord(static_cast<std::int64_t>(marriages.size()), 28);
    for (const MarriageSpec& spec : marriages) {
        std::vector<std::uint8_t> record(28, 0);
        for (auto [offset, number] : spec.refs) putNumber(record, static_cast<std::size_t>(offset), number);
        for (const auto& [offset, raw] : spec.bytes)
            for (std::size_t i = 0; i < raw.size(); ++i) record[static_cast<std::size_t>(offset) + i] = raw[i];
        if (spec.deleted) record[27] = 'D';
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// The first name gets number 1, so the refs of the specs count from 1. They are not compared with
// names, so a spec can refer to a number that no name has.
void writeDatabase(const TempDir& dir, const std::vector<std::string>& names,
                   const std::vector<IndividualSpec>& individuals, const std::vector<MarriageSpec>& marriages) {
    dir.write("NAME2.DAT", nameFile(names));
    dir.write("INDIV2.DAT", individualFile(individuals));
    dir.write("MARR2.DAT", marriageFile(marriages));
}

}  // namespace vc::test
