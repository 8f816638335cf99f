// Reading the three PAF files byte by byte for the tests and the fuzz check.
#include "tests/support/PafDatabase.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vc::test {

namespace {

// The name on disk is upper-cased but the name asked for is not, so callers must pass it in
// capitals: "NAME2.DAT" finds name2.dat, while "name2.dat" would find nothing.
Bytes readFolded(const std::filesystem::path& dir, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (upperText(entry.path().filename().string()) != name) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    throw std::runtime_error(name + " is not in " + dir.string());
}

// Unlike recordAt, which fills up with zeros, this throws when any part of the record is missing,
// so a test cannot mistake padding for stored data.
Bytes wholeRecordOf(const Bytes& file, int record, int length) {
    const auto at = static_cast<std::size_t>(record) * static_cast<std::size_t>(length);
    if (at + static_cast<std::size_t>(length) > file.size()) throw std::runtime_error("record beyond the end of the file");
    return recordAt(file, static_cast<std::size_t>(record), length);
}

// The browser's key of a name: 16 characters, blank-padded, A-Z as a-z.
std::string sortKey(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Pads or cuts to exactly 16 characters, the length compareKeys relies on. "Smith" becomes
    // "smith" and 11 blanks; a 17th character has no effect on the order.
    text.resize(16, ' ');
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

int compareKeys(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < 16; ++i) {
        // char may be signed, so the bytes are compared as unsigned; this puts bytes from 0x80 up
        // after the ASCII letters on every platform.
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

std::optional<Bytes> readFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code returns false for a missing path instead of throwing. An
    // empty file is not the same as a missing one: it gives an empty vector.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::int64_t headerCount(const Bytes& file) {
    std::size_t i = 1;
    // The limit of 11 leaves at most ten digits, which fit easily in 64 bits. For an empty file
    // the limit is 0, so neither loop runs and the count is 0.
    const std::size_t end = std::min<std::size_t>(file.size(), 11);
    while (i < end && file[i] == ' ') ++i;
    std::int64_t value = 0;
    for (; i < end && file[i] >= '0' && file[i] <= '9'; ++i) value = value * 10 + (file[i] - '0');
    return value;
}

Bytes recordAt(const Bytes& file, std::size_t r, int length) {
    const auto size = static_cast<std::size_t>(length);
    Bytes record(size, 0);
    const std::size_t start = r * size;
    // The test against the file size is what allows a short or absent record: bytes past the end
    // keep the zero they were created with, and a record wholly beyond the file comes back as all
    // zeros.
    for (std::size_t i = 0; i < size && start + i < file.size(); ++i) record[i] = file[start + i];
    return record;
}

std::string nameTextOf(const std::uint8_t* record) {
    std::string text;
    // The pointer carries no length, so the caller must supply the record through the end of its
    // text field. A field without a NUL yields all kNameTextBytes bytes.
    for (int i = 0; i < kNameTextBytes && record[kNameTextOffset + i] != 0; ++i)
        text.push_back(static_cast<char>(record[kNameTextOffset + i]));
    return text;
}

int nameNumberAt(const Bytes& record, int offset) {
    auto at = static_cast<std::size_t>(offset);
    // The cast to 16 bits gives the sign: 2C 01 is 300, FF FF is -1. Without it a negative number
    // would show up as a large positive one.
    return static_cast<std::int16_t>(record[at] | (record[at + 1] << 8));
}

std::vector<std::string> namesOf(const Bytes& nameFile) {
    std::vector<std::string> names;
    const auto length = static_cast<std::size_t>(kNameRecordLength);
    // Skips the header by starting one record length in. The header's count is not consulted and a
    // partial last record is dropped, so element 0 is name number 1 and the size is what the file
    // holds.
    for (std::size_t at = length; at + length <= nameFile.size(); at += length) names.push_back(nameTextOf(nameFile.data() + at));
    return names;
}

std::string upperText(std::string text) {
    // Changes ASCII letters by hand, so the result does not depend on the locale and bytes above
    // 0x7F stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

std::string foldedText(const std::string& text) {
    std::string folded = upperText(text);
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

PafDatabase PafDatabase::read(const std::filesystem::path& dir, const std::string& extension) {
    // The extension must be in capitals, as readFolded compares it with an upper-cased name. A
    // missing file throws, so a database is read whole or not at all.
    return {readFolded(dir, "NAME2." + extension), readFolded(dir, "INDIV2." + extension),
            readFolded(dir, "MARR2." + extension)};
}

// This and the two counts below come from the headers, not the file sizes. If a header counts more
// than its file holds, reading the excess records throws.
int PafDatabase::nameCount() const { return static_cast<int>(headerCount(names)); }
int PafDatabase::individualCount() const { return static_cast<int>(headerCount(individuals)); }
int PafDatabase::marriageCount() const { return static_cast<int>(headerCount(marriages)); }

std::string PafDatabase::nameText(int number) const {
    if (number < 1 || number > nameCount()) return "";
    // The temporary record lives until the end of this statement, and nameTextOf copies the text
    // out of it before then.
    return nameTextOf(wholeRecordOf(names, number, kNameRecordLength).data());
}

std::vector<int> PafDatabase::numbersOf(const std::string& text) const {
    std::vector<int> numbers;
    // Both sides are folded, so "smith " finds "SMITH". The numbers come out ascending.
    for (int k = 1; k <= nameCount(); ++k)
        if (foldedText(nameText(k)) == foldedText(text)) numbers.push_back(k);
    return numbers;
}

int PafDatabase::uniqueNumberOf(const std::string& text) const {
    std::vector<int> numbers = numbersOf(text);
    // Name numbers start at 1, so 0 can stand for both no match and several.
    return numbers.size() == 1 ? numbers.front() : 0;
}

Bytes PafDatabase::individual(int record) const {
    return wholeRecordOf(individuals, record, kIndividualRecordLength);
}
Bytes PafDatabase::marriage(int record) const { return wholeRecordOf(marriages, record, kMarriageRecordLength); }
bool PafDatabase::individualDeleted(int record) const { return individual(record)[kIndividualDeletedOffset] == 'D'; }
bool PafDatabase::marriageDeleted(int record) const { return marriage(record)[kMarriageDeletedOffset] == 'D'; }

std::vector<NameReference> PafDatabase::liveReferences() const {
    std::vector<NameReference> references;
    // Records count from 1 because record 0 is the header. Deleted records are passed over whole,
    // so their references do not enter useCounts either.
    for (int i = 1; i <= individualCount(); ++i) {
        if (individualDeleted(i)) continue;
        Bytes record = individual(i);
        for (int offset : individualRefOffsets)
            references.push_back({false, i, offset, nameNumberAt(record, offset)});
    }
    for (int j = 1; j <= marriageCount(); ++j) {
        if (marriageDeleted(j)) continue;
        Bytes record = marriage(j);
        for (int offset : marriageRefOffsets)
            references.push_back({true, j, offset, nameNumberAt(record, offset)});
    }
    return references;
}

std::vector<int> PafDatabase::useCounts() const {
    // One extra element lets a name number serve as the index; element 0 stays 0. With 4 names and
    // references 2, 2, 0 and 5, element 2 becomes 2, and the 0 and the 5 are ignored.
    std::vector<int> counts(static_cast<std::size_t>(nameCount()) + 1, 0);
    for (const NameReference& reference : liveReferences())
        if (reference.number >= 1 && reference.number <= nameCount())
            ++counts[static_cast<std::size_t>(reference.number)];
    return counts;
}

std::vector<std::string> otherBytesDiffer(RecordKind kind, const Bytes& before, const Bytes& after) {
    const bool individual = kind == RecordKind::Individual;
    // Builds the record a correct rewrite would give: a copy of the old one in which marked
    // placeholders are set to zero.
    Bytes expected = before;
    auto clear = [&](const PlaceholderField& field) {
        Bytes marked(static_cast<std::size_t>(field.width), 0);
        marked.back() = 2;
        // Needs an exact match over the full width. A four-byte field of 00 00 00 02 is cleared,
        // while 00 00 01 02 is kept as data.
        if (std::equal(marked.begin(), marked.end(), before.begin() + field.offset))
            std::fill(expected.begin() + field.offset, expected.begin() + field.offset + field.width, 0);
    };
    if (individual)
        std::for_each(individualPlaceholders.begin(), individualPlaceholders.end(), clear);
    else
        std::for_each(marriagePlaceholders.begin(), marriagePlaceholders.end(), clear);
    auto isRef = [&](std::size_t i) {
        // A reference takes two bytes, so both r and r + 1 are exempt from the comparison.
        auto at = [i](int r) { return i == std::size_t(r) || i == std::size_t(r) + 1; };
        return individual ? std::any_of(individualRefOffsets.begin(), individualRefOffsets.end(), at)
                          : std::any_of(marriageRefOffsets.begin(), marriageRefOffsets.end(), at);
    };
    std::vector<std::string> wrong;
    // Runs over the length of before, so after must be at least as long. A placeholder 00 00 00 02
    // left uncleared yields one entry, for its last byte.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!isRef(i) && after[i] != expected[i]) wrong.push_back("byte " + std::to_string(i));
    return wrong;
}

int browserPosition(const PafDatabase& database, int number) {
    const std::string key = sortKey(database.nameText(number));
    int before = 0;
    for (int k = 1; k <= database.nameCount(); ++k) {
        // The name would tie with itself and make the result 0, so it is left out.
        if (k == number) continue;
        int order = compareKeys(sortKey(database.nameText(k)), key);
        // A tie leaves the place undecided. Places start at 1, so 0 cannot be taken for one. Among
        // Name, Adams and Smith, number 1 has one name before it and gets place 2.
        if (order == 0) return 0;
        if (order < 0) ++before;
    }
    return before + 1;
}

}  // namespace vc::test
