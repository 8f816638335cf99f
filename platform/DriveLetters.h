// DOS drive letters on a host that has none: the directory that stands for each drive comes
// from the environment (VELLUMCRAFT_DRIVE_A for A:, and so on), and a file system that puts
// it in place of a path's drive letter. A drive without a directory is not usable: nothing
// is found on it and nothing can be made there.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ForwardingFileSystem.h"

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
class DriveLetterFileSystem : public ForwardingFileSystem {
public:
    DriveLetterFileSystem(FileSystem& inner, DriveMap drives) : ForwardingFileSystem(inner), drives_(std::move(drives)) {}

protected:
    std::optional<std::string> targetPath(const std::string& path) const override {
        return mapDriveLetter(path, drives_);
    }
    // A drive without a directory.
    [[noreturn]] void unreachable(const std::string& operation, const std::string& path) const override;

private:
    DriveMap drives_;
};

}  // namespace vc
