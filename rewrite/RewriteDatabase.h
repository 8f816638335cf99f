// Phases 8 to 14 in their fixed order: the table back in file order and renumbered, the
// change list carried out, INDIV2.NEW and MARR2.NEW, the tree rebuilt, NAME2.NEW, and the
// rotation that puts the new database in place, CHANGES.LST deleted as its own step; then
// the run's section of the change log. The program's driver, --apply and the tests all
// rewrite through here.
#pragma once

#include <string>

#include "core/ChangeList.h"
#include "core/Database.h"
#include "core/Progress.h"
#include "rewrite/ChangeLog.h"

namespace vc {

// The changes hold old name numbers (after the closing pass). Writes in the database's
// directory the files of kWrittenFileNames (paf/Rotation.h) and ZORBIK.LOG, nothing else; a
// run that cannot go on is a RunFailure, a file that fails a FileError. startedBy says in
// the change log how the run was started. Returns what was logged.
RewriteRecord rewriteDatabase(Database& database, ChangeList& changes, Progress& progress,
                              const std::string& startedBy = "the program");

}  // namespace vc
