// The two existence tests of the program, with DOS rules on top of the file system.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace vc {

// An empty path is false; "\" (or "/") alone and a drive root such as "A:\" are true when
// usable; any other path, with one trailing separator removed, when that directory exists.
bool directoryExists(FileSystem& fs, const std::string& path);
// True when at least one file (not a directory) matches; wildcards * and ? allowed.
bool fileExists(FileSystem& fs, const std::string& path);

}  // namespace vc
