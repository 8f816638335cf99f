// Who uses a name against the one census on the real family trees of the shared data folder,
// when it is there: for every name, the scan finds as many references as the reference index
// counts, and the kinds of field of its rows are the kinds the index keeps for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ReferenceIndex.h"
#include "paf/DatabaseImage.h"
#include "paf/FieldKinds.h"
#include "paf/NameUses.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/GedcomToPaf.h"

namespace vc::test {
namespace {

class UsesRealData : public testing::TestWithParam<const char*> {
protected:
    std::string gedcom() const { return std::string(VELLUMCRAFT_SOURCE_DIR "/../shared/data/") + GetParam(); }
};

FieldKind kindOf(const NameUse& use) {
    return use.kind == RecordKind::Individual ? individualFieldKinds[use.field] : marriageFieldKinds[use.field];
}

TEST_P(UsesRealData, EveryNamesRowsAreItsCensusCountInItsKindsOfField) {
    if (!std::filesystem::exists(gedcom())) GTEST_SKIP() << gedcom() << " is not there";
    TempDir dir;
    convertGedcomToPaf(gedcom(), dir);
    PosixFileSystem fs;
    const DatabaseImage image = readDatabaseImage(fs, dir.dir());
    const std::int32_t n = image.names.header().count;
    ASSERT_GT(n, 100);
    const ReferenceIndex census = indexReferences(image, n);
    const RecordSource individuals = recordSourceOf(image.individuals), marriages = recordSourceOf(image.marriages);
    std::int64_t rows = 0;
    for (std::int32_t number = 1; number <= n; ++number) {
        const std::vector<NameUse> uses = findNameUses(number, n, individuals, marriages);
        FieldKindMask kinds = 0;
        for (const NameUse& use : uses) kinds |= fieldKindBit(kindOf(use));
        ASSERT_EQ(static_cast<std::int64_t>(uses.size()), census.uses(number)) << "name " << number;
        ASSERT_EQ(kinds, census.fieldKinds(number)) << "name " << number;
        rows += static_cast<std::int64_t>(uses.size());
    }
    EXPECT_GT(rows, n);
}

INSTANTIATE_TEST_SUITE_P(SharedData, UsesRealData, testing::Values("royal92.ged", "Queen.ged"),
                         [](const testing::TestParamInfo<const char*>& file) {
                             return std::string(file.param).substr(0, std::string(file.param).find('.'));
                         });

}  // namespace
}  // namespace vc::test
