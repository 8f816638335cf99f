// Phases 2 and 3: every name reference of a live individual or marriage adds 1 to the
// useCount of its name.
#pragma once

#include "paf/RecordCounts.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void countIndividualUses(RunContext& run, const RecordCounts& counts, NameTable& names);
void countMarriageUses(RunContext& run, const RecordCounts& counts, NameTable& names);

}  // namespace vc
