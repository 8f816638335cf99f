// The data directory of the command-line tools (--list, --check, --restore): the path as the
// program writes it, and the lock that keeps a second program off it while a tool works.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "paf/DatabaseImage.h"
#include "platform/FileSystem.h"

namespace vc {

struct ToolDirectory {
    std::string path;  // ends in the host's separator
    std::unique_ptr<DirectoryLock> lock;
};

// Exit codes of the tools, beside 0 for success.
inline constexpr int kToolProblem = 1;     // --check found a problem; --restore refused
inline constexpr int kToolCannotRun = 2;   // no such directory, no NAME2.DAT, a file unreadable

// The directory of argument, locked. On failure writes a line on err and sets exitCode:
// 2 when the directory does not exist, 1 when another program holds its lock.
bool claimToolDirectory(FileSystem& fs, const std::string& argument, std::ostream& err, ToolDirectory& out,
                        int& exitCode);

// What is wrong with a NAME2.DAT too short to hold its header (empty, or cut within it), as
// the program says it; empty for a file that holds one, or for no file at all.
std::string headerlessNameFile(const FileImage& names);

// The number of names of NAME2.DAT, or -1 after a line on err when its header announces more
// names than the file holds, or a count too large to read.
std::int32_t readableNameCount(const DatabaseImage& image, std::ostream& err);

// The line of a directory that an earlier run left while it put the new database in place
// (its rotation record present, of whatever kind), ending in after; empty when there is none.
// Only the program finishes a rotation: the tools leave such a directory alone.
std::string interruptedRotationLine(FileSystem& fs, const std::string& directory, std::string_view after);

// The one line of a file error for the tools.
void reportToolError(std::ostream& err, const FileError& error);

// A tool that only reads the database of argument: the directory claimed, its three files
// read into memory (nothing created), NAME2.DAT required, then look(directory, image) gives
// the exit code. A missing NAME2.DAT or a file that cannot be read is exit 2, with a line;
// a rotation record in the directory (an interrupted run) is exit 1, with a line.
int lookAtDatabase(FileSystem& fs, const std::string& argument, std::ostream& err,
                   const std::function<int(const std::string& directory, const DatabaseImage& image)>& look);

}  // namespace vc
