// Random databases and dialog-like edits for the rewrite's property tests.
#include "tests/support/RandomDatabase.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <set>

#include "paf/PafFiles.h"

#include "tests/support/NameTableBuilder.h"
#include "tests/support/PafFixture.h"

namespace vc::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Picked for the awkward cases: pairs that differ in letter case, trailing blanks, empty and blank
// texts, first characters that sort after the letters, bytes above ASCII, a text longer than 16,
// and "Nam" and "Names", which stand close to the root name without being it.
const char* const kNamePool[] = {
    "Smith", "SMITH", "Jones", "JONES", "Brown", "McDonald", "MCDONALD", "MacLeod", "Macleod", "van der Berg",
    "Van Der Berg", "de la Cruz", "O'Brien", "M\x81ller", "Johansson", "Wolfeschlegelsteinhausen", "Smith  ",
    "Mary", "John", "Ann", "ANN", "Elizabeth", "William", "Jean-Luc", "St. John", "Kent", "London", "England",
    "Salt Lake City", "Utah", "USA", "Kensington", "Middlesex", "Nova Scotia", "Halifax", "_under", "[bracket]",
    "", "  ", "Names", "Nam", "Adams", "adams", "Zed", "zz top", "\216berg", "Quincy", "Yarrow",
};

const char* const kRootSpellings[] = {"Name", "NAME", "name", "Name  ", "nAmE"};

// The key under which two names count as the same: the first 16 characters, without trailing
// blanks, in upper case. "Smith  " and "SMITH" both give "SMITH", and two long names that differ
// only after the sixteenth character also meet.
std::string fold(const std::string& text) {
    std::string padded = trimTrailingBlanks(text.substr(0, std::min<std::size_t>(text.size(), 16)));
    return upperAscii(padded);
}

bool special(const std::string& text) { return fold(text) == "NAME"; }

std::string randomWord(std::mt19937& random, int length) {
    std::string word;
    for (int i = 0; i < length; ++i) word.push_back(static_cast<char>((i == 0 ? 'A' : 'a') + random() % 26));
    return word;
}

Bytes randomRecord(std::mt19937& random, int length) {
    Bytes record(static_cast<std::size_t>(length));
    for (auto& b : record) b = static_cast<std::uint8_t>(random());
    return record;
}

// Of 100 rolls, 45 give no reference, 48 a used name, 3 a number just past the table (61 to 110
// when n is 60), 2 give -1 and 2 any 16-bit value. When used is empty the answer is always 0, so
// no damaged references appear then.
int randomReference(std::mt19937& random, const std::vector<int>& used, int n) {
    auto roll = random() % 100;
    if (roll < 45 || used.empty()) return 0;
    if (roll < 93) return used[random() % used.size()];
    if (roll < 96) return n + 1 + static_cast<int>(random() % 50);
    if (roll < 98) return -1;
    return static_cast<int>(random() % 65536);
}

// Four times in ten a field becomes zeros with a final 2, twice in ten all zeros; otherwise it
// keeps the random bytes already in the record.
template <std::size_t N>
void fillPlaceholders(std::mt19937& random, Bytes& record, const std::array<PlaceholderField, N>& fields) {
    for (auto [offset, width] : fields) {
        auto roll = random() % 10;
        if (roll < 4) {
            std::fill_n(record.begin() + offset, width, 0);
            record[static_cast<std::size_t>(offset + width - 1)] = 2;
        } else if (roll < 6) {
            std::fill_n(record.begin() + offset, width, 0);
        }
    }
}

// A file of the header and the records, with the header's count sometimes not matching.
Bytes countedFile(std::mt19937& random, std::vector<Bytes> records, int length) {
    // Taken before the extra records are added below, so the header leaves those out.
    std::int64_t count = static_cast<std::int64_t>(records.size());
    auto roll = random() % 10;
    if (roll == 0) count += 1 + random() % 3;  // records the file does not hold
    if (roll == 1)
        for (int i = 0; i < 2; ++i) records.push_back(randomRecord(random, length));  // beyond the count
    Bytes header = randomRecord(random, length);
    Bytes countText = headerRecord(count, kHeaderBytes);
    // Only the first 11 bytes carry the count. The rest of the header stays random, which shows
    // whether a rewrite preserves it.
    std::copy_n(countText.begin(), 11, header.begin());
    Bytes file = header;
    for (const Bytes& r : records) file.insert(file.end(), r.begin(), r.end());
    return file;
}

}  // namespace

// Builds the names first, then the list of numbers that records may refer to, then the records
// that draw from that list. The order matters because references are positions in the finished
// name list, which the root's insertion shifts.
void writeRandomDatabase(const TempDir& dir, std::mt19937& random, const RandomDatabaseOptions& options) {
    // One database in eight is large, with 150 to 399 names; the others have 1 to 60, where edge
    // cases such as a single name come up often.
    const int target = random() % 8 == 0 ? 150 + static_cast<int>(random() % 250) : 1 + static_cast<int>(random() % 60);
    std::vector<std::string> names;
    std::set<std::string> folded;
    // Rejected candidates add nothing, so the loop runs on the list's size and not on a number of
    // tries.
    while (static_cast<int>(names.size()) < target) {
        std::string name = random() % 3 == 0 ? kNamePool[random() % std::size(kNamePool)] : randomWord(random, 2 + static_cast<int>(random() % 9));
        // 17 to 20 letters, always past the 16 characters that fold compares.
        if (random() % 15 == 0) name = randomWord(random, 17 + static_cast<int>(random() % 4));
        // Copies an earlier name and flips the case of about half its ASCII letters. It can come
        // out identical, so exact duplicates occur in this mode too.
        if (options.caseTwins && random() % 8 == 0 && !names.empty()) {
            name = names[random() % names.size()];
            for (char& c : name)
                if (random() % 2) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : (c >= 'A' && c <= 'Z' ? c + 32 : c));
        }
        // Root spellings enter only through rootName below; without that option the database is
        // certain to have none.
        if (special(name)) continue;
        if (!options.caseTwins && !folded.insert(fold(name)).second) continue;
        names.push_back(name);
    }
    if (options.rootName) {
        // The + 1 lets the root land after the last name as well as before any other.
        names.insert(names.begin() + static_cast<long>(random() % (names.size() + 1)), kRootSpellings[random() % std::size(kRootSpellings)]);
        if (options.caseTwins && random() % 6 == 0)
            names.insert(names.begin() + static_cast<long>(random() % (names.size() + 1)), kRootSpellings[random() % std::size(kRootSpellings)]);
    }
    const int n = static_cast<int>(names.size());

    std::vector<int> used;
    // Name numbers start at 1. With unusedNames about three names in ten stay off the list, the
    // root possibly among them.
    for (int k = 1; k <= n; ++k)
        if (!options.unusedNames || random() % 10 < 7) used.push_back(k);


    std::vector<Bytes> individuals;
    // Without unused names every name is named by some live individual.
    if (!options.unusedNames) {
        // The step must not exceed the number of reference offsets, or the names between two
        // records would be skipped. With 50 used names the records start at 0, 24 and 48, and the
        // last one refers to names 49 and 50 and has 0 elsewhere.
        for (std::size_t start = 0; start < used.size(); start += 24) {
            Bytes record = randomRecord(random, kIndividualRecordLength);
            // The random byte could be 'D', and a deleted record would not count as using its
            // names.
            record[kIndividualDeletedOffset] = 'L';
            for (std::size_t i = 0; i < individualRefOffsets.size(); ++i)
                putNumber(record, static_cast<std::size_t>(individualRefOffsets[i]), start + i < used.size() ? used[start + i] : 0);
            fillPlaceholders(random, record, individualPlaceholders);
            individuals.push_back(record);
        }
    }
    const int m = static_cast<int>(random() % 120);
    for (int i = 0; i < m; ++i) {
        Bytes record = randomRecord(random, kIndividualRecordLength);
        for (int offset : individualRefOffsets)
            putNumber(record, static_cast<std::size_t>(offset), randomReference(random, used, n));
        fillPlaceholders(random, record, individualPlaceholders);
        std::uint8_t& mark = record[kIndividualDeletedOffset];
        // One record in ten is deleted. A lower-case 'd' is a live record to the model, so it
        // tests that the comparison is exact; a 'D' left by chance becomes 'E' to keep the share
        // at one in ten.
        mark = random() % 10 == 0 ? 'D' : (random() % 10 == 0 ? 'd' : mark == 'D' ? 'E' : mark);
        individuals.push_back(record);
    }
    std::vector<Bytes> marriages;
    const int k = static_cast<int>(random() % 60);
    for (int i = 0; i < k; ++i) {
        Bytes record = randomRecord(random, kMarriageRecordLength);
        for (int offset : marriageRefOffsets)
            putNumber(record, static_cast<std::size_t>(offset), randomReference(random, used, n));
        fillPlaceholders(random, record, marriagePlaceholders);
        std::uint8_t& mark = record[kMarriageDeletedOffset];
        mark = random() % 10 == 0 ? 'D' : (mark == 'D' ? 'E' : mark);
        marriages.push_back(record);
    }

    dir.write("NAME2.DAT", nameFile(names));
    if (options.unusedNames) {
        dir.write("INDIV2.DAT", countedFile(random, individuals, kIndividualRecordLength));
    } else {  // the header counts every individual, so that every name is used
        dir.write("INDIV2.DAT", recordFile(individuals, kIndividualRecordLength));
    }
    // This header may miscount in either mode, because the individuals alone already cover every
    // name when unusedNames is off.
    dir.write("MARR2.DAT", countedFile(random, marriages, kMarriageRecordLength));
}

// Works on the table in place. A negative use count marks a name with a change, and edits is the
// number of attempts, many of which are refused and leave nothing behind.
std::vector<std::pair<int, int>> editLikeTheDialog(RewriteRig& rig, std::mt19937& random, int edits, bool replaceUnused) {
    const int n = rig.state.counts.nameCount;
    std::vector<std::pair<int, int>> positions;  // (old, new) as table positions
    auto get = [&](int i) { return rig.entry(i); };
    auto put = [&](int i, const NameEntry& e) { storeEntry(rig.state.names, i, e); };
    auto folded = [&](int i) { return upperAscii(nameField(get(i))); };
    // Gives the first position whose text matches without regard to letter case, or 0. The key is
    // padded or cut to the field's 16 characters, since the stored texts are compared with their
    // padding.
    auto findText = [&](const std::string& text) {
        std::string key = text;
        key.resize(16, ' ');
        key = upperAscii(key);
        for (int i = 1; i <= n; ++i)
            if (folded(i) == key) return i;
        return 0;
    };
    // j is 0 when the name is given no replacement. A count of 0 cannot turn negative, so for such
    // names the pair in positions is the only trace of the change.
    auto record = [&](int k, int j) {
        positions.push_back({k, j});
        NameEntry e = get(k);
        e.useCount = -std::abs(e.useCount);
        put(k, e);
    };

    for (int step = 0; step < edits && n > 0; ++step) {
        const int k = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
        NameEntry entry = get(k);
        auto op = random() % 10;
        // With nothing to withdraw, a roll of 9 falls through to the last branch and changes
        // letter case.
        if (op == 9 && !positions.empty()) {  // the review withdraws a change
            auto& change = positions[random() % positions.size()];
            NameEntry changed = get(change.first);  // entry 0 for a withdrawn one
            if (change.first != 0 && changed.useCount < 0) {
                changed.useCount = -changed.useCount;
                put(change.first, changed);
            }
            // The slot is blanked and not erased, so it still yields a {0, 0} record at the end.
            change = {0, 0};
            continue;
        }
        if (isSpecialName(nameField(entry))) continue;  // the dialog never changes the root
        if (op < 4) {  // Enter: the text of another name
            // The lookup takes the first match, so a twin earlier in the table can win over the
            // entry drawn.
            int j = findText(nameField(get(1 + static_cast<int>(random() % static_cast<unsigned>(n)))));
            if (folded(j) == folded(k)) {  // only the letter case changes
                NameEntry e = get(k);
                std::memcpy(e.name, get(j).name, 16);
                put(k, e);
                continue;
            }
            NameEntry replacement = get(j);
            // Refused: a marked name, or one with a change of its own (count 0 stays 0).
            if (replacement.useCount < 0) continue;
            if (std::any_of(positions.begin(), positions.end(), [&](const auto& p) { return p.first == j; })) continue;
            if (entry.useCount == 0 && !replaceUnused) continue;
            // The replacement now has a reference to come, and the model keeps a name other than
            // the root only when its count is positive.
            if (replacement.useCount == 0) {
                replacement.useCount = 1;
                put(j, replacement);
            }
            record(k, j);
        } else if (op < 6) {  // Ctrl-F10
            // Names without uses, or already marked, are left alone.
            if (entry.useCount > 0) record(k, 0);
        } else if (op < 8) {  // Enter: a text that is not in the table
            // One time in four the new text is the root name, which gives a table without a root a
            // new one. The other texts look like "QxAbcde" and seldom exist already.
            std::string text = random() % 4 == 0 ? std::string("Name") : "Qx" + randomWord(random, 5);
            if (findText(text) != 0) continue;
            setNameField(entry, text);
            put(k, entry);
        } else {  // Enter: the same name in another letter case
            for (char& c : entry.name)
                if (random() % 2) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : (c >= 'A' && c <= 'Z' ? c + 32 : c));
            put(k, entry);
        }
    }

    // The closing pass: positions become old numbers.
    std::vector<std::pair<int, int>> changes;
    // Done last because edits speak of table positions while the change file speaks of old
    // numbers. If position 3 holds the name with old number 17, its change is recorded under 17.
    for (auto [k, j] : positions)
        changes.push_back(k == 0 ? std::pair<int, int>{0, 0} : std::pair<int, int>{get(k).oldNumber, get(j).oldNumber});
    rig.openChanges(changes);
    return changes;
}

}  // namespace vc::test
