// Phases 2 and 3: every name reference of a live individual or marriage goes into the
// reference index, and the useCount of each name is its count there.
#pragma once

#include "core/ReferenceIndex.h"
#include "paf/RecordCounts.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void countIndividualUses(RunContext& run, const RecordCounts& counts, NameTable& names, ReferenceIndex& references);
void countMarriageUses(RunContext& run, const RecordCounts& counts, NameTable& names, ReferenceIndex& references);

}  // namespace vc
