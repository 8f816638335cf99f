// vellumcraft --list DIR: every name of NAME2.DAT with its number and how often it is used,
// as a tab-separated table on standard output. Reads the database and writes nothing.
#pragma once

#include <ostream>
#include <string>

#include "platform/FileSystem.h"

namespace vc {

// Returns the exit code: 0, 1 when the directory is in use, 2 when it has no NAME2.DAT or a
// file cannot be read (with a line on err).
int runListCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err);

}  // namespace vc
