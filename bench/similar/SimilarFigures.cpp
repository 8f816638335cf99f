// The figures of the similar-name grouping on the real family trees of the shared data folder,
// read at run time and never kept: names, groups, the largest and the mean group, the same-name
// and look-alike offers with their reasons, and the recall of planted misspellings by kind.
// With --pairs it prints every offer (member and leader) for a person to read instead, with
// --names every name with its count and kinds of field, with --missed every planted
// misspelling left out of its name's group and what the rules say of the two.
//   build/vellumcraft_similar_figures [--pairs | --names | --missed] [GEDCOM...]
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "similar/NameKeys.h"
#include "similar/SimilarGroups.h"
#include "tests/support/GedcomToPaf.h"
#include "tests/support/PlantedVariants.h"

namespace {

using namespace vc;
using namespace vc::test;

void printOffers(const std::string& file, const std::vector<NameToGroup>& names, const std::vector<SimilarGroup>& groups) {
    int number = 0;
    for (const SimilarGroup& group : groups) {
        ++number;
        const NameToGroup& leader = names[static_cast<std::size_t>(group.front().name)];
        for (std::size_t i = 1; i < group.size(); ++i) {
            const NameToGroup& member = names[static_cast<std::size_t>(group[i].name)];
            std::cout << file << '\t' << number << '\t' << memberKindText(group[i].kind) << '\t'
                      << reasonText(group[i].likeness) << '\t' << member.text << '\t' << member.uses << '\t'
                      << int{member.fieldKinds} << '\t' << leader.text << '\t' << leader.uses << '\t'
                      << int{leader.fieldKinds} << '\n';
        }
    }
}

void printReasons(const std::vector<SimilarGroup>& groups) {
    std::map<std::string, int> reasons;
    for (const SimilarGroup& group : groups)
        for (const GroupMember& member : group)
            if (member.kind == MemberKind::Alike) ++reasons[reasonText(member.likeness)];
    std::cout << "  look-alikes by reason:";
    for (const auto& [reason, count] : reasons) std::cout << " " << reason << " " << count << ";";
    std::cout << "\n";
}

// Recall of the planted misspellings: all of them, those of names of 5 letters or more, and
// of each kind.
void printRecall(const std::vector<NameToGroup>& names, std::uint32_t seed) {
    std::vector<NameToGroup> withPlants = names;
    const std::vector<Planted> planted = plantVariants(withPlants, 60, seed);
    const std::vector<SimilarGroup> groups = groupSimilarNames(withPlants);
    const GroupFigures all = figuresOf(groups, withPlants.size(), planted);
    std::vector<Planted> longer;
    for (const Planted& p : planted)
        if (lettersAndDigits(withPlants[static_cast<std::size_t>(p.original)].text).size() >= 5) longer.push_back(p);
    const GroupFigures five = figuresOf(groups, withPlants.size(), longer);
    std::cout << "  seed " << seed << ": " << planted.size() << " planted, recall " << 100 * all.recall() << "%; of names of 5 letters or more "
              << five.pairsTogether << "/" << five.pairs << " = " << 100 * five.recall() << "%; largest " << all.largest
              << ", mean " << all.meanSize << "\n   ";
    for (int k = 0; k < kVariantKinds; ++k) {
        std::vector<Planted> ofKind;
        for (const Planted& p : planted)
            if (static_cast<int>(p.kind) == k) ofKind.push_back(p);
        const GroupFigures kind = figuresOf(groups, withPlants.size(), ofKind);
        std::cout << " " << variantName(static_cast<Variant>(k)) << " " << kind.pairsTogether << "/" << kind.pairs << ";";
    }
    std::cout << "\n";
}

// The planted misspellings of each seed that are not in their name's group: the file, the
// seed, the kind, the original and the variant, and the likeness of the two by the rules.
void printMissed(const std::string& file, const std::vector<NameToGroup>& names) {
    for (std::uint32_t seed : {5u, 19u, 101u}) {
        std::vector<NameToGroup> withPlants = names;
        const std::vector<Planted> planted = plantVariants(withPlants, 60, seed);
        const std::vector<SimilarGroup> groups = groupSimilarNames(withPlants);
        std::vector<std::int32_t> groupOf(withPlants.size(), -1);
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (const GroupMember& member : groups[g]) groupOf[static_cast<std::size_t>(member.name)] = static_cast<std::int32_t>(g);
        for (const Planted& p : planted) {
            const std::int32_t a = groupOf[static_cast<std::size_t>(p.original)];
            if (a >= 0 && a == groupOf[static_cast<std::size_t>(p.variant)]) continue;
            const NameToGroup& original = withPlants[static_cast<std::size_t>(p.original)];
            const NameToGroup& variant = withPlants[static_cast<std::size_t>(p.variant)];
            const Likeness likeness = likenessOf(variant, original);
            std::cout << file << '\t' << seed << '\t' << variantName(p.kind) << '\t' << original.text << '\t'
                      << variant.text << '\t'
                      << (likeness.offer == Offer::Apart ? "apart" : "alike, grouped elsewhere") << '\t'
                      << int{original.fieldKinds} << '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool pairs = false, nameList = false, missed = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pairs") == 0)
            pairs = true;
        else if (std::strcmp(argv[i], "--names") == 0)
            nameList = true;
        else if (std::strcmp(argv[i], "--missed") == 0)
            missed = true;
        else
            files.emplace_back(argv[i]);
    }
    if (files.empty())
        for (const char* name : {"royal92.ged", "Queen.ged"}) files.push_back(std::string(VELLUMCRAFT_SOURCE_DIR "/../shared/data/") + name);
    for (const std::string& file : files) {
        if (!std::filesystem::exists(file)) {
            std::cerr << file << " is not there\n";
            continue;
        }
        TempDir dir;
        convertGedcomToPaf(file, dir);
        const std::vector<NameToGroup> names = namesOfDatabase(dir.dir());
        const std::vector<SimilarGroup> groups = groupSimilarNames(names);
        const std::string shortName = std::filesystem::path(file).filename().string();
        if (nameList) {
            for (const NameToGroup& name : names)
                std::cout << shortName << '\t' << name.text << '\t' << name.uses << '\t' << int{name.fieldKinds} << '\n';
            continue;
        }
        if (missed) {
            printMissed(shortName, names);
            continue;
        }
        if (pairs) {
            printOffers(shortName, names, groups);
            continue;
        }
        const GroupFigures figures = figuresOf(groups, names.size(), {});
        std::cout << shortName << ": " << names.size() << " names, " << figures.groups << " groups, largest "
                  << figures.largest << ", mean size " << figures.meanSize << "; " << figures.sameOffers
                  << " same-name offers, " << figures.alikeOffers << " look-alike offers\n";
        printReasons(groups);
        for (std::uint32_t seed : {5u, 19u, 101u}) printRecall(names, seed);
    }
    return 0;
}
