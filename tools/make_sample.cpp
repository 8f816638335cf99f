// Writes the sample database of examples/sample (NAME2.DAT, INDIV2.DAT, MARR2.DAT): three
// generations of invented families whose names were typed in every way real data has. The
// output is the same on every run and every machine. Usage: make_sample DIRECTORY
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "tests/support/PafFixture.h"
#include "tools/SampleNames.h"

namespace {

using sample::Spellings;

// A fixed linear congruential generator: the same choices everywhere.
class Dice {
public:
    // Returns 0 to n - 1; n must be above 0. The low bits of a generator that wraps at a power of
    // two repeat quickly, so the upper 31 bits are used, which also keep the result non-negative.
    int below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    // Takes one roll whatever the outcome: chance(30) is true for rolls 0 to 29.
    bool chance(int percent) { return below(100) < percent; }

private:
    // Everything random in the sample follows from this seed. One more or one fewer roll anywhere
    // shifts the choices after it and so changes the files.
    std::uint64_t state_ = 20240601;
};

// The name file in the order the names were first typed; record 1 is the root "Name".
class Names {
public:
    Names() { number("Name"); }

    // Gives a text its number, from 1 up, adding it at first sight; emplace leaves a known text's
    // number as it was. The comparison is exact, so two spellings that differ only in case get two
    // numbers.
    int number(const std::string& text) {
        if (text.size() > 16) throw std::runtime_error("name longer than 16 characters: " + text);
        auto [it, added] = numbers_.emplace(text, static_cast<int>(texts_.size()) + 1);
        if (added) texts_.push_back(text);
        return it->second;
    }
    // The first uses of a name go through all its spellings once, so that each appears;
    // after that the weights decide.
    int pick(Dice& dice, const Spellings& spellings) {
        // 0 stands for no name, as for a place without a county; no roll is spent on it.
        if (spellings.empty()) return 0;
        // Uses are counted per list, by its address, so callers must pass the tables themselves
        // and not temporary copies.
        std::size_t use = uses_[&spellings]++;
        if (use < spellings.size()) return number(spellings[use].text);
        int total = 0;
        for (const auto& spelling : spellings) total += spelling.weight;
        // The roll walks down the weights. With weights 5, 3, 2 and a roll of 6, the first
        // spelling takes 5 off, leaving 1, which is below 3, so the second is chosen.
        int roll = dice.below(total);
        for (const auto& spelling : spellings) {
            if (roll < spelling.weight) return number(spelling.text);
            roll -= spelling.weight;
        }
        return 0;
    }
    const std::vector<std::string>& texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
    std::map<std::string, int> numbers_;
    // Looked up by key but never walked, so the order of the addresses, which may differ between
    // runs, cannot reach the output.
    std::map<const Spellings*, std::size_t> uses_;
};

// Stores the low byte first: 300 becomes 2C 01. Two bytes hold 0 to 65535; higher bits are
// dropped.
template <std::size_t N>
void putNumber(std::array<std::uint8_t, N>& record, std::size_t offset, int value) {
    record[offset] = static_cast<std::uint8_t>(value & 0xFF);
    record[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A date as day, month and year (low byte first); unknown dates are the 00 00 00 02 mark.
template <std::size_t N>
void putDate(std::array<std::uint8_t, N>& record, std::size_t offset, Dice& dice, int year, bool known) {
    // The other three bytes keep the zeros the record began with, and an unknown date spends no
    // rolls.
    if (!known) {
        record[offset + 3] = 2;
        return;
    }
    // Days stop at 28 so that the date exists in every month, February included.
    record[offset] = static_cast<std::uint8_t>(1 + dice.below(28));
    record[offset + 1] = static_cast<std::uint8_t>(1 + dice.below(12));
    putNumber(record, offset + 2, year);
}

// Name numbers for town, county, state and country, in the order the records store them; 0 where a
// level has no name.
struct PlaceRefs {
    std::array<int, 4> levels{};
};

PlaceRefs placeRefs(Names& names, Dice& dice, const sample::Place& place) {
    // Inside braces the values are worked out from left to right, unlike the arguments of a call,
    // so these four picks roll in a fixed order.
    return {{names.pick(dice, place.town), names.pick(dice, place.county), names.pick(dice, place.state),
             names.pick(dice, place.country)}};
}

// The numbers in the last two rows are 0 until known. addPerson sets rin, marry sets ownMarriage,
// and the caller sets the parents' fields before addPerson, which copies them into the record.
struct Person {
    int surname;  // index into kSurnames
    bool male;
    int birthYear;
    int home;  // index into kPlaces
    int rin = 0;
    int father = 0, mother = 0, parentsMarriage = 0, ownMarriage = 0;
};

// Gathers the records in memory; write turns them into files. Individual number k is
// individuals_[k - 1], and marriages are numbered the same way, so records must not be removed or
// reordered.
class Database {
public:
    void addPerson(Person& person, bool deleted = false);
    int marry(Person& husband, Person& wife, bool deleted = false);
    // Puts a name into the name file without any record referring to it.
    void forget(const char* name) { names_.number(name); }
    void write(const std::string& directory);
    Names& names() { return names_; }
    Dice& dice() { return dice_; }

private:
    Names names_;
    Dice dice_;
    std::vector<std::array<std::uint8_t, 92>> individuals_;
    std::vector<std::array<std::uint8_t, 28>> marriages_;
};

// Builds the 92-byte record and appends it. A deleted person gets a fixed surname and first given
// name, looked up by number without a roll.
void Database::addPerson(Person& person, bool deleted) {
    std::array<std::uint8_t, 92> record{};
    const auto& givenNames = person.male ? sample::kMaleNames : sample::kFemaleNames;
    putNumber(record, 0, deleted ? names_.number("CROWTHER") : names_.pick(dice_, sample::kSurnames[static_cast<std::size_t>(person.surname)]));
    putNumber(record, 2, deleted ? names_.number("Ebenezer") : names_.pick(dice_, givenNames[static_cast<std::size_t>(dice_.below(static_cast<int>(givenNames.size())))]));
    // The inner roll chooses which given name and is finished before pick starts, which may then
    // roll for the spelling. The result may repeat the first given name.
    if (dice_.chance(55)) putNumber(record, 4, names_.pick(dice_, givenNames[static_cast<std::size_t>(dice_.below(static_cast<int>(givenNames.size())))]));
    if (dice_.chance(4)) putNumber(record, 6, names_.pick(dice_, givenNames[static_cast<std::size_t>(dice_.below(static_cast<int>(givenNames.size())))]));
    if (person.male && dice_.chance(9)) putNumber(record, 8, names_.pick(dice_, sample::kTitles[static_cast<std::size_t>(dice_.below(static_cast<int>(sample::kTitles.size())))]));
    // The deletion mark takes the place of the sex, so a deleted record no longer tells which it
    // was.
    record[10] = deleted ? 'D' : (person.male ? 'M' : 'F');

    const sample::Place& home = sample::kPlaces[static_cast<std::size_t>(person.home)];
    putDate(record, 11, dice_, person.birthYear, dice_.chance(88));
    PlaceRefs birth = deleted ? PlaceRefs{{names_.number("Nantucket"), 0, names_.pick(dice_, sample::kMassachusetts),
                                           names_.pick(dice_, sample::kUsa)}}
                              : placeRefs(names_, dice_, home);
    // Each level takes two bytes: 15, 17, 19 and 21 for the birth place.
    for (int level = 0; level < 4; ++level) putNumber(record, static_cast<std::size_t>(15 + 2 * level), birth.levels[static_cast<std::size_t>(level)]);
    bool christened = dice_.chance(40);
    // Called even without a christening, because the date field must then carry the unknown mark.
    putDate(record, 23, dice_, person.birthYear, christened);
    if (christened) {
        PlaceRefs church = placeRefs(names_, dice_, home);
        for (int level = 0; level < 4; ++level) putNumber(record, static_cast<std::size_t>(27 + 2 * level), church.levels[static_cast<std::size_t>(level)]);
    }
    // People born in 1880 or later get no death, and for them the second test is not rolled at
    // all.
    bool died = person.birthYear < 1880 && dice_.chance(70);
    // Rolled even for those who did not die. A birth in 1790 gives a death between 1810 and 1869.
    int deathYear = person.birthYear + 20 + dice_.below(60);
    putDate(record, 35, dice_, deathYear, died);
    if (died) {
        const sample::Place& last = dice_.chance(80) ? home : sample::kPlaces[static_cast<std::size_t>(dice_.below(static_cast<int>(sample::kPlaces.size())))];
        PlaceRefs death = placeRefs(names_, dice_, last);
        for (int level = 0; level < 4; ++level) putNumber(record, static_cast<std::size_t>(39 + 2 * level), death.levels[static_cast<std::size_t>(level)]);
        if (dice_.chance(50)) {
            putDate(record, 47, dice_, deathYear, true);
            // The burial is at the place of death, but its names are picked afresh and may be
            // spelled differently.
            PlaceRefs burial = placeRefs(names_, dice_, last);
            for (int level = 0; level < 4; ++level) putNumber(record, static_cast<std::size_t>(51 + 2 * level), burial.levels[static_cast<std::size_t>(level)]);
        }
    }
    for (std::size_t offset : {59u, 64u, 69u})
        if (dice_.chance(30)) record[offset + 2] = 2;  // ordinance not done: the 00 00 02 mark

    // The number is the record's position counted from 1, so it has to be taken before the push.
    // Bytes 80 and 81 stay 0 until marry fills them in.
    person.rin = static_cast<int>(individuals_.size()) + 1;
    putNumber(record, 74, person.father);
    putNumber(record, 76, person.mother);
    putNumber(record, 78, person.parentsMarriage);
    putNumber(record, 82, person.rin);
    individuals_.push_back(record);
}

// Appends a marriage record and returns its number, from 1. Both spouses must have gone through
// addPerson first: their rin is stored here and used to find their records.
int Database::marry(Person& husband, Person& wife, bool deleted) {
    std::array<std::uint8_t, 28> record{};
    putNumber(record, 0, husband.rin);
    putNumber(record, 2, wife.rin);
    // The year is 19 to 28 years after the younger one's birth: for births in 1775 and 1778, from
    // 1797 to 1806.
    int year = std::max(husband.birthYear, wife.birthYear) + 19 + dice_.below(10);
    putDate(record, 6, dice_, year, dice_.chance(85));
    PlaceRefs place = deleted ? PlaceRefs{{names_.number("Gretna Green"), names_.number("Dumfriesshire"),
                                           names_.pick(dice_, sample::kScotland), 0}}
                              : placeRefs(names_, dice_, sample::kPlaces[static_cast<std::size_t>(wife.home)]);
    for (int level = 0; level < 4; ++level) putNumber(record, static_cast<std::size_t>(10 + 2 * level), place.levels[static_cast<std::size_t>(level)]);
    if (dice_.chance(30)) record[20] = 2;
    record[27] = deleted ? 'D' : 0;
    marriages_.push_back(record);
    int number = static_cast<int>(marriages_.size());
    // A deleted marriage keeps its record and its number, but the spouses are left as they were,
    // with no link to it.
    if (!deleted) {
        husband.ownMarriage = wife.ownMarriage = number;
        // The individuals' records are already stored, so the link is patched in place; rin counts
        // from 1 and the vector from 0.
        putNumber(individuals_[static_cast<std::size_t>(husband.rin - 1)], 80, number);
        putNumber(individuals_[static_cast<std::size_t>(wife.rin - 1)], 80, number);
    }
    return number;
}

// Letters folded A-Z, every other byte unsigned: the order of the name tree.
bool before(const std::string& a, const std::string& b) {
    auto fold = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i])))
            return fold(static_cast<unsigned char>(a[i])) < fold(static_cast<unsigned char>(b[i]));
    // When one name is the start of the other, the shorter comes first. Names equal but for case
    // are not before each other, in either direction.
    return a.size() < b.size();
}

void writeFile(vc::FileSystem& fs, const std::string& path, const std::vector<std::uint8_t>& bytes) {
    auto file = fs.open(path, vc::OpenMode::ReadWrite);
    // Without this a shorter new file would keep the tail of a longer old one.
    file->truncate(0);
    file->writeAt(0, bytes.data(), bytes.size());
    file->sync();
}

void Database::write(const std::string& directory) {
    const auto& texts = names_.texts();
    // The name file's own tree: each record hung under the root in the order it was typed.
    std::vector<int> left(texts.size() + 1, 0), right(texts.size() + 1, 0);
    // Starts at 2 because record 1 is the root. The link arrays have one element more than there
    // are names, so they are indexed by name number and 0 can mean no child.
    for (int k = 2; k <= static_cast<int>(texts.size()); ++k) {
        int at = 1;
        for (;;) {
            // The reference is to the link itself, so filling it hangs the new name there. Equal
            // names go right: after Name, Smith, Adams, the name SMITH goes right from 1 to 2 and
            // becomes the right child of 2.
            int& link = before(texts[static_cast<std::size_t>(k - 1)], texts[static_cast<std::size_t>(at - 1)]) ? left[static_cast<std::size_t>(at)] : right[static_cast<std::size_t>(at)];
            if (link == 0) {
                link = k;
                break;
            }
            at = link;
        }
    }
    std::vector<std::uint8_t> nameFile = vc::test::headerRecord(static_cast<std::int64_t>(texts.size()), 21);
    for (int k = 1; k <= static_cast<int>(texts.size()); ++k) {
        const std::vector<std::uint8_t> record = vc::test::nameRecord(
            texts[static_cast<std::size_t>(k - 1)], left[static_cast<std::size_t>(k)], right[static_cast<std::size_t>(k)]);
        nameFile.insert(nameFile.end(), record.begin(), record.end());
    }
    std::vector<std::uint8_t> individualFile = vc::test::headerRecord(static_cast<std::int64_t>(individuals_.size()), 92);
    for (const auto& record : individuals_) individualFile.insert(individualFile.end(), record.begin(), record.end());
    std::vector<std::uint8_t> marriageFile = vc::test::headerRecord(static_cast<std::int64_t>(marriages_.size()), 28);
    for (const auto& record : marriages_) marriageFile.insert(marriageFile.end(), record.begin(), record.end());

    vc::PosixFileSystem fs;
    // An empty directory stays empty, which makes the paths relative to the current directory;
    // adding a slash would point them at the root.
    std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
    writeFile(fs, dir + "NAME2.DAT", nameFile);
    writeFile(fs, dir + "INDIV2.DAT", individualFile);
    writeFile(fs, dir + "MARR2.DAT", marriageFile);
    std::printf("%zu names, %zu individuals, %zu marriages written to %s\n", texts.size(), individuals_.size(),
                marriages_.size(), directory.c_str());
}

// Three generations: founding couples, their children, who marry each other or newcomers,
// and the grandchildren. Now and then a record is deleted or a name left behind.
void buildFamilies(Database& db, std::vector<std::unique_ptr<Person>>& people) {
    Dice& dice = db.dice();
    const int surnames = static_cast<int>(sample::kSurnames.size());
    const int places = static_cast<int>(sample::kPlaces.size());
    // Each person is allocated separately, so the references and pointers held by the code below
    // stay valid while the vector grows.
    auto newPerson = [&](int surname, bool male, int year, int home) -> Person& {
        people.push_back(std::make_unique<Person>(Person{surname, male, year, home}));
        return *people.back();
    };
    std::size_t forgotten = 0, deletedOnly = 0;
    auto now_and_then = [&] {
        // The chance is tested first, so its roll is spent even when the forgotten names have run
        // out.
        if (dice.chance(6) && forgotten < sample::kForgottenNames.size()) db.forget(sample::kForgottenNames[forgotten++]);
        if (dice.chance(3) && deletedOnly < 2) {
            ++deletedOnly;
            // A deleted extra is not put into the generation, so no one marries it or descends
            // from it.
            Person& gone = newPerson(0, true, 1790 + dice.below(60), 3);
            db.addPerson(gone, true);
        }
    };

    std::vector<Person*> generation;
    for (int family = 0; family < 40; ++family) {
        int home = family % places;
        Person& husband = newPerson(family % surnames, true, 1770 + dice.below(30), home);
        // The dice are rolled one statement at a time: the order in which a call's arguments
        // are worked out is the compiler's choice, and the sample must not depend on it.
        const int wifeYear = husband.birthYear + dice.below(8) - 3;
        Person& wife = newPerson(dice.below(surnames), false, wifeYear, home);
        db.addPerson(husband);
        db.addPerson(wife);
        generation.push_back(&husband);
        generation.push_back(&wife);
        now_and_then();
    }
    // The first round marries the founders and makes their children; the second marries those
    // children and makes the grandchildren, who stay single.
    for (int step = 0; step < 2; ++step) {
        std::vector<Person*> singleMen, singleWomen, children;
        for (Person* person : generation) (person->male ? singleMen : singleWomen).push_back(person);
        for (std::size_t i = 0; i < singleMen.size(); ++i) {
            Person& husband = *singleMen[i];
            // Steps of 7 spread the matches: among 40 women, man 6 gets number 42 % 40 = 2. If the
            // number of women is a multiple of 7 the same ones come up again, which the next test
            // catches.
            Person* wife = i < singleWomen.size() ? singleWomen[(i * 7) % singleWomen.size()] : nullptr;
            // A newcomer is created when no woman is left at this index, or when the one chosen is
            // married or shares the surname. Children take their father's surname, so the last
            // test also keeps brothers and sisters apart.
            if (!wife || wife->ownMarriage != 0 || wife->surname == husband.surname) {
                const int wifeHome = dice.chance(70) ? husband.home : dice.below(places);
                const int wifeYear = husband.birthYear + dice.below(6) - 2;
                wife = &newPerson(dice.below(surnames), false, wifeYear, wifeHome);
                db.addPerson(*wife);
            }
            int marriage = db.marry(husband, *wife);
            // One to four children in the first round, one to three in the second.
            int count = 1 + dice.below(step == 0 ? 4 : 3);
            for (int c = 0; c < count; ++c) {
                const int childHome = dice.chance(80) ? husband.home : dice.below(places);
                // Children come in order of birth year: if the younger parent was born in 1780,
                // the first arrives in 1802 to 1804 and the second in 1804 to 1806.
                const int childYear = std::max(husband.birthYear, wife->birthYear) + 22 + 2 * c + dice.below(3);
                Person& child = newPerson(husband.surname, dice.chance(50), childYear, childHome);
                // These must be set before addPerson, which writes them into the record; a later
                // change would not reach the file.
                child.father = husband.rin;
                child.mother = wife->rin;
                child.parentsMarriage = marriage;
                db.addPerson(child);
                children.push_back(&child);
            }
            now_and_then();
        }
        generation = children;
    }
    // A runaway match that was entered and then taken back, and the last forgotten names.
    Person& groom = newPerson(0, true, 1801, 12);
    Person& bride = newPerson(1, false, 1803, 13);
    // Even a deleted couple has to be added before the marriage, which needs their numbers.
    db.addPerson(groom, true);
    db.addPerson(bride, true);
    db.marry(groom, bride, true);
    // A deleted marriage between two founders who keep their live records; their own marriage
    // links are not touched.
    db.marry(*people[0], *people[3], true);
    while (forgotten < sample::kForgottenNames.size()) db.forget(sample::kForgottenNames[forgotten++]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sample DIRECTORY\n", stderr);
        return 2;
    }
    // The whole sample is built in memory before a file is opened, so a name that is too long ends
    // the run with code 1 and leaves the directory as it was.
    try {
        Database db;
        std::vector<std::unique_ptr<Person>> people;
        buildFamilies(db, people);
        db.write(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample: %s\n", error.what());
        return 1;
    }
    return 0;
}
