// The data-directory check after a fuzz run. The layouts are written out here again, apart
// from the program's own codecs, so that a fault in those cannot hide itself; the tree is
// walked by the tree check the rewrite tests use.
#include "fuzz/DatabaseCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <utility>

#include "tests/support/TreeCheck.h"

namespace vc::fuzz {

namespace {

constexpr std::size_t kNameRecord = 21;
constexpr std::size_t kNameTextAt = 2;
constexpr std::size_t kNameTextBytes = 17;
constexpr std::size_t kRightLinkAt = 19;
constexpr long kMostNames = 32767;

struct RecordLayout {
    const char* datName;
    const char* oldName;
    FileSlot slot;
    std::size_t length;
    std::size_t deletedAt;
    std::vector<std::size_t> refs;                               // 2-byte name numbers
    std::vector<std::pair<std::size_t, std::size_t>> placeholders;  // (offset, width)
};

const RecordLayout kIndividuals{
    "INDIV2.DAT", "INDIV2.OLD", kIndividualFile, 92, 10,
    {0, 2, 4, 6, 8, 15, 17, 19, 21, 27, 29, 31, 33, 39, 41, 43, 45, 51, 53, 55, 57, 62, 67, 72},
    {{11, 4}, {23, 4}, {35, 4}, {47, 4}, {59, 3}, {64, 3}, {69, 3}}};
const RecordLayout kMarriages{"MARR2.DAT", "MARR2.OLD", kMarriageFile, 28, 27, {10, 12, 14, 16, 21}, {{6, 4}, {18, 3}}};

using Problems = std::vector<std::string>;

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

unsigned number16(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

// Record r (0 = the header) of a file image, completed with zero bytes where the file ends,
// as the program reads it.
Bytes recordOf(const Bytes& file, std::size_t r, std::size_t length) {
    Bytes record(length, 0);
    const std::size_t start = r * length;
    for (std::size_t i = 0; i < length && start + i < file.size(); ++i) record[i] = file[start + i];
    return record;
}

// The count of a header as the program reads it: blanks skipped from offset 1, then digits
// up to the first other byte, offset 10 at most.
long long headerCount(const Bytes& file) {
    std::size_t i = 1;
    const std::size_t end = std::min<std::size_t>(file.size(), 11);
    while (i < end && file[i] == ' ') ++i;
    long long value = 0;
    for (; i < end && file[i] >= '0' && file[i] <= '9'; ++i) value = value * 10 + (file[i] - '0');
    return value;
}

std::string nameTextOf(const std::uint8_t* record) {
    std::string text;
    for (std::size_t i = 0; i < kNameTextBytes && record[kNameTextAt + i] != 0; ++i)
        text.push_back(static_cast<char>(record[kNameTextAt + i]));
    return text;
}

bool sameFile(const std::optional<Bytes>& now, const std::optional<Bytes>& before, bool mayBeCreatedEmpty) {
    if (before) return now == before;
    return !now || (mayBeCreatedEmpty && now->empty());
}

// The header a finished run writes for s names: a blank, the digits, blanks to offset 10,
// the digit 0 at offset 11, blanks to offset 20.
Bytes expectedNameHeader(long s) {
    Bytes header(kNameRecord, ' ');
    const std::string digits = std::to_string(s);
    for (std::size_t i = 0; i < digits.size(); ++i) header[1 + i] = static_cast<std::uint8_t>(digits[i]);
    header[11] = '0';
    return header;
}

// NAME2.DAT of a finished run; returns its name count when the file is whole enough to
// check the references against it.
std::optional<long> checkNameFile(const std::optional<Bytes>& file, Problems& problems) {
    if (!file) return std::nullopt;
    const Bytes& bytes = *file;
    if (bytes.size() < kNameRecord) {
        problems.push_back("NAME2.DAT holds " + std::to_string(bytes.size()) + " bytes, less than its header");
        return std::nullopt;
    }
    if (bytes.size() % kNameRecord != 0)
        problems.push_back("NAME2.DAT is " + std::to_string(bytes.size()) + " bytes, not whole 21-byte records");
    const long records = static_cast<long>(bytes.size() / kNameRecord) - 1;

    std::size_t i = 1;
    long s = 0;
    for (; i <= 10 && bytes[i] >= '0' && bytes[i] <= '9'; ++i) s = s * 10 + (bytes[i] - '0');
    const bool digitsSeen = i > 1;
    const Bytes header(bytes.begin(), bytes.begin() + kNameRecord);
    if (!digitsSeen || header != expectedNameHeader(s)) {
        problems.push_back("the NAME2.DAT header is not a blank, the name count, blanks, \" 0\" and blanks: \"" +
                           std::string(header.begin(), header.end()) + "\"");
        return std::nullopt;
    }
    if (s != records) {
        problems.push_back("the NAME2.DAT header counts " + std::to_string(s) + " names, the file holds " +
                           std::to_string(records));
        return std::nullopt;
    }
    if (s < 1 || s > kMostNames) {
        problems.push_back("NAME2.DAT holds " + std::to_string(s) + " names, outside 1 to 32767");
        return std::nullopt;
    }

    std::vector<unsigned> left(static_cast<std::size_t>(s) + 1, 0), right(static_cast<std::size_t>(s) + 1, 0);
    bool linksInRange = true;
    for (long k = 1; k <= s; ++k) {
        const std::uint8_t* record = bytes.data() + static_cast<std::size_t>(k) * kNameRecord;
        const std::string where = "name " + std::to_string(k);
        left[k] = number16(record);
        right[k] = number16(record + kRightLinkAt);
        if (left[k] > static_cast<unsigned>(s) || right[k] > static_cast<unsigned>(s)) {
            problems.push_back(where + " links to " + std::to_string(left[k]) + " and " + std::to_string(right[k]) +
                               ", beyond the " + std::to_string(s) + " names");
            linksInRange = false;
        }
        const std::string text = nameTextOf(record);
        if (text.size() >= kNameTextBytes) problems.push_back(where + " fills its name field with no NUL after it");
        for (std::size_t j = text.size(); j < kNameTextBytes; ++j)
            if (record[kNameTextAt + j] != 0) {
                problems.push_back(where + " (\"" + text + "\") has a byte other than NUL after its end");
                break;
            }
        if (!text.empty() && text.back() == ' ') problems.push_back(where + " (\"" + text + "\") ends in a blank");
    }
    if (upper(nameTextOf(bytes.data() + kNameRecord)) != "NAME")
        problems.push_back("name 1, the root of the tree, is \"" + nameTextOf(bytes.data() + kNameRecord) +
                           "\", not the root name");
    if (!linksInRange) return s;

    // From the root every name is reached once, and the order of a walk left - name - right
    // is the alphabetical order in which PAF searches the tree.
    const std::string tree = vc::test::checkTree(vc::test::treeOfNameFile(bytes));
    if (!tree.empty()) problems.push_back("the NAME2.DAT tree: " + tree);
    return s;
}

// INDIV2.DAT or MARR2.DAT of a finished run against the file it was made from: the header
// record and the count kept, deleted records unchanged, every reference of a live record a
// name of the new NAME2.DAT or 0, the placeholder rule applied, all other bytes unchanged.
void checkRecordFile(const RecordLayout& layout, const std::optional<Bytes>& file, const Bytes& before,
                     std::optional<long> s, Problems& problems) {
    const std::string name = layout.datName;
    if (!file) return;
    const Bytes& after = *file;
    const std::size_t length = layout.length;
    const long long count = headerCount(before);
    const long long held = static_cast<long long>(after.size() / length);
    if (after.size() % length != 0 || held != count + 1)
        problems.push_back("the new " + name + " is " + std::to_string(after.size()) + " bytes; its header and " +
                           std::to_string(count) + " records make " + std::to_string((count + 1) * static_cast<long long>(length)));
    if (held < 1) return;
    if (recordOf(after, 0, length) != recordOf(before, 0, length))
        problems.push_back("the new " + name + " does not keep the header record");

    std::vector<bool> isRef(length, false), isPlaceholder(length, false);
    for (std::size_t offset : layout.refs) isRef[offset] = isRef[offset + 1] = true;
    for (auto [offset, width] : layout.placeholders)
        for (std::size_t i = 0; i < width; ++i) isPlaceholder[offset + i] = true;

    const long long last = std::min(count, held - 1);
    for (long long r = 1; r <= last; ++r) {
        const Bytes in = recordOf(before, static_cast<std::size_t>(r), length);
        const Bytes out = recordOf(after, static_cast<std::size_t>(r), length);
        const std::string where = name + " record " + std::to_string(r);
        if (in[layout.deletedAt] == 'D') {
            if (out != in) problems.push_back(where + " is marked deleted but was changed");
            continue;
        }
        for (std::size_t offset : layout.refs) {
            const auto value = static_cast<std::int16_t>(number16(out.data() + offset));
            if (s && (value < 0 || value > *s))
                problems.push_back(where + " refers at offset " + std::to_string(offset) + " to name " +
                                   std::to_string(value) + ", outside 0 to " + std::to_string(*s));
        }
        for (auto [offset, width] : layout.placeholders) {
            Bytes field(in.begin() + static_cast<long>(offset), in.begin() + static_cast<long>(offset + width));
            Bytes marked(width, 0);
            marked[width - 1] = 2;
            if (field == marked) std::fill(field.begin(), field.end(), 0);
            if (!std::equal(field.begin(), field.end(), out.begin() + static_cast<long>(offset)))
                problems.push_back(where + " has a wrong placeholder at offset " + std::to_string(offset));
        }
        for (std::size_t i = 0; i < length; ++i)
            if (!isRef[i] && !isPlaceholder[i] && in[i] != out[i]) {
                problems.push_back(where + " changed byte " + std::to_string(i) + ", which is not a name reference");
                break;
            }
    }
}

void checkFinishedRun(const std::filesystem::path& dir, const DatabaseFiles& input, Problems& problems) {
    for (const char* required : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NAME2.OLD", "INDIV2.OLD", "MARR2.OLD"})
        if (!readFile(dir / required)) problems.push_back(std::string("the finished run left no ") + required);
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string fileName = upper(entry.path().filename().string());
        // The work file of the changes, the record of the rotation and the new files are gone.
        if (fileName == "CHANGES.LST" || fileName == "ROTATION.LST" ||
            (fileName.size() > 4 && fileName.substr(fileName.size() - 4) == ".NEW"))
            problems.push_back("the finished run left " + entry.path().filename().string() + " behind");
    }

    const std::pair<FileSlot, const char*> kept[] = {
        {kNameFile, "NAME2.OLD"}, {kIndividualFile, "INDIV2.OLD"}, {kMarriageFile, "MARR2.OLD"}};
    for (auto [slot, oldName] : kept) {
        const std::optional<Bytes> old = readFile(dir / oldName);
        if (old && *old != input[slot].value_or(Bytes{}))
            problems.push_back(std::string(oldName) + " is not the " + kSlotFileNames[slot] + " the run was given");
    }

    const std::optional<long> s = checkNameFile(readFile(dir / "NAME2.DAT"), problems);
    for (const RecordLayout* layout : {&kIndividuals, &kMarriages})
        checkRecordFile(*layout, readFile(dir / layout->datName), input[layout->slot].value_or(Bytes{}), s, problems);
}

}  // namespace

std::vector<std::string> checkDataDirectory(const std::filesystem::path& dir, const DatabaseFiles& input,
                                            const RunOutcome& outcome) {
    Problems problems;
    const bool finished = outcome.closingReport && outcome.exitCode == 0 && !outcome.scriptRanDry;
    if (outcome.closingReport && !finished)
        problems.push_back("the closing report was shown, but the run ended with exit code " +
                           std::to_string(outcome.exitCode) + (outcome.scriptRanDry ? " and a dry key script" : ""));
    // The key script never stops the program itself, so only the normal end may exit with 0.
    if (outcome.exitCode == 0 && !outcome.closingReport)
        problems.push_back("the run ended with exit code 0 without the closing report");

    if (finished) {
        checkFinishedRun(dir, input, problems);
    } else {
        for (FileSlot slot : {kNameFile, kIndividualFile, kMarriageFile})
            if (!sameFile(readFile(dir / kSlotFileNames[slot]), input[slot], true))
                problems.push_back(std::string("the run did not finish, but ") + kSlotFileNames[slot] + " was changed");
    }
    // The prefix list is only read, and the dictionary grows only from the change dialog,
    // which the key script never opens.
    for (FileSlot slot : {kPrefixFile, kDictionaryFile})
        if (!sameFile(readFile(dir / kSlotFileNames[slot]), input[slot], false))
            problems.push_back(std::string(kSlotFileNames[slot]) + " was changed");
    return problems;
}

}  // namespace vc::fuzz
