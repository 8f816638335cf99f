// The drive map read from the environment, the mapping of one path, and the refusal of the
// forwarding file system that applies it.
#include "platform/DriveLetters.h"

#include <cstdlib>

namespace vc {

namespace {

// Turns paths with a drive letter into host paths, using one root directory per letter from the
// environment. mapDriveLetter returns other paths unchanged and nullopt for a drive without a
// root; unreachable throws the FileError that reports such a drive.
int driveIndex(char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    return -1;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

DriveMap drivesFromEnvironment() {
    DriveMap drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name = std::string("VELLUMCRAFT_DRIVE_") + letter;
        // A variable set to nothing counts as unset, since mapDriveLetter tests for an empty root.
        if (const char* value = std::getenv(name.c_str())) drives[static_cast<std::size_t>(letter - 'A')] = value;
    }
    return drives;
}

bool hasDriveLetter(const std::string& path) { return path.size() >= 2 && path[1] == ':' && driveIndex(path[0]) >= 0; }

std::optional<std::string> mapDriveLetter(const std::string& path, const DriveMap& drives) {
    if (!hasDriveLetter(path)) return path;
    const std::string& root = drives[static_cast<std::size_t>(driveIndex(path[0]))];
    if (root.empty()) return std::nullopt;
    // Separators after the colon are skipped, so with root /srv/c both C:DATA and C:\DATA give
    // /srv/c/DATA.
    std::size_t rest = 2;
    while (rest < path.size() && isSeparator(path[rest])) ++rest;
    std::string mapped = root;
    if (rest < path.size()) {
        if (!isSeparator(mapped.back())) mapped += '/';
        mapped += path.substr(rest);
    } else if (isSeparator(path.back()) && !isSeparator(mapped.back())) {
        mapped += '/';
    }
    return mapped;
}

// The path must begin with a drive letter; clearing bit 0x20 turns c into C, as in the variable's
// name.
void DriveLetterFileSystem::unreachable(const std::string& operation, const std::string& path) const {
    throw FileError(operation, path,
                    std::string("the drive has no directory (VELLUMCRAFT_DRIVE_") + static_cast<char>(path[0] & ~0x20) +
                        " is not set)");
}

}  // namespace vc
