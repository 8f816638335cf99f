// Phases 12 and 13: unused names cleared, the kept ones alphabetised, the root name found
// or added, and every kept name given new left and right links.
#pragma once

#include <cstdint>

#include "paf/RunState.h"

namespace vc {

void buildNameTree(RunState& state);

}  // namespace vc
