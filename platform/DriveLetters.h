// DOS drive letters on a host that has none: the directory that stands for each drive comes
// from the environment (VELLUMCRAFT_DRIVE_A for A:, and so on), and a file system that puts
// it in place of a path's drive letter. A drive without a directory is not usable: nothing
// is found on it and nothing can be made there.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace vc {

// The directory of each drive A: to Z:; empty for a drive that has none.
using DriveMap = std::array<std::string, 26>;

// From VELLUMCRAFT_DRIVE_A to VELLUMCRAFT_DRIVE_Z.
DriveMap drivesFromEnvironment();

// Whether a path begins with a drive letter and a colon ("C:\PAF", "c:", "A:/").
bool hasDriveLetter(const std::string& path);

// The path with its drive letter replaced by the drive's directory ("C:\PAF\DATA" with C: at
// /dos/c gives /dos/c/PAF\DATA, whose components the file system then finds in any letter
// case); nullopt when the drive has no directory. A path without a drive letter is unchanged.
std::optional<std::string> mapDriveLetter(const std::string& path, const DriveMap& drives);

// Forwards every operation to another file system with the drive letters mapped.
class DriveLetterFileSystem : public FileSystem {
public:
    DriveLetterFileSystem(FileSystem& inner, DriveMap drives) : inner_(inner), drives_(std::move(drives)) {}

    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    EntryKind kind(const std::string& path) override;
    bool isSymbolicLink(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    bool anyFileMatches(const std::string& pattern) override;
    std::string readText(const std::string& path) override;
    void appendText(const std::string& path, std::string_view text) override;
    void appendOwnFile(const std::string& path, std::string_view text) override;
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void syncDirectory(const std::string& path) override;
    std::unique_ptr<DirectoryLock> lockDirectory(const std::string& path) override;
    char separator() const override { return inner_.separator(); }
    std::string hostPath(const std::string& path) override;

private:
    // The mapped path; a FileError for a drive without a directory.
    std::string usable(const std::string& operation, const std::string& path) const;

    FileSystem& inner_;
    DriveMap drives_;
};

}  // namespace vc
