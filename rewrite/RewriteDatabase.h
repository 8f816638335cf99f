// Phases 8 to 14 in their fixed order: the table back in file order and renumbered, the
// change list carried out, INDIV2.NEW and MARR2.NEW, the tree rebuilt, NAME2.NEW, and the
// rotation that puts the new database in place, CHANGES.LST deleted as its own step. The
// program's driver, a shell tool and the tests all rewrite through here.
#pragma once

#include "core/ChangeList.h"
#include "core/Database.h"
#include "core/Progress.h"

namespace vc {

// The changes hold old name numbers (after the closing pass). Writes in the database's
// directory the files of kWrittenFileNames (paf/Rotation.h) and nothing else; a run that
// cannot go on is a RunFailure, a file that fails a FileError.
void rewriteDatabase(Database& database, ChangeList& changes, Progress& progress);

}  // namespace vc
