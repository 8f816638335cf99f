// Phases 2 and 3: every name reference of a live individual or marriage adds 1 to the
// useCount of its name.
#pragma once

#include "paf/RunState.h"

namespace vc {

void countIndividualUses(RunState& state);
void countMarriageUses(RunState& state);

}  // namespace vc
