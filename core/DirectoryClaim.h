// The claim of a data directory by the program or a tool: the lock that keeps a second run
// off it, as a value, and the words for a directory that another run holds, so that the
// program's screen and a tool's line say the same thing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace vc {

struct DirectoryClaim {
    enum class Outcome { Claimed, NoDirectory, InUse };
    Outcome outcome = Outcome::NoDirectory;
    std::unique_ptr<DirectoryLock> lock;  // Claimed: held while the claim lives
};

// directory: a path that ends in the host's separator.
DirectoryClaim claimDirectory(FileSystem& fs, const std::string& directory);

// A directory that another run holds: the lines of the program's screen (the directory as
// the disk spells it), and a tool's line.
std::vector<std::string> inUseLines(const std::string& spelled);
std::string inUseLine(const std::string& directory);

}  // namespace vc
