// Phases 12 and 13: unused names cleared, the kept ones alphabetised, the root name found
// or added, and every kept name given new left and right links.
#pragma once

#include <cstdint>

#include "core/Progress.h"
#include "paf/RecordCounts.h"
#include "store/NameTable.h"

namespace vc {

// Runs the steps below in order: clearing, sorting, finding (or adding) the root and sorting
// again when it was added, the links, and the last-name fix-up. Sets keptCount.
void buildNameTree(Progress& progress, const RecordCounts& counts, NameTable& names, std::int32_t& keptCount);

// The steps, for the tests.
void clearUnusedNames(Progress& progress, const RecordCounts& counts, NameTable& names, std::int32_t& keptCount);
void sortKeptNames(Progress& progress, NameTable& names, std::int32_t keptCount);
// The index of the root among 1 to keptCount, or 0 after adding a root entry (sort again);
// a RunFailure when the root is missing and the table has no room for one.
std::int32_t findRootName(Progress& progress, const RecordCounts& counts, NameTable& names, std::int32_t& keptCount);
void linkSubtree(NameTable& names, std::int32_t mid, std::int32_t lo, std::int32_t hi);
void linkLastName(NameTable& names, std::int32_t keptCount, std::int32_t rootIndex);

}  // namespace vc
