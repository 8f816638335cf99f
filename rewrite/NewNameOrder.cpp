// The table back in NAME2.DAT order, new numbers in old file order with the root name at 1,
// and the change list carried out: every replaced name follows its chain of replacements
// to the end, a deleted one gets 0.
#include "rewrite/NewNameOrder.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/ChangeList.h"
#include "core/ChangeMapping.h"
#include "core/RunFailure.h"

namespace vc {

namespace {

constexpr std::int32_t kNoTarget = ChangeList::kNoChange;

// The numbering pass.
void numberNames(const RecordCounts& counts, NameTable& names, const std::vector<std::int32_t>& target) {
    // The first special name in old file order that has no change of its own is the root of
    // the new tree: it takes number 1 and survives the clearing whether or not anything refers
    // to it. A special name with a change (a marked name renamed "Name" in place) goes where
    // its change sends it, like any marked name. Every other name, a second special name
    // included, is numbered from 2 on when it is used and dropped otherwise.
    bool rootTaken = false;
    std::int32_t nextNumber = 2;
    for (std::int32_t i = 1; i <= counts.nameCount; ++i) {
        NameEntry entry = names.entry(i);
        if (!rootTaken && target[static_cast<std::size_t>(i)] == kNoTarget && isSpecialName(std::string_view(entry.name, kNameLength))) {
            rootTaken = true;
            entry.newNumber = 1;
            if (entry.useCount < 1) entry.useCount = 1;
        } else if (entry.useCount >= 1) {
            entry.newNumber = nextNumber++;
        } else {
            entry.newNumber = 0;
        }
        names.setEntry(i, entry);
    }
}

}  // namespace

void restoreFileOrder(Progress& progress, NameTable& names) {
    progress.startPhase("Re-ordering the names");

    std::int16_t result = names.sortByOldNumber();
    // Printed over the status screen where the print position stands; nothing is cleared.
    // The run could not go on: a failure, whatever the screen said.
    if (result < 0)
        throw sortFailure(result, RunFailure::Show::WherePrinting);
}

void assignNewNumbers(Progress& progress, const RecordCounts& counts, NameTable& names, ChangeList& changes) {
    progress.startPhase("Establishing the new order of names");
    numberNames(counts, names, changes.standingChanges(counts.nameCount));
}

void applyChangeList(const RecordCounts& counts, NameTable& names, ChangeList& changes) {
    const std::int32_t n = counts.nameCount;
    // The root has no change of its own (the numbering passed over any special name that has
    // one), so every standing record is carried out.
    const std::vector<std::int32_t> target = changes.standingChanges(n);

    // A name whose change still stands is replaced even when its count is positive again
    // (the review restores the count when one of two changes of the same name is withdrawn).
    // Kept, it would share its replacement's number, so it is marked again and the names are
    // numbered anew.
    bool remarked = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (target[static_cast<std::size_t>(k)] == kNoTarget) continue;
        NameEntry entry = names.entry(k);
        if (entry.useCount <= 0) continue;
        entry.useCount = -entry.useCount;
        names.setEntry(k, entry);
        remarked = true;
    }
    if (remarked) numberNames(counts, names, target);

    // The new numbers as the numbering pass left them, before any name is redirected.
    std::vector<std::int32_t> assigned(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t k = 1; k <= n; ++k) {
        assigned[static_cast<std::size_t>(k)] = names.entry(k).newNumber;
    }

    // Each replaced name goes where the end of its chain goes.
    const std::vector<std::int32_t> resolved = followChanges(target, assigned);
    for (std::int32_t k = 1; k <= n; ++k) {
        if (target[static_cast<std::size_t>(k)] == kNoTarget) continue;
        NameEntry entry = names.entry(k);
        entry.newNumber = resolved[static_cast<std::size_t>(k)];
        names.setEntry(k, entry);
    }

    changes.close();
}

}  // namespace vc
