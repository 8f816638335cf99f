// vellumcraft --uses NUMBER DIR: every reference to one name of NAME2.DAT, one line each, as
// a tab-separated table on standard output. Reads the database and writes nothing.
#pragma once

#include <ostream>
#include <string>

#include "platform/FileSystem.h"

namespace vc {

// number: the name's number as --list prints it. Returns the exit code: 0 (a name nothing
// uses gives the header alone), 1 when the directory is in use, 2 when the number names no
// name of NAME2.DAT, there is no NAME2.DAT or a file cannot be read (with a line on err).
int runUsesCommand(FileSystem& fs, const std::string& number, const std::string& directory, std::ostream& out,
                   std::ostream& err);

}  // namespace vc
