// Phase 4: the name table sorted by name, A-Z folded, leaving the search description in the
// request record; a sort failure ends the program with its message.
#pragma once

#include "paf/RecordCounts.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void alphabetizeNames(RunContext& run, const RecordCounts& counts, NameTable& names);

}  // namespace vc
