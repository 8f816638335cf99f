// Decoding the three PAF files for the real-terminal tests, byte by byte.
#include "tests/e2e/PafDatabase.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vc::test {

// Holds the three files whole in memory and decodes fixed-length records from them on demand.
// Record 0 of each file is its header, with the record count as text, so data records run from 1
// to that count. Two-byte numbers at the offsets below point from individual and marriage records
// into the name file; liveReferences gathers them and useCounts tallies them per name. Nothing
// decoded is cached, so each query works from the bytes again.
const std::vector<int> kIndividualRefOffsets = {0,  2,  4,  6,  8,  15, 17, 19, 21, 27, 29, 31,
                                                33, 39, 41, 43, 45, 51, 53, 55, 57, 62, 67, 72};
const std::vector<int> kMarriageRefOffsets = {10, 12, 14, 16, 21};

namespace {

constexpr std::size_t kNameLength = 21, kIndividualLength = 92, kMarriageLength = 28;

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// Only the name on disk is folded, so the wanted name, extension included, must come in capitals
// or it is not found.
Bytes readFolded(const std::filesystem::path& dir, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (upper(entry.path().filename().string()) != name) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    throw std::runtime_error(name + " is not in " + dir.string());
}

int headerCount(const Bytes& file) {
    if (file.size() < 11) return 0;
    // The count is the ten bytes after byte 0; atoi stops at the first non-digit, so "12" padded
    // with blanks gives 12 and a blank field 0.
    return std::atoi(std::string(file.begin() + 1, file.begin() + 11).c_str());
}

Bytes recordOf(const Bytes& file, int record, std::size_t length) {
    std::size_t at = static_cast<std::size_t>(record) * length;
    // Reached when a header counts more records than the file holds. Name record 3, for example,
    // needs bytes 63 to 83.
    if (at + length > file.size()) throw std::runtime_error("record beyond the end of the file");
    auto begin = file.begin() + static_cast<std::ptrdiff_t>(at);
    return Bytes(begin, begin + static_cast<std::ptrdiff_t>(length));
}

// The browser's key of a name: 16 characters, blank-padded, A-Z as a-z.
std::string sortKey(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // This also cuts longer names, so two that differ only in their 17th character get the same
    // key.
    text.resize(16, ' ');
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

int compareKeys(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < 16; ++i) {
        // Compared as unsigned bytes, so characters above 127 sort after the ASCII letters even
        // where char is signed.
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

PafDatabase PafDatabase::read(const std::filesystem::path& dir, const std::string& extension) {
    return {readFolded(dir, "NAME2." + extension), readFolded(dir, "INDIV2." + extension),
            readFolded(dir, "MARR2." + extension)};
}

int PafDatabase::nameCount() const { return headerCount(names); }
int PafDatabase::individualCount() const { return headerCount(individuals); }
int PafDatabase::marriageCount() const { return headerCount(marriages); }

std::string PafDatabase::nameText(int number) const {
    if (number < 1 || number > nameCount()) return "";
    Bytes record = recordOf(names, number, kNameLength);
    std::string text;
    // The text lies in bytes 2 to 18, at most 17 characters, and a zero byte ends it sooner.
    for (std::size_t i = 2; i < 19 && record[i] != 0; ++i) text.push_back(static_cast<char>(record[i]));
    return text;
}

std::vector<int> PafDatabase::numbersOf(const std::string& text) const {
    std::vector<int> numbers;
    for (int k = 1; k <= nameCount(); ++k)
        if (foldedText(nameText(k)) == foldedText(text)) numbers.push_back(k);
    return numbers;
}

// Returns 0 both when no name matches and when several do; real name numbers start at 1.
int PafDatabase::uniqueNumberOf(const std::string& text) const {
    std::vector<int> numbers = numbersOf(text);
    return numbers.size() == 1 ? numbers.front() : 0;
}

// The number is not held against the header's count: 0 gives the header itself, and only a record
// past the file's end throws.
Bytes PafDatabase::individual(int record) const { return recordOf(individuals, record, kIndividualLength); }
Bytes PafDatabase::marriage(int record) const { return recordOf(marriages, record, kMarriageLength); }
bool PafDatabase::individualDeleted(int record) const { return individual(record)[10] == 'D'; }
bool PafDatabase::marriageDeleted(int record) const { return marriage(record)[27] == 'D'; }

// Numbers are passed on as stored, zero and out-of-range ones included, so callers must check them
// before using them as an index.
std::vector<NameReference> PafDatabase::liveReferences() const {
    std::vector<NameReference> references;
    for (int i = 1; i <= individualCount(); ++i) {
        if (individualDeleted(i)) continue;
        Bytes record = individual(i);
        for (int offset : kIndividualRefOffsets)
            references.push_back({false, i, offset, nameNumberAt(record, offset)});
    }
    for (int j = 1; j <= marriageCount(); ++j) {
        if (marriageDeleted(j)) continue;
        Bytes record = marriage(j);
        for (int offset : kMarriageRefOffsets)
            references.push_back({true, j, offset, nameNumberAt(record, offset)});
    }
    return references;
}

std::vector<int> PafDatabase::useCounts() const {
    // One slot more than there are names lets a name number be the index; slot 0 stays 0.
    std::vector<int> counts(static_cast<std::size_t>(nameCount()) + 1, 0);
    for (const NameReference& reference : liveReferences())
        if (reference.number >= 1 && reference.number <= nameCount())
            ++counts[static_cast<std::size_t>(reference.number)];
    return counts;
}

int nameNumberAt(const Bytes& record, int offset) {
    auto at = static_cast<std::size_t>(offset);
    // Low byte first and signed: bytes 0x34 0x12 give 4660, and 0xFF 0xFF gives -1.
    return static_cast<std::int16_t>(record[at] | (record[at + 1] << 8));
}

std::string foldedText(const std::string& text) {
    std::string folded = upper(text);
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

int browserPosition(const PafDatabase& database, int number) {
    const std::string key = sortKey(database.nameText(number));
    int before = 0;
    for (int k = 1; k <= database.nameCount(); ++k) {
        if (k == number) continue;
        int order = compareKeys(sortKey(database.nameText(k)), key);
        // Another name with the same key leaves the order undecided, so 0 is returned in place of
        // a position counted from 1.
        if (order == 0) return 0;
        if (order < 0) ++before;
    }
    return before + 1;
}

}  // namespace vc::test
