// Phases 12 and 13: unused names cleared, the kept ones alphabetised, the root name found
// or added, and every kept name given new left and right links.
#pragma once

#include <cstdint>

#include "paf/RunState.h"

namespace vc {

// Runs the steps below in order: clearing, sorting, finding (or adding) the root and sorting
// again when it was added, the links, and the last-name fix-up. Sets keptCount.
void buildNameTree(RunState& state);

// The steps, for the tests.
void clearUnusedNames(RunState& state);
void sortKeptNames(RunState& state);
// The index of the root among 1 to keptCount, or 0 after adding a root entry (sort again);
// ends the program when the root is missing and the table has no room for one.
std::int32_t findRootName(RunState& state);
void linkSubtree(RunState& state, std::int32_t mid, std::int32_t lo, std::int32_t hi);
void linkLastName(RunState& state, std::int32_t rootIndex);

}  // namespace vc
