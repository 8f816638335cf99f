// The grouping measured on the real family trees of the shared data folder, when it is there:
// misspellings of eleven kinds planted beside used names, then the share of them grouped with
// their name, the number of groups, the largest and the mean size, against the targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "similar/NameKeys.h"
#include "tests/support/PlantedVariants.h"
#include "tests/support/GedcomToPaf.h"

namespace vc::test {
namespace {

class SimilarRealData : public testing::TestWithParam<const char*> {
protected:
    std::string gedcom() const { return std::string(VELLUMCRAFT_SOURCE_DIR "/../shared/data/") + GetParam(); }
};

TEST_P(SimilarRealData, PlantedMisspellingsAreFoundInSmallGroups) {
    if (!std::filesystem::exists(gedcom())) GTEST_SKIP() << gedcom() << " is not there";
    TempDir dir;
    convertGedcomToPaf(gedcom(), dir);
    std::vector<NameToGroup> names = namesOfDatabase(dir.dir());

    const GroupFigures plain = figuresOf(groupSimilarNames(names), names.size(), {});
    std::cout << GetParam() << ": " << names.size() << " names, " << plain.groups << " groups, largest "
              << plain.largest << ", mean size " << plain.meanSize << "\n";
    EXPECT_LE(plain.largest, 25u);
    EXPECT_LE(plain.meanSize, 4.0);

    // Three plantings, each of 60 misspellings of every kind. The target holds for the names of
    // five letters or more, all plantings together (one planting of 660 moves by a point or so
    // from seed to seed): a slip in a shorter name is often another name (Jean and Joan).
    std::size_t plantedPairs = 0, foundPairs = 0;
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
        std::vector<Planted> longer;
        for (const Planted& p : planted)
            if (lettersAndDigits(withPlants[static_cast<std::size_t>(p.original)].text).size() >= 5) longer.push_back(p);
        const GroupFigures five = figuresOf(groups, withPlants.size(), longer);
        std::cout << "    of names of five letters or more: " << five.pairsTogether << "/" << five.pairs << "\n";
        plantedPairs += five.pairs;
        foundPairs += five.pairsTogether;
        EXPECT_LE(figures.largest, 25u) << "seed " << seed;
        EXPECT_LE(figures.meanSize, 4.0) << "seed " << seed;
    }
    EXPECT_GE(static_cast<double>(foundPairs), 0.95 * static_cast<double>(plantedPairs))
        << foundPairs << " of " << plantedPairs << " misspellings of names of five letters or more found";
}

INSTANTIATE_TEST_SUITE_P(Gedcoms, SimilarRealData, testing::Values("royal92.ged", "Queen.ged"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vc::test
