// Phases 8 to 14 in their fixed order: the table back in file order and renumbered, the
// change list carried out, INDIV2.NEW and MARR2.NEW, the tree rebuilt, NAME2.NEW, and the
// rotation that puts the new database in place; then the run's section of the change log.
// The driver, --apply and the tests run them here.
#pragma once

#include <string>

#include "rewrite/ChangeLog.h"
#include "run/RunState.h"

namespace vc {

// startedBy says in the change log how the run was started. Returns what was logged.
RewriteRecord runRewritePhases(RunState& state, const std::string& startedBy = "the program");

}  // namespace vc
