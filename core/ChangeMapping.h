// The old-to-new mapping of a change set: the new number of every name once each standing
// change is followed to its end.
#pragma once

#include <cstdint>
#include <vector>

namespace vc {

// target: the standing changes by old number (ChangeList::standingChanges after the closing
// pass); assigned: the new number the numbering gave each name, 0 for a dropped one. A name
// with no standing change keeps its assigned number; a replaced name goes where the end of
// its chain goes (A replaced by B and B by C sends A to C); a deletion ends a chain with 0,
// and so does a cycle, which has no end. Index 0 is unused.
std::vector<std::int32_t> followChanges(const std::vector<std::int32_t>& target,
                                        const std::vector<std::int32_t>& assigned);

}  // namespace vc
