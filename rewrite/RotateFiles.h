// Phase 14: the new database put in place by the crash-safe rotation of paf/Rotation.h, the
// list of pending changes deleted once the record says that the rotation is under way.
#pragma once

#include "core/ChangeList.h"
#include "core/Database.h"

namespace vc {

// The rotation's first step (a .OLD that is not a plain file refused before anything is
// changed, then the record written and synced), CHANGES.LST deleted, then the renames of
// NAME2, INDIV2 and MARR2 in turn and the record removed.
void rotateFiles(const Database& database, ChangeList& changes);

}  // namespace vc
