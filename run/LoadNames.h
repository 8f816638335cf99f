// Phase 1: every name of NAME2.DAT into the name table, recased; then the record counts of
// INDIV2.DAT and MARR2.DAT.
#pragma once

#include "core/Database.h"
#include "core/Progress.h"

namespace vc {

// Fills the database's names and counts by its case rules; a name file that cannot be
// loaded safely, a damaged header or a stop at the notice of records beyond a count is a
// RunFailure.
void loadNames(Progress& progress, Database& database);

}  // namespace vc
