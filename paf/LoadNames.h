// Phase 1: every name of NAME2.DAT into the name table, recased; then the record counts of
// INDIV2.DAT and MARR2.DAT.
#pragma once

#include "paf/RunState.h"

namespace vc {

void loadNames(RunState& state);

}  // namespace vc
