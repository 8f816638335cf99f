// The replacement of one name of the table by another as the change dialog records it, with
// its refusals: the special name, and a replacement that is marked itself or has a change of
// its own. The dialog and the similar-names screen both record through it.
#pragma once

#include <cstdint>

#include "run/ChangeList.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The box that refuses any change of the special name.
void refuseSpecialName(RunContext& run);

// Entry k replaced by entry j (j not 0): refused with its box when k is the special name or
// j is marked; otherwise j's count is raised from 0 to 1, the ChangeRecord (k, j) appended
// and k's count made negative. True when the change was recorded.
bool replaceName(RunContext& run, NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t j);

// A replacement or deletion of k (j = 0 for a deletion): the record, then k's count negative.
void recordChange(NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t j);

}  // namespace vc
