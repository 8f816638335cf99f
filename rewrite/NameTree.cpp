// The name tree rebuilt in the table: the names that are not kept cleared out, the kept
// ones put in order by a Shell sort, the root found (or added when it is missing), and the
// left and right links laid by bisection on each side of the root.
#include "rewrite/NameTree.h"

#include <bit>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunFailure.h"
#include "store/FoldedKeySort.h"

namespace vc {

namespace {

constexpr std::string_view kRootKey = "Name            ";

// No root and no room for one: the run has failed, so the exit code says so.
constexpr int kRootMissingExitCode = 1;

const char* const kContactLines[] = {
    "Please report this problem on the issue tracker of the Vellumcraft project,",
    "on the Issues page of its source repository.  Attach copies of NAME2.DAT,",
    "INDIV2.DAT and MARR2.DAT from this data directory, which are unchanged, and",
    "say which version of Vellumcraft you ran",
};

struct Links {
    std::int32_t newNumber;
    bool none;  // left and right link both 0
};

Links linksOf(const NameEntry& entry) {
    return Links{entry.newNumber, entry.leftLink == 0 && entry.rightLink == 0};
}

}  // namespace

void clearUnusedNames(Progress& progress, const RecordCounts& counts, NameTable& names, std::int32_t& keptCount) {
    progress.startPhase("Clearing names no longer required");
    // Keeps exactly the entries with a use count above 0, in their order. Replaced, deleted
    // and unused names go; the root has a count of at least 1 from the numbering.
    std::int32_t s = 0;
    for (std::int32_t i = 1; i <= counts.nameCount; ++i) {
        const NameEntry entry = names.entry(i);
        if (entry.useCount <= 0) continue;
        ++s;
        if (s != i) names.setEntry(s, entry);
    }
    keptCount = s;
}

// A Shell sort with halving gaps over entries 1 to keptCount, in the tree's order (the name
// fields with a-z turned into A-Z, byte by byte); equal names are never swapped.
void sortKeptNames(Progress& progress, NameTable& names, std::int32_t keptCount) {
    progress.startPhase("Alphabetizing the names");
    const std::int32_t n = keptCount;
    if (n < 2) return;

    // The integer part of ln n / ln 2, taken exactly so that the last pass shows 50.
    const int k = std::bit_width(static_cast<std::uint32_t>(n)) - 1;
    float p = 100.0f / static_cast<float>(std::uint32_t{1} << k);

    // The passes move keys folded once (a-z to A-Z) instead of whole entries; the swaps are
    // the same, so equal names end in the same order. Then each entry moves once.
    std::vector<NameEntry> entries(static_cast<std::size_t>(n));
    std::vector<FoldedKey> keys(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        const NameEntry& entry = entries[static_cast<std::size_t>(i - 1)] = names.entry(i);
        keys[static_cast<std::size_t>(i - 1)] =
            textKey(reinterpret_cast<const unsigned char*>(entry.name), kNameLength, KeyFold::ToUpper, i - 1);
    }
    for (std::int32_t gap = n / 2; gap > 0; gap /= 2) {
        progress.showPercent(p);
        shellSortPass(keys, gap);
        p *= 2;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t from = keys[static_cast<std::size_t>(i - 1)].entry;
        if (from == i - 1) continue;
        names.setEntry(i, entries[static_cast<std::size_t>(from)]);
    }
}

// The index of the root among entries 1 to keptCount; 0 when a root entry had to be added,
// so that the names must be sorted again. Ends the program when there is no room for one.
std::int32_t findRootName(Progress& progress, const RecordCounts& counts, NameTable& names, std::int32_t& keptCount) {
    progress.startPhase("Developing new left and right links");
    const std::int32_t s = keptCount;

    // The root is the entry the numbering gave number 1, even when a second name reads "Name".
    // A name that reads "Name" but still has a change was not numbered 1: it went with its
    // change and was cleared like any marked name, so it is never taken for the root here.
    std::int32_t found = names.findNewNumber(1, s);
    if (found >= 1) return found;

    progress.tell({"The root name was not found.  Initiating a detailed search to verify."}, true);
    // Entry by entry; a second name reading "Name" is not the root unless it is numbered 1.
    for (std::int32_t k = 1; k <= s; ++k) {
        if (names.entry(k).newNumber == 1) {
            progress.tell({"", "Root name found!  Continuing with left and right links.", ""}, false);
            return k;
        }
    }
    progress.tell({"", "Root name verified not present.", ""}, false);

    if (s >= counts.nameCount) {
        std::vector<std::string> lines(std::begin(kContactLines), std::end(kContactLines));
        lines.push_back("");
        lines.push_back("for corrective action.  Thank you.");
        throw RunFailure{kRootMissingExitCode, RunFailure::Show::WherePrinting, std::move(lines), false, {}, false};
    }

    keptCount = s + 1;
    NameEntry root{};
    setNameField(root, kRootKey);
    root.useCount = 1;
    root.oldNumber = 0;
    root.newNumber = 1;
    names.setEntry(keptCount, root);
    return 0;
}

void linkSubtree(NameTable& names, std::int32_t mid, std::int32_t lo, std::int32_t hi) {
    const std::int32_t leftMid = (lo + mid) / 2;
    const std::int32_t rightMid = (mid + hi) / 2;
    const Links left = linksOf(names.entry(leftMid));
    const Links right = linksOf(names.entry(rightMid));
    NameEntry entry = names.entry(mid);
    const bool linkLeft = leftMid != mid && left.none;
    const bool linkRight = rightMid != mid && right.none;
    if (linkLeft) entry.leftLink = left.newNumber;
    if (linkRight) entry.rightLink = right.newNumber;
    names.setEntry(mid, entry);
    if (linkLeft) linkSubtree(names, leftMid, lo, mid);
    if (linkRight) linkSubtree(names, rightMid, mid, hi);
}

// The last name is never reached by the bisection unless it is the root: it becomes the right
// child of the name just before it.
void linkLastName(NameTable& names, std::int32_t keptCount, std::int32_t rootIndex) {
    const std::int32_t s = keptCount;
    if (s < 2 || rootIndex == s) return;
    const std::int32_t lastNumber = names.entry(s).newNumber;
    NameEntry before = names.entry(s - 1);
    if (before.rightLink != 0) return;
    before.rightLink = lastNumber;
    names.setEntry(s - 1, before);
}

void buildNameTree(Progress& progress, const RecordCounts& counts, NameTable& names, std::int32_t& keptCount) {
    clearUnusedNames(progress, counts, names, keptCount);
    std::int32_t rootIndex = 0;
    while (rootIndex == 0) {
        sortKeptNames(progress, names, keptCount);
        rootIndex = findRootName(progress, counts, names, keptCount);
    }
    linkSubtree(names, rootIndex, 1, keptCount);
    linkLastName(names, keptCount, rootIndex);
}

}  // namespace vc
