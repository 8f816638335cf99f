// The grouping measured on the real family trees of the shared data folder, when it is there:
// misspellings of eleven kinds planted beside used names, then the share of them grouped with
// their name, the number of groups, the largest and the mean size, against the targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "core/ReferenceIndex.h"
#include "paf/DatabaseImage.h"
#include "platform/PosixFileSystem.h"
#include "store/NameEntry.h"
#include "tests/similar/PlantedVariants.h"
#include "tests/support/GedcomToPaf.h"

namespace vc::test {
namespace {

// The names of a converted database as the list shows them, with their counts and kinds of
// field, in its order.
std::vector<NameToGroup> namesOf(const TempDir& dir) {
    PosixFileSystem fs;
    const DatabaseImage image = readDatabaseImage(fs, dir.dir());
    const std::int32_t n = image.names.header().count;
    const ReferenceIndex references = indexReferences(image, n);
    std::vector<NameToGroup> names;
    for (std::int32_t k = 1; k <= n; ++k) {
        std::string text = nameTextOf(image.names.record(k + 1));
        if (isSpecialName(text)) continue;
        names.push_back(NameToGroup{text, references.uses(k), references.fieldKinds(k)});
    }
    sortLikeTheList(names);
    return names;
}

class SimilarRealData : public testing::TestWithParam<const char*> {
protected:
    std::string gedcom() const { return std::string(VELLUMCRAFT_SOURCE_DIR "/../shared/data/") + GetParam(); }
};

TEST_P(SimilarRealData, PlantedMisspellingsAreFoundInSmallGroups) {
    if (!std::filesystem::exists(gedcom())) GTEST_SKIP() << gedcom() << " is not there";
    TempDir dir;
    convertGedcomToPaf(gedcom(), dir);
    std::vector<NameToGroup> names = namesOf(dir);

    const GroupFigures plain = figuresOf(groupSimilarNames(names), names.size(), {});
    std::cout << GetParam() << ": " << names.size() << " names, " << plain.groups << " groups, largest "
              << plain.largest << ", mean size " << plain.meanSize << "\n";
    EXPECT_LE(plain.largest, 25u);
    EXPECT_LE(plain.meanSize, 4.0);

    // Three plantings, each of 60 misspellings of every kind.
    for (std::uint32_t seed : {5u, 19u, 101u}) {
        std::vector<NameToGroup> withPlants = names;
        const std::vector<Planted> planted = plantVariants(withPlants, 60, seed);
        ASSERT_GT(planted.size(), 500u);
        const std::vector<SimilarGroup> groups = groupSimilarNames(withPlants);
        const GroupFigures figures = figuresOf(groups, withPlants.size(), planted);
        std::cout << "  " << planted.size() << " planted (seed " << seed << "): recall " << 100 * figures.recall()
                  << "%, " << figures.groups << " groups, largest " << figures.largest << ", mean size "
                  << figures.meanSize << "\n   ";
        for (int k = 0; k < kVariantKinds; ++k) {
            std::vector<Planted> ofKind;
            for (const Planted& p : planted)
                if (static_cast<int>(p.kind) == k) ofKind.push_back(p);
            const GroupFigures kind = figuresOf(groups, withPlants.size(), ofKind);
            std::cout << " " << variantName(static_cast<Variant>(k)) << " " << kind.pairsTogether << "/" << kind.pairs;
        }
        std::cout << "\n";
        EXPECT_GE(figures.recall(), 0.95) << "seed " << seed;
        EXPECT_LE(figures.largest, 25u) << "seed " << seed;
        EXPECT_LE(figures.meanSize, 4.0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Gedcoms, SimilarRealData, testing::Values("royal92.ged", "Queen.ged"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vc::test
