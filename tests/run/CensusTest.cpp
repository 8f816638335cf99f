// The usage census over small databases: which fields count, which records are skipped,
// which numbers are no name, and that the header counts decide how many records are read.
#include <gtest/gtest.h>

#include <cstring>

#include "paf/PafFiles.h"
#include "platform/KeyCodes.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "screen/ProgressGauge.h"
#include "tests/run/PhaseFixture.h"

namespace vc::test {
namespace {

// Small databases are written to a temporary directory, the phases run over one shared state, and
// the use counts found in the name table are compared with hand-worked ones. The individual and
// marriage helpers describe a record by byte offsets, so a test states exactly which field holds
// which name number. Loading has to come before the two counting phases, which add into the table
// that loading creates. Tests that look at the screen call the phases one by one, because each
// phase paints its own window.
constexpr char kBar = static_cast<char>(223);

using Refs = std::vector<std::pair<int, int>>;
using Bytes = std::vector<std::pair<int, std::vector<std::uint8_t>>>;

// Each pair in refs is a byte offset in the record and the name number stored there: {{0, 2}, {27,
// 2}} puts name 2 in the fields at 0 and 27. The pairs in bytes place raw bytes at an offset, for
// values a name number cannot express.
IndividualSpec individual(Refs refs, Bytes bytes = {}, bool deleted = false) {
    IndividualSpec out;
    out.refs = std::move(refs);
    out.bytes = std::move(bytes);
    out.deleted = deleted;
    return out;
}

MarriageSpec marriage(Refs refs, Bytes bytes = {}, bool deleted = false) {
    MarriageSpec out;
    out.refs = std::move(refs);
    out.bytes = std::move(bytes);
    out.deleted = deleted;
    return out;
}

std::vector<std::string> someNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("NAME" + std::to_string(i));
    return names;
}

// The order matters: loadNames creates the table and sets the record counts that the two counting
// phases rely on.
void runCensus(PhaseFixture& f) {
    loadNames(f.state.progress, f.state.database);
    countIndividualUses(f.state.progress, f.state.database);
    countMarriageUses(f.state.progress, f.state.database);
}

TEST(Census, AnIndividualUsingOneNameInTwoFieldsCountsTwo) {
    PhaseFixture f;
    // Position i of useCounts is name i + 1. JONES is name 2 and stands in two fields of one
    // record, so the count goes up per field, not per record.
    writeDatabase(f.dir, {"SMITH", "JONES", "BROWN"}, {individual({{0, 2}, {27, 2}})}, {});
    runCensus(f);
    EXPECT_EQ(f.useCounts(), (std::vector<int>{0, 2, 0}));
}

TEST(Census, DeletedRecordsAndNumbersOutsideTheNamesCountNothing) {
    PhaseFixture f;
    // Stored low byte first, these two bytes read as -1 in a signed 16-bit field.
    const std::vector<std::uint8_t> minusOne = {0xFF, 0xFF};
    writeDatabase(f.dir, {"SMITH", "JONES", "BROWN"},
                  {
                      individual({{0, 1}, {2, 2}, {4, 3}, {72, 1}}, {}, true),
                      individual({{0, 4}, {2, 0}, {27, 0x8001}}, {{4, minusOne}}),  // N + 1, 0, negatives
                      individual({{8, 3}}, {{10, {'d'}}}),  // a lower-case d is no deletion mark
                  },
                  {
                      marriage({{10, 1}, {21, 2}}, {}, true),
                      marriage({{10, 4}, {12, 0}}, {{14, minusOne}}),
                      marriage({{21, 2}}, {{27, {'d'}}}),
                  });
    runCensus(f);
    // Two live references remain: the third individual names 3 and the third marriage names 2. Had
    // the deleted records counted, name 1 would show 3: two from the individual and one from the
    // marriage.
    EXPECT_EQ(f.useCounts(), (std::vector<int>{0, 1, 1}));
    NameEntry zero{};
    NameEntry first = f.entry(0);
    EXPECT_EQ(std::memcmp(&first, &zero, sizeof zero), 0) << "a field holding 0 names nothing";
}

// Every one of the 24 and 5 reference fields counts, and no other field does.
TEST(Census, CountsExactlyTheReferenceFields) {
    PhaseFixture f;
    IndividualSpec person;
    // Field i gets a name of its own, 1 to 24 here and 25 to 29 for the marriage below. A field
    // left out then shows as a 0 at its own name, and one counted twice as a 2.
    for (std::size_t i = 0; i < individualRefOffsets.size(); ++i)
        person.refs.push_back({individualRefOffsets[i], static_cast<int>(i) + 1});
    // Name 30, low byte first, goes into places that are not references. If the census read one of
    // them, the last count would no longer be 0.
    const std::vector<std::uint8_t> name30 = {30, 0};
    for (int offset : {11, 13, 23, 25, 35, 37, 47, 49, 59, 64, 69, 74, 76, 78, 80, 82, 84, 86, 88, 90})
        person.bytes.push_back({offset, name30});
    MarriageSpec couple;
    for (std::size_t i = 0; i < marriageRefOffsets.size(); ++i)
        couple.refs.push_back({marriageRefOffsets[i], static_cast<int>(i) + 25});
    for (int offset : {0, 2, 4, 6, 8, 18, 23, 25}) couple.bytes.push_back({offset, name30});
    writeDatabase(f.dir, someNames(30), {person}, {couple});
    runCensus(f);
    std::vector<int> expected(30, 1);
    expected[29] = 0;
    EXPECT_EQ(f.useCounts(), expected);
}

TEST(Census, IndividualsAndMarriagesAddToTheSameCounts) {
    PhaseFixture f;
    writeDatabase(f.dir, someNames(4), {individual({{0, 1}, {2, 4}}), individual({{0, 1}})},
                  {marriage({{10, 1}, {12, 4}, {21, 4}})});
    runCensus(f);
    // Name 1 gets 2 from the individuals and 1 from the marriage; name 4 gets 1 and 2. Counting
    // must also leave the text and the old number of an entry as loading set them.
    EXPECT_EQ(f.useCounts(), (std::vector<int>{3, 0, 0, 3}));
    NameEntry four = f.entry(4);
    EXPECT_EQ(nameField(four), "Name4           ");
    EXPECT_EQ(four.oldNumber, 4);
    EXPECT_EQ(four.newNumber, 0);
}

// Records after count + 1 are not read; records the header counts but the file lacks read as zeros.
TEST(Census, TheHeaderCountsDecideWhichRecordsAreRead) {
    PhaseFixture f;
    auto individuals = individualFile({individual({{0, 1}}), individual({{0, 2}})});
    // Byte 1 of the header is a digit of the record count, so the header now counts one individual
    // while the file holds two. Name 2, used in the second, must stay at 0.
    individuals[1] = '1';
    auto marriages = marriageFile({marriage({{10, 3}})});
    marriages.resize(marriages.size() - 1);  // the last record cut short, its deletion mark lost
    f.dir.write("NAME2.DAT", nameFile(someNames(3)));
    f.dir.write("INDIV2.DAT", individuals);
    f.dir.write("MARR2.DAT", marriages);
    f.console.key(keys::F1);  // goes on past the notice of the individual beyond the count
    runCensus(f);
    EXPECT_EQ(f.state.counts.individualCount, 1);
    EXPECT_EQ(f.state.counts.marriageCount, 1);
    // The marriage that lost its last byte still counts for name 3, since the missing byte reads
    // as zero and not as a deletion mark.
    EXPECT_EQ(f.useCounts(), (std::vector<int>{1, 0, 1}));
}

TEST(Census, MissingIndividualAndMarriageFilesCountNothing) {
    PhaseFixture f;
    f.dir.write("NAME2.DAT", nameFile(someNames(2)));
    loadNames(f.state.progress, f.state.database);
    countIndividualUses(f.state.progress, f.state.database);
    EXPECT_TRUE(f.console.contains("Search each individual and count the names"));
    EXPECT_EQ(f.console.textAt(24, 1, 56), std::string(kGaugeScale));
    EXPECT_EQ(f.console.rowText(25), std::string(80, ' ')) << "no steps";
    countMarriageUses(f.state.progress, f.state.database);
    EXPECT_TRUE(f.console.contains("Search the marriages and count the names"));
    EXPECT_EQ(f.console.rowText(25), std::string(80, ' ')) << "no steps";
    EXPECT_EQ(f.useCounts(), (std::vector<int>{0, 0}));
    // Loading created both files with no bytes in them, and counting must leave them that way.
    EXPECT_TRUE(f.dir.read("INDIV2.DAT").empty());
    EXPECT_TRUE(f.dir.read("MARR2.DAT").empty());
}

TEST(Census, ShowsEachPhaseWithAFullGaugeAndWritesNothing) {
    PhaseFixture f;
    writeDatabase(f.dir, someNames(2), {individual({{0, 1}}), {}, {}}, {marriage({{10, 2}})});
    // Taken once all three files exist, because loading creates a missing record file and that
    // would show up as a change.
    auto before = f.files();
    loadNames(f.state.progress, f.state.database);
    countIndividualUses(f.state.progress, f.state.database);
    EXPECT_TRUE(f.console.contains("Search each individual and count the names"));
    EXPECT_FALSE(f.console.contains("Gathering information"));
    // Six columns of label and fifty bars fill columns 1 to 56; column 57 must stay blank, so the
    // bar does not run over its end.
    EXPECT_EQ(f.console.textAt(25, 1, 57), "  100 " + std::string(50, kBar) + " ");
    countMarriageUses(f.state.progress, f.state.database);
    EXPECT_TRUE(f.console.contains("Search the marriages and count the names"));
    EXPECT_EQ(f.console.textAt(25, 1, 57), "  100 " + std::string(50, kBar) + " ");
    EXPECT_EQ(f.files(), before);
}

}  // namespace
}  // namespace vc::test
