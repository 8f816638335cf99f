// Phase 4: the name table sorted by name, A-Z folded, leaving the search description in the
// request record; a sort failure is a RunFailure with its message.
#pragma once

#include "core/Database.h"
#include "core/Progress.h"

namespace vc {

void alphabetizeNames(Progress& progress, Database& database);

}  // namespace vc
