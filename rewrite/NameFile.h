// Phase 14's first step: NAME2.NEW written from the kept names. The rotation that follows
// is in rewrite/RotateFiles.h (its file steps in paf/Rotation.h).
#pragma once

#include <cstdint>

#include "core/Database.h"
#include "core/Progress.h"
#include "rewrite/NewFiles.h"

namespace vc {

// NAME2.NEW is left written and open in newFiles, for the sync before the rotation.
void writeNameFile(Progress& progress, const Database& database, std::int32_t keptCount, NewFiles& newFiles);

}  // namespace vc
