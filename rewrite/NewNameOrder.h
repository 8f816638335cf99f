// Phases 8 and 9: the table back in NAME2.DAT order, a new number for every kept name, and
// replaced and deleted names redirected by the change list.
#pragma once

#include "paf/RunState.h"

namespace vc {

void restoreFileOrder(RunState& state);
void assignNewNumbers(RunState& state);
void applyChangeList(RunState& state);

}  // namespace vc
