// Misspellings planted beside the used names of a real name list, to measure how many of them
// the similar-name grouping puts with the name they were made from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "similar/SimilarGroups.h"

namespace vc::test {

// The kinds of misspelling planted, one name each.
enum class Variant {
    CaseTwin, Swapped, Dropped, Doubled, PhF, CK, YI, IeEi, SZ, WrongVowel, InnerBlankOrHyphen,
};
inline constexpr int kVariantKinds = 11;
const char* variantName(Variant kind);

// The misspelt text, or "" when text offers no place for this kind. pick chooses among the
// places (taken modulo their number).
std::string plantVariant(Variant kind, const std::string& text, std::uint32_t pick);

struct Planted {
    std::int32_t original;  // positions in the list
    std::int32_t variant;
    Variant kind;
};

// Up to perKind variants of each kind, each of another used name of four letters or more
// (seeded, the same every run), added to names with one use each, in the fields of the name it
// was made from, and the list re-sorted into
// its order. A variant whose text is already a name, letters folded, is not planted (nor a
// case twin of a text that is already there).
std::vector<Planted> plantVariants(std::vector<NameToGroup>& names, int perKind, std::uint32_t seed);

// Names in the list's order: by the 16-character field, A-Z folded to a-z, unsigned bytes.
void sortLikeTheList(std::vector<NameToGroup>& names);

// The names of the database in dataDirectory (ending in a separator) as the list shows them,
// with their counts and kinds of field, in its order; the special name left out.
std::vector<NameToGroup> namesOfDatabase(const std::string& dataDirectory);

struct GroupFigures {
    std::size_t groups = 0;
    std::size_t sameOffers = 0;   // members that are the same name as their leader
    std::size_t alikeOffers = 0;  // members that only look like it
    std::size_t largest = 0;
    double meanSize = 0;
    std::size_t pairs = 0;
    std::size_t pairsTogether = 0;
    double recall() const { return pairs == 0 ? 0 : static_cast<double>(pairsTogether) / static_cast<double>(pairs); }
};

GroupFigures figuresOf(const std::vector<SimilarGroup>& groups, std::size_t nameCount,
                       const std::vector<Planted>& planted);

}  // namespace vc::test
