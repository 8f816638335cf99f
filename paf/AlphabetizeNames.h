// Phase 4: the name table sorted by name, A-Z folded, leaving the search description in the
// request record; a sort failure ends the program with its message.
#pragma once

#include "paf/RunState.h"

namespace vc {

void alphabetizeNames(RunState& state);

}  // namespace vc
