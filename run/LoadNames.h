// Phase 1: every name of NAME2.DAT into the name table, recased; then the record counts of
// INDIV2.DAT and MARR2.DAT.
#pragma once

#include "paf/CaseRules.h"
#include "paf/RecordCounts.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void loadNames(RunContext& run, const CaseRules& rules, RecordCounts& counts, NameTable& names);

}  // namespace vc
