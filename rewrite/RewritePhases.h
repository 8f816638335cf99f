// Phases 8 to 14 in their fixed order: the table back in file order and renumbered, the
// change list carried out, INDIV2.NEW and MARR2.NEW, the tree rebuilt, NAME2.NEW, and the
// rotation that puts the new database in place. The driver and the tests run them here.
#pragma once

#include "run/RunState.h"

namespace vc {

void runRewritePhases(RunState& state);

}  // namespace vc
