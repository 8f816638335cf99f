// The fixture of who uses a name, written with the PAF writer of the tests.
#include "tests/support/UsesFixture.h"

namespace vc::test {

namespace {

// Overwrites just the header at the front and keeps the records behind it, so the file can hold
// six individuals while its header counts five. The file must be at least as long as a header.
std::vector<std::uint8_t> withCount(std::vector<std::uint8_t> file, int count, int recordLength) {
    const std::vector<std::uint8_t> header = headerRecord(count, recordLength);
    std::copy(header.begin(), header.end(), file.begin());
    return file;
}

}  // namespace

UsesFixture::UsesFixture() {
    names = {"SMITH", "John", "Boston", "Mary", "Jones", "JONES", "Nobody"};
    IndividualSpec john{{{0, 1}, {2, 2}, {15, 3}, {39, 3}, {62, 3}}, false, {}};
    // Name 7 appears here, in the individual and the marriage beyond the counts, and in the
    // deleted marriage. None of these is a live counted record, so usesOf(7) is 0.
    IndividualSpec gone{{{0, 1}, {2, 4}, {15, 3}, {62, 7}}, true, {}};
    // Name 8 is beyond N; FF FF reads as -1.
    IndividualSpec mary{{{0, 1}, {2, 4}, {4, 8}, {27, 3}, {72, 1}}, false, {{6, {0xFF, 0xFF}}}};
    // Jones and JONES differ only in case but are separate names: 5 is used once here, 6 by the
    // next individual and by the first marriage.
    IndividualSpec jones{{{0, 5}, {2, 2}, {21, 1}}, false, {}};
    IndividualSpec twin{{{0, 6}, {2, 4}, {15, 3}}, false, {}};
    IndividualSpec beyond{{{0, 1}, {15, 3}, {67, 7}}, false, {}};
    individuals = {john, gone, mary, jones, twin, beyond};
    individualCount = 5;
    MarriageSpec wed{{{10, 3}, {12, 6}, {21, 3}}, false, {}};
    MarriageSpec undone{{{10, 3}, {12, 7}}, true, {}};
    MarriageSpec later{{{10, 3}, {12, 1}, {21, 7}}, false, {}};
    marriages = {wed, undone, later};
    marriageCount = 2;
}

void UsesFixture::write(const TempDir& dir) const {
    dir.write("NAME2.DAT", nameFile(names));
    dir.write("INDIV2.DAT", withCount(individualFile(individuals), individualCount, 92));
    dir.write("MARR2.DAT", withCount(marriageFile(marriages), marriageCount, 28));
}

int UsesFixture::usesOf(int number) const {
    // Mary's live record refers to name 8 while there are 7 names; without this test usesOf(8)
    // would return 1.
    if (number < 1 || number > static_cast<int>(names.size())) return 0;
    int uses = 0;
    // The loop ends at the header's count, not at the vector's size, which leaves out the last
    // individual. For name 3 it finds three uses in john and one each in mary and twin; the
    // marriages add two, 7 in all.
    for (int i = 0; i < individualCount; ++i) {
        if (individuals[static_cast<std::size_t>(i)].deleted) continue;
        // Each reference adds 1, so a record that names the same number in three fields counts
        // three times.
        for (auto [offset, named] : individuals[static_cast<std::size_t>(i)].refs) uses += named == number;
    }
    for (int m = 0; m < marriageCount; ++m) {
        if (marriages[static_cast<std::size_t>(m)].deleted) continue;
        for (auto [offset, named] : marriages[static_cast<std::size_t>(m)].refs) uses += named == number;
    }
    return uses;
}

}  // namespace vc::test
