// Phases 2 and 3: every name reference of a live individual or marriage goes into the
// reference index, and the useCount of each name is its count there.
#pragma once

#include "core/Database.h"
#include "core/Progress.h"

namespace vc {

void countIndividualUses(Progress& progress, Database& database);
void countMarriageUses(Progress& progress, Database& database);

}  // namespace vc
