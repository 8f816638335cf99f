// The scan for who uses a name, on the small fixture of both files with deleted records,
// references outside 1 to N and records beyond the headers' counts: every name's rows against
// the fixture's own count, the rows of one name exactly, and the field names.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "paf/DatabaseImage.h"
#include "paf/FieldNames.h"
#include "paf/NameUses.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/UsesFixture.h"

namespace vc::test {
namespace {

// A database on disk for the scan: the fixture writes its files to a temporary directory, the
// image is read back from them, and uses() searches the image. Each test builds its own.
struct Scanned {
    TempDir dir;
    UsesFixture fixture;
    PosixFileSystem fs;
    DatabaseImage image;
    Scanned() {
        fixture.write(dir);
        // Read in the constructor's body and not as a member initializer, because the files must
        // have been written before.
        image = readDatabaseImage(fs, dir.dir());
    }
    // The 7 is the number of names in the fixture's list. A reference counts as a use when it lies
    // in 1 to 7, so asking for a number outside that range gives no rows.
    std::vector<NameUse> uses(std::int32_t number) const {
        return findNameUses(number, 7, recordSourceOf(image.individuals), recordSourceOf(image.marriages));
    }
};

TEST(NameUses, EveryNameHasAsManyRowsAsItsReferences) {
    Scanned db;
    for (std::int32_t number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        const std::vector<NameUse> uses = db.uses(number);
        EXPECT_EQ(static_cast<int>(uses.size()), db.fixture.usesOf(number));
    }
    // Name 7 stands only in deleted records and beyond the counts; 8 and -1 name nothing.
    EXPECT_EQ(db.fixture.usesOf(7), 0);
    // The records do hold references of 8 and -1, as the names of individual 3 below show, so an
    // empty result means that the range is checked and not merely that nothing matched.
    for (std::int32_t number : {0, 8, -1, 32767}) EXPECT_TRUE(db.uses(number).empty()) << number;
}

// Name 3 is used in three fields of individual 1, which gives three rows in the order of the
// fields. The record numbers start again at 1 with the marriages, so kind and record are needed
// together to tell a row's record.
TEST(NameUses, TheRowsOfANameAreTheIndividualsThenTheMarriagesInRecordOrder) {
    Scanned db;
    struct Row {
        RecordKind kind;
        std::int32_t record;
        std::string field;
    };
    const Row expected[] = {
        {RecordKind::Individual, 1, "birth place 1"},
        {RecordKind::Individual, 1, "death place 1"},
        {RecordKind::Individual, 1, "baptism temple"},
        {RecordKind::Individual, 3, "christening place 1"},
        {RecordKind::Individual, 5, "birth place 1"},
        {RecordKind::Marriage, 1, "marriage place 1"},
        {RecordKind::Marriage, 1, "sealing to spouse temple"},
    };
    const std::vector<NameUse> uses = db.uses(3);
    // Stops the test on a wrong size, since the loop would otherwise read past the end of the
    // expected rows.
    ASSERT_EQ(uses.size(), std::size(expected));
    for (std::size_t i = 0; i < uses.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(uses[i].kind, expected[i].kind);
        EXPECT_EQ(uses[i].record, expected[i].record);
        EXPECT_EQ(fieldName(uses[i].kind, uses[i].field), expected[i].field);
    }
    // An individual's row carries its five name references as stored, -1 and 8 included.
    EXPECT_EQ(uses[3].names, (std::array<std::int16_t, 5>{1, 4, 8, -1, 0}));
    // A marriage has no name references of its own to carry, so its five stay 0.
    EXPECT_EQ(uses[5].names, (std::array<std::int16_t, 5>{}));
    // Fields with the same short name are added up across both files: birth place 1 twice, death
    // place 1, christening place 1 and marriage place 1 make the 5. With the two temples that
    // accounts for all seven rows.
    EXPECT_EQ(fieldsInShort(uses), "place part 1: 5, baptism: 1, sealing to spouse: 1");
    EXPECT_EQ(fieldsInShort(db.uses(1)), "name part 1: 2, place part 4: 1, sealing to parents: 1");
    EXPECT_EQ(fieldsInShort(db.uses(7)), "");
}

// A field is an index into its record's list of reference offsets, not the offset itself. Five
// name parts come first, then four places of four levels each, then the temples. Index 14 is 5 + 2
// * 4 + 1, the second level of the third place, hence death place 2.
TEST(NameUses, EachFieldHasItsNameAndItsShortName) {
    struct Case {
        RecordKind kind;
        std::size_t field;  // in the order of the record's reference offsets
        int offset;
        const char* name;
        const char* shortName;
    } cases[] = {
        {RecordKind::Individual, 0, 0, "surname", "name part 1"},
        {RecordKind::Individual, 1, 2, "given name 1", "name part 2"},
        {RecordKind::Individual, 3, 6, "given name 3", "name part 4"},
        {RecordKind::Individual, 4, 8, "title", "name part 5"},
        {RecordKind::Individual, 5, 15, "birth place 1", "place part 1"},
        {RecordKind::Individual, 8, 21, "birth place 4", "place part 4"},
        {RecordKind::Individual, 9, 27, "christening place 1", "place part 1"},
        {RecordKind::Individual, 14, 41, "death place 2", "place part 2"},
        {RecordKind::Individual, 19, 55, "burial place 3", "place part 3"},
        {RecordKind::Individual, 20, 57, "burial place 4", "place part 4"},
        {RecordKind::Individual, 21, 62, "baptism temple", "baptism"},
        {RecordKind::Individual, 22, 67, "endowment temple", "endowment"},
        {RecordKind::Individual, 23, 72, "sealing to parents temple", "sealing to parents"},
        {RecordKind::Marriage, 0, 10, "marriage place 1", "place part 1"},
        {RecordKind::Marriage, 3, 16, "marriage place 4", "place part 4"},
        {RecordKind::Marriage, 4, 21, "sealing to spouse temple", "sealing to spouse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both branches of the conditional need one type, so the offsets are copied into vectors.
        // The const reference keeps the temporary vector alive for the rest of the loop body.
        const auto& offsets = c.kind == RecordKind::Individual ? std::vector<int>(individualRefOffsets.begin(), individualRefOffsets.end())
                                                               : std::vector<int>(marriageRefOffsets.begin(), marriageRefOffsets.end());
        EXPECT_EQ(offsets[c.field], c.offset);
        EXPECT_EQ(fieldName(c.kind, c.field), c.name);
        // Several fields share a short name: birth place 1 and christening place 1 are both "place
        // part 1".
        EXPECT_EQ(shortFieldName(shortFieldOf(c.kind, c.field)), c.shortName);
    }
    // Every field has a name of its own within its file.
    std::set<std::string_view> individual, marriage;
    for (std::size_t f = 0; f < individualRefOffsets.size(); ++f) individual.insert(fieldName(RecordKind::Individual, f));
    for (std::size_t f = 0; f < marriageRefOffsets.size(); ++f) marriage.insert(fieldName(RecordKind::Marriage, f));
    // A set drops duplicates, so equal sizes mean that no two fields of a file share a full name.
    EXPECT_EQ(individual.size(), individualRefOffsets.size());
    EXPECT_EQ(marriage.size(), marriageRefOffsets.size());
    // One field with an empty name would still pass the size comparison, so that is checked
    // separately.
    EXPECT_EQ(individual.count(""), 0u);
}

}  // namespace
}  // namespace vc::test
