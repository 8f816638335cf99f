// directoryExists and fileExists: the DOS rules for an empty path, the root and a drive
// root, on top of the file system's own directory and wildcard lookups.
#include "platform/Existence.h"

namespace vc {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool directoryExists(FileSystem& fs, const std::string& path) {
    if (path.empty()) return false;
    // The root of the current drive is always usable here.
    if (path.size() == 1 && isSeparator(path[0])) return true;
    // A drive root such as "A:\": usable only when the host has a directory of that name.
    if (path.size() == 3 && path[1] == ':') return fs.isDirectory(path);
    std::string directory = path;
    if (isSeparator(directory.back())) directory.pop_back();
    return fs.isDirectory(directory);
}

bool fileExists(FileSystem& fs, const std::string& path) {
    if (path.empty()) return false;
    return fs.anyFileMatches(path);
}

}  // namespace vc
