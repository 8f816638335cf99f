// vellumcraft --check DIR: checks a PAF 2 database as a careful user would after a rewrite
// (the headers, the name tree, every reference of the live records) and prints one line per
// problem, then notes, then a summary. Reads the database and writes nothing.
#pragma once

#include <ostream>
#include <string>

#include "platform/FileSystem.h"

namespace vc {

// Returns the exit code: 0 when no problem was found, 1 when one was (or the directory is
// in use), 2 when the database cannot be checked (no NAME2.DAT, a file unreadable).
int runCheckCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err);

}  // namespace vc
