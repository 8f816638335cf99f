// The planting of misspellings and the figures of a grouping: recall of the planted pairs,
// the number of groups, the largest and the mean size.
#include "tests/support/PlantedVariants.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "core/ReferenceIndex.h"
#include "paf/DatabaseImage.h"
#include "platform/AsciiLetters.h"
#include "platform/PosixFileSystem.h"
#include "similar/NameKeys.h"
#include "store/NameEntry.h"

namespace vc::test {

namespace {

// Makes test data for the grouping of similar names and measures the result. namesOfDatabase reads
// the names in list order; plantVariants adds misspelt copies of some of them, sorts the list
// again and returns each pair as places in the new order; figuresOf then counts how many pairs
// ended in one group. Both the groups and the pairs are indexes into the list as plantVariants
// left it, so it must not be reordered between these steps.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// strchr also finds the terminating NUL of its string, so a zero byte has to be ruled out
// separately.
bool isVowel(char c) { return std::strchr("AEIOUaeiou", c) != nullptr && c != 0; }

// Positions i where test(i) holds; "" when none, else text changed at the picked one.
template <typename Test, typename Change>
std::string atSomePlace(const std::string& text, std::uint32_t pick, Test test, Change change) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (test(i)) places.push_back(i);
    if (places.empty()) return "";
    std::string out = text;
    // The pick is reduced to the places found, so the same text and pick give the same change:
    // pick 7 with 3 places takes the second.
    change(out, places[pick % places.size()]);
    return out;
}

// One letter for another, either way round, the case of the letter kept.
std::string swapLetter(const std::string& text, std::uint32_t pick, char a, char b) {
    return atSomePlace(
        text, pick, [&](std::size_t i) { return lowerLetter(text[i]) == a || lowerLetter(text[i]) == b; },
        [&](std::string& out, std::size_t i) {
            // "Becker" with c/k and pick 0 has places 2 and 3; the c at 2 becomes k, giving
            // "Bekker".
            const char other = lowerLetter(out[i]) == a ? b : a;
            out[i] = out[i] >= 'a' ? other : upperLetter(other);
        });
}

// A pair of letters for another pair ("ph" for "f", "ie" for "ei"), either way round.
std::string swapPair(const std::string& text, std::uint32_t pick, const std::string& from, const std::string& to) {
    const std::string folded = lowerAscii(text);
    std::vector<std::pair<std::size_t, bool>> places;  // position, from -> to
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each place keeps its direction, since one text can hold both spellings; the search runs
        // on the lowered text, the change on the original.
        if (folded.compare(i, from.size(), from) == 0) places.emplace_back(i, true);
        if (folded.compare(i, to.size(), to) == 0) places.emplace_back(i, false);
    }
    if (places.empty()) return "";
    const auto [at, forward] = places[pick % places.size()];
    const std::string& old = forward ? from : to;
    std::string replacement = forward ? to : from;
    if (text[at] < 'a') replacement[0] = upperLetter(replacement[0]);
    // Each new letter takes the case of the old one at its place; one with no old counterpart,
    // such as the h when "Josef" becomes "Joseph", stays small.
    for (std::size_t k = 1; k < replacement.size(); ++k)
        if (k < old.size() && text[at + k] < 'a') replacement[k] = upperLetter(replacement[k]);
    std::string out = text;
    out.replace(at, old.size(), replacement);
    return out;
}

}  // namespace

const char* variantName(Variant kind) {
    // The value of kind is the index, so these must stand in the order of the Variant enumerators.
    static const char* const names[] = {"case twin", "swapped letters", "dropped letter", "doubled letter", "ph/f",
                                        "c/k", "y/i", "ie/ei", "s/z", "wrong vowel", "inner blank or hyphen"};
    return names[static_cast<int>(kind)];
}

std::string plantVariant(Variant kind, const std::string& text, std::uint32_t pick) {
    const std::size_t n = text.size();
    switch (kind) {
        case Variant::CaseTwin: {
            // "Smith" becomes "SMITH", and "SMITH", already in capitals, becomes "Smith". A text
            // without letters has no twin and gives "".
            if (upperAscii(text) != text) return upperAscii(text);
            std::string out = lowerAscii(text);
            out[0] = upperLetter(out[0]);
            return out == text ? "" : out;
        }
        case Variant::Swapped:
            // Equal neighbours are passed over, as swapping them would change nothing but case:
            // "Anna" can only become "Anan". The first letter stays in place.
            return atSomePlace(
                text, pick,
                [&](std::size_t i) { return i + 1 < n && isLetter(text[i]) && isLetter(text[i + 1]) &&
                                            lowerLetter(text[i]) != lowerLetter(text[i + 1]) && i > 0; },
                [](std::string& out, std::size_t i) { std::swap(out[i], out[i + 1]); });
        case Variant::Dropped:
            return atSomePlace(text, pick, [&](std::size_t i) { return i > 0 && isLetter(text[i]); },
                               [](std::string& out, std::size_t i) { out.erase(i, 1); });
        case Variant::Doubled:
            return atSomePlace(text, pick, [&](std::size_t i) { return i > 0 && isLetter(text[i]); },
                               [](std::string& out, std::size_t i) { out.insert(i, 1, out[i]); });
        case Variant::PhF: return swapPair(text, pick, "ph", "f");
        case Variant::CK: return swapLetter(text, pick, 'c', 'k');
        case Variant::YI: return swapLetter(text, pick, 'y', 'i');
        case Variant::IeEi: return swapPair(text, pick, "ie", "ei");
        case Variant::SZ: return swapLetter(text, pick, 's', 'z');
        case Variant::WrongVowel:
            return atSomePlace(text, pick, [&](std::size_t i) { return isVowel(text[i]); },
                               [pick](std::string& out, std::size_t i) {
                                   const char* vowels = "aeiou";
                                   // The pick has already chosen the place; dividing by 7 draws
                                   // the vowel from it too. "Hans" with pick 14 gives 14 / 7 = 2,
                                   // so "Hins"; with pick 0 the vowel is a again, so the next one
                                   // is taken: "Hens".
                                   char v = vowels[(pick / 7) % 5];
                                   if (v == lowerLetter(out[i])) v = vowels[((pick / 7) + 1) % 5];
                                   out[i] = out[i] < 'a' ? upperLetter(v) : v;
                               });
        case Variant::InnerBlankOrHyphen:
            return atSomePlace(text, pick,
                               [&](std::size_t i) { return i > 0 && isLetter(text[i - 1]) && isLetter(text[i]); },
                               [pick](std::string& out, std::size_t i) { out.insert(i, 1, pick % 2 ? '-' : ' '); });
    }
    return "";
}

namespace {

// The permutation that puts names in the list's order.
std::vector<std::size_t> listOrder(const std::vector<NameToGroup>& names) {
    std::vector<std::string> fields;
    for (const NameToGroup& name : names) {
        // The key is the first 16 bytes, lowered and blank-padded, so that memcmp can read 16
        // bytes of every field.
        std::string f = lowerAscii(name.text.substr(0, 16));
        f.resize(16, ' ');
        fields.push_back(std::move(f));
    }
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Case twins have equal keys; the stable sort keeps them in their incoming order, which makes
    // the result repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::memcmp(fields[a].data(), fields[b].data(), 16) < 0;
    });
    return order;
}

}  // namespace

void sortLikeTheList(std::vector<NameToGroup>& names) {
    std::vector<NameToGroup> sorted;
    for (std::size_t i : listOrder(names)) sorted.push_back(names[i]);
    names = std::move(sorted);
}

std::vector<NameToGroup> namesOfDatabase(const std::string& dataDirectory) {
    PosixFileSystem fs;
    const DatabaseImage image = readDatabaseImage(fs, dataDirectory);
    const std::int32_t n = image.names.header().count;
    const ReferenceIndex references = indexReferences(image, n);
    std::vector<NameToGroup> names;
    for (std::int32_t k = 1; k <= n; ++k) {
        // Record 1 is the header, so name k is in record k + 1. Special names are left out, so a
        // place in the result is not a name number.
        std::string text = nameTextOf(image.names.record(k + 1));
        if (isSpecialName(text)) continue;
        names.push_back(NameToGroup{text, references.uses(k), references.fieldKinds(k)});
    }
    sortLikeTheList(names);
    return names;
}

std::vector<Planted> plantVariants(std::vector<NameToGroup>& names, int perKind, std::uint32_t seed) {
    std::set<std::string> folded, exact;
    for (const NameToGroup& name : names) {
        folded.insert(foldedName(name.text));
        exact.insert(name.text);
    }
    // Only names in use, with a key of at least 4 characters, can be originals. The pool is filled
    // before any planting, so a variant is not misspelt again.
    std::vector<std::size_t> pool;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].uses > 0 && nameKey(names[i].text).size() >= 4 && upperAscii(names[i].text) != "NAME")
            pool.push_back(i);
    std::mt19937 random(seed);
    // The same seed repeats the planting only with the same standard library, since the standard
    // does not fix how std::shuffle draws.
    std::shuffle(pool.begin(), pool.end(), random);

    struct Plant {
        std::size_t original;
        std::size_t variant;  // its place among names once added
        Variant kind;
    };
    std::vector<Plant> plants;
    std::vector<bool> used(names.size(), false);
    for (int k = 0; k < kVariantKinds; ++k) {
        const auto kind = static_cast<Variant>(k);
        int planted = 0;
        // The names not used yet, in the shuffled order: each kind takes the first that
        // admit it, and leaves the others to the next kinds.
        for (std::size_t original : pool) {
            if (planted == perKind) break;
            if (used[original]) continue;
            // Each name tried takes one random number even if its variant is then refused, so
            // reordering the checks above changes all later plants.
            const std::string variant = plantVariant(kind, names[original].text, static_cast<std::uint32_t>(random()));
            if (variant.empty() || variant.size() > 16 || exact.count(variant)) continue;
            // A slip in a numeral makes another name (Oscar_II, Oscar_III), and one in the
            // first letter is given up on purpose (Ada, Oda and Ida are three names).
            const std::string letters = lettersAndDigits(names[original].text), slipped = lettersAndDigits(variant);
            if (numbersOf(variant) != numbersOf(names[original].text) || slipped.empty() || slipped[0] != letters[0]) continue;
            // A variant that folds like a name already there would have more than one partner. A
            // case twin is exempt because it folds like its own original.
            if (kind != Variant::CaseTwin && folded.count(foldedName(variant))) continue;
            exact.insert(variant);
            folded.insert(foldedName(variant));
            used[original] = true;
            // The size before the push is the index the variant is about to get, so this must
            // precede the next line.
            plants.push_back(Plant{original, names.size(), kind});
            names.push_back(NameToGroup{variant, 1, names[original].fieldKinds});  // in the original's fields
            ++planted;
        }
    }

    const std::vector<std::size_t> order = listOrder(names);
    // The inverse of order, needed to carry the plants over to the sorted list: order {2, 0, 1}
    // gives placeOf {1, 2, 0}.
    std::vector<std::int32_t> placeOf(names.size());
    std::vector<NameToGroup> sorted;
    for (std::size_t place = 0; place < order.size(); ++place) {
        placeOf[order[place]] = static_cast<std::int32_t>(place);
        sorted.push_back(names[order[place]]);
    }
    names = std::move(sorted);
    std::vector<Planted> out;
    for (const Plant& p : plants) out.push_back(Planted{placeOf[p.original], placeOf[p.variant], p.kind});
    return out;
}

GroupFigures figuresOf(const std::vector<SimilarGroup>& groups, std::size_t nameCount,
                       const std::vector<Planted>& planted) {
    GroupFigures figures;
    // -1 marks a name in no group. A name listed in two groups would keep the later one.
    std::vector<std::int32_t> groupOf(nameCount, -1);
    std::size_t members = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        figures.largest = std::max(figures.largest, groups[g].size());
        members += groups[g].size();
        for (const GroupMember& member : groups[g]) {
            groupOf[static_cast<std::size_t>(member.name)] = static_cast<std::int32_t>(g);
            figures.sameOffers += member.kind == MemberKind::Same;
            figures.alikeOffers += member.kind == MemberKind::Alike;
        }
    }
    figures.groups = groups.size();
    figures.meanSize = groups.empty() ? 0 : static_cast<double>(members) / static_cast<double>(groups.size());
    for (const Planted& p : planted) {
        ++figures.pairs;
        const std::int32_t a = groupOf[static_cast<std::size_t>(p.original)];
        // Without the test for a >= 0, two ungrouped names, both -1, would count as found
        // together.
        if (a >= 0 && a == groupOf[static_cast<std::size_t>(p.variant)]) ++figures.pairsTogether;
    }
    return figures;
}

}  // namespace vc::test
