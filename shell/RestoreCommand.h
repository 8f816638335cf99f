// vellumcraft --restore DIR: the previous database put back by swapping the three .DAT files
// with the three .OLD files, crash-safe like the rewrite's rotation; a second --restore
// undoes the first. Prints what it did.
#pragma once

#include <ostream>
#include <string>

#include "platform/FileSystem.h"

namespace vc {

// Returns the exit code: 0 after the swap; 1 when it refuses, changing nothing (a file of
// the six missing, a .NEW file or a rotation record there, the directory in use), when it
// finds an interrupted rotation, which it finishes instead, or when a file operation fails;
// 2 when the directory does not exist.
int runRestoreCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err);

}  // namespace vc
