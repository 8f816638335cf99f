// The drive map read from the environment, the mapping of one path, and the forwarding file
// system that applies it.
#include "platform/DriveLetters.h"

#include <cstdlib>

namespace vc {

namespace {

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
        if (const char* value = std::getenv(name.c_str())) drives[static_cast<std::size_t>(letter - 'A')] = value;
    }
    return drives;
}

bool hasDriveLetter(const std::string& path) { return path.size() >= 2 && path[1] == ':' && driveIndex(path[0]) >= 0; }

std::optional<std::string> mapDriveLetter(const std::string& path, const DriveMap& drives) {
    if (!hasDriveLetter(path)) return path;
    const std::string& root = drives[static_cast<std::size_t>(driveIndex(path[0]))];
    if (root.empty()) return std::nullopt;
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

std::string DriveLetterFileSystem::usable(const std::string& operation, const std::string& path) const {
    std::optional<std::string> mapped = mapDriveLetter(path, drives_);
    if (!mapped)
        throw FileError(operation, path,
                        std::string("the drive has no directory (VELLUMCRAFT_DRIVE_") +
                            static_cast<char>(path[0] & ~0x20) + " is not set)");
    return *mapped;
}

std::unique_ptr<File> DriveLetterFileSystem::open(const std::string& path, OpenMode mode) {
    return inner_.open(usable("open", path), mode);
}

EntryKind DriveLetterFileSystem::kind(const std::string& path) {
    std::optional<std::string> mapped = mapDriveLetter(path, drives_);
    return mapped ? inner_.kind(*mapped) : EntryKind::Missing;
}

bool DriveLetterFileSystem::isSymbolicLink(const std::string& path) {
    std::optional<std::string> mapped = mapDriveLetter(path, drives_);
    return mapped && inner_.isSymbolicLink(*mapped);
}

bool DriveLetterFileSystem::isDirectory(const std::string& path) {
    std::optional<std::string> mapped = mapDriveLetter(path, drives_);
    return mapped && inner_.isDirectory(*mapped);
}

bool DriveLetterFileSystem::anyFileMatches(const std::string& pattern) {
    std::optional<std::string> mapped = mapDriveLetter(pattern, drives_);
    return mapped && inner_.anyFileMatches(*mapped);
}

std::string DriveLetterFileSystem::readText(const std::string& path) { return inner_.readText(usable("open", path)); }

void DriveLetterFileSystem::appendText(const std::string& path, std::string_view text) {
    inner_.appendText(usable("open", path), text);
}

void DriveLetterFileSystem::appendOwnFile(const std::string& path, std::string_view text) {
    inner_.appendOwnFile(usable("open", path), text);
}

void DriveLetterFileSystem::remove(const std::string& path) { inner_.remove(usable("delete", path)); }

void DriveLetterFileSystem::rename(const std::string& from, const std::string& to) {
    inner_.rename(usable("rename", from), usable("rename", to));
}

void DriveLetterFileSystem::syncDirectory(const std::string& path) {
    inner_.syncDirectory(usable("sync directory", path));
}

std::unique_ptr<DirectoryLock> DriveLetterFileSystem::lockDirectory(const std::string& path) {
    return inner_.lockDirectory(usable("lock", path));
}

std::string DriveLetterFileSystem::hostPath(const std::string& path) {
    std::optional<std::string> mapped = mapDriveLetter(path, drives_);
    return mapped ? inner_.hostPath(*mapped) : path;
}

}  // namespace vc
