// The generator of the whole-run database: names in the forms a real family file collects
// (ALL-CAPS surnames, particles, Mc and Mac, four-level places), skewed use, deletions.
#include "bench/wholerun/LargeDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "paf/PafFiles.h"
#include "tests/support/PafFixture.h"

namespace vc::bench {

namespace {

// Joins one to three syllables, 3 to 12 letters in all: "har" and "well" give "Harwell", or
// "HARWELL" with capitals. Subtracting 32 makes a capital only because the syllables hold nothing
// but lower-case letters.
std::string word(std::mt19937& random, bool capitals) {
    static const char* const syllables[] = {"har", "well", "ton", "ber", "gen", "mar", "lin", "dal",
                                            "ros", "ken", "sie", "ford", "wick", "ley", "ham", "ott"};
    std::string text;
    for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) text += syllables[random() % 16];
    for (std::size_t i = 0; i < text.size(); ++i)
        if (capitals || i == 0) text[i] = static_cast<char>(text[i] - 32);
    return text;
}

// One name of the file: a surname, a given name or a place, in the letter case it was typed.
std::string nameText(std::mt19937& random) {
    static const char* const particles[] = {"VAN DER ", "van der ", "DE LA ", "de ", "VON ", "St. "};
    static const char* const clans[] = {"MC", "Mc", "MAC", "Mac"};
    // Cases 0 to 3 take one name in eight each and the default the other half, a single word that
    // is in capitals two times out of three.
    switch (random() % 8) {
        case 0: return particles[random() % 6] + word(random, random() % 2 == 0);
        case 1: return clans[random() % 4] + word(random, true);
        case 2: return word(random, false) + ", " + word(random, false) + ", " + word(random, true);
        case 3: return word(random, false) + " " + word(random, false);
        default: return word(random, random() % 3 != 0);
    }
}

// A name number from 2 to n: a few names are used very often, most a few times; about one
// name in twenty is used by nothing and is dropped by the rewrite.
class References {
public:
    // Keeps a reference to the caller's generator, so its draws come from the same stream as all
    // the others and the generator must outlive it.
    References(std::mt19937& random, int names) : random_(random), names_(names) {}
    std::int32_t next() {
        std::int32_t v;
        do {
            // A quarter of the draws fall on 2 to 201, the rest evenly on 2 to names. With 32,767
            // names a low number comes up about 55 times as often as a high one. The table needs
            // at least 201 names for the first branch to stay inside it.
            if (random_() % 4 == 0)
                v = 2 + static_cast<std::int32_t>(random_() % 200);
            else
                v = 2 + static_cast<std::int32_t>(random_() % static_cast<unsigned>(names_ - 1));
        } while (v % 20 == 7);
        // Numbers such as 7, 27 and 47 were drawn again, so no record refers to them and these
        // names end up with a use count of zero.
        return v;
    }

private:
    std::mt19937& random_;
    int names_;
};

// Every line gets its CR LF, the last one too.
std::string lines(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& line : texts) text += line + "\r\n";
    return text;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

DatabaseSize scaledDatabaseSize(int names) {
    const DatabaseSize largest;
    auto scaled = [&](int count) {
        return static_cast<int>(static_cast<std::int64_t>(count) * names / largest.names);
    };
    DatabaseSize size;
    size.names = names;
    size.individuals = scaled(largest.individuals);
    size.marriages = scaled(largest.marriages);
    size.dictionaryLines = scaled(largest.dictionaryLines);
    return size;
}

std::vector<DatabaseFile> makeLargeDatabase(const DatabaseSize& size, unsigned seed) {
    // One generator feeds names, individuals, marriages and dictionary in that order, so an added
    // or removed draw changes everything generated after it.
    std::mt19937 random(seed);
    std::vector<std::string> names;
    names.push_back("Name");  // the root name, used by nothing
    while (static_cast<int>(names.size()) < size.names) names.push_back(nameText(random));

    References reference(random, size.names);
    std::vector<std::uint8_t> individuals = test::headerRecord(size.individuals, kIndividualRecordLength);
    // The files hold a header record and then fixed-length records, so record i + 1 starts at (i +
    // 1) times the record length. A reference field is filled one time in three and otherwise
    // stays zero, which names nothing.
    for (int i = 0; i < size.individuals; ++i) {
        std::uint8_t record[kIndividualRecordLength] = {};
        for (int offset : individualRefOffsets)
            if (random() % 3 == 0) encodeNumber(reference.next(), record + offset);
        // Records 50, 100, 150 and so on are marked, 4,000 of 200,000. Their references stay in
        // place, so a reader that ignored the mark would count too many uses.
        if (i % 50 == 49) record[kIndividualDeletedOffset] = 'D';
        individuals.insert(individuals.end(), record, record + kIndividualRecordLength);
    }
    std::vector<std::uint8_t> marriages = test::headerRecord(size.marriages, kMarriageRecordLength);
    for (int i = 0; i < size.marriages; ++i) {
        std::uint8_t record[kMarriageRecordLength] = {};
        for (int offset : marriageRefOffsets)
            if (random() % 2 == 0) encodeNumber(reference.next(), record + offset);
        if (i % 50 == 49) record[kMarriageDeletedOffset] = 'D';
        marriages.insert(marriages.end(), record, record + kMarriageRecordLength);
    }

    std::vector<std::string> prefixes = {"van der", "van", "de la", "de", "von", "St.", "Mc", "Mac"};
    // With the default 200 lines the filler runs from "Prefix8" to "Prefix199", which lengthens
    // the list without matching a generated name.
    while (static_cast<int>(prefixes.size()) < size.prefixLines)
        prefixes.push_back("Prefix" + std::to_string(prefixes.size()));

    std::vector<std::string> dictionary;
    while (static_cast<int>(dictionary.size()) < size.dictionaryLines) {
        // A line taken from the names is cut to 16 characters; the fifth kind is a fresh name,
        // which may or may not be in the table.
        std::string line = random() % 5 == 4 ? nameText(random) : names[random() % names.size()].substr(0, 16);
        // Flipping bit 0x20 changes the case of an ASCII letter, 'a' (0x61) to 'A' (0x41) and
        // back, and would damage other characters, hence the letter test. The draw comes first in
        // the condition, so one is used up for each character, letter or not.
        for (char& c : line)
            if (random() % 3 == 0 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
        dictionary.push_back(line);
    }

    return {{"NAME2.DAT", test::nameFile(names)},
            {"INDIV2.DAT", std::move(individuals)},
            {"MARR2.DAT", std::move(marriages)},
            {"ZORBIK.PFX", bytesOf(lines(prefixes))},
            {"ZORBIK.DCT", bytesOf(lines(dictionary))}};
}

// The bytes are written but not synced; a caller that needs them on disk before timing must see to
// that itself.
void writeDatabase(const std::string& dir, const std::vector<DatabaseFile>& files) {
    for (const DatabaseFile& file : files) {
        const std::string path = dir + "/" + file.name;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
        std::size_t done = 0;
        while (done < file.bytes.size()) {
            // write may take fewer bytes than it was given, so the loop goes on from where it
            // stopped; an interrupted call is simply repeated.
            ssize_t put = ::write(fd, file.bytes.data() + done, file.bytes.size() - done);
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) {
                ::close(fd);
                throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
            }
            done += static_cast<std::size_t>(put);
        }
        ::close(fd);
    }
}

}  // namespace vc::bench
