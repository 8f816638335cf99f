// vellumcraft --similar DIR: the groups of similar names that F3 shows at the start of the
// name list, as a tab-separated table on standard output. Reads the database, writes nothing.
#pragma once

#include <ostream>
#include <string>

#include "platform/FileSystem.h"

namespace vc {

// Returns the exit code as --list does: 0, 1 when the directory is in use, 2 when it has no
// NAME2.DAT or a file cannot be read (with a line on err).
int runSimilarCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err);

}  // namespace vc
