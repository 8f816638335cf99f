// Drive letters: the mapping of a path, and the file system that applies it, so that the
// location menu's C:\PAF\DATA finds $VELLUMCRAFT_DRIVE_C/paf/data in any letter case and a
// drive without a directory finds nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/DriveLetters.h"
#include "platform/Existence.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// The map is indexed from A at 0, so 2 is C. The other entries stay empty, which means a drive
// without a directory.
DriveMap driveC(const std::string& root) {
    DriveMap drives;
    drives[2] = root;
    return drives;
}

TEST(DriveLetters, APathsDriveLetterBecomesItsDirectory) {
    const DriveMap drives = driveC("/dos/c");
    // Only the drive prefix changes; later separators and letter case pass through. "C:\PAF\DATA\"
    // loses "C:\" and gains "/dos/c/", "C:PAF" gets the missing slash, and a bare "C:" gets none.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\PAF\\DATA\\", "/dos/c/PAF\\DATA\\"},
        {"c:\\paf\\data", "/dos/c/paf\\data"},
        {"C:\\", "/dos/c/"},
        {"C:", "/dos/c"},
        {"C:PAF", "/dos/c/PAF"},
        {"C:/PAF/", "/dos/c/PAF/"},
        {"/home/ann/paf", "/home/ann/paf"},  // no drive letter: as it is
        {"PAF:DATA", "PAF:DATA"},
        {"1:\\", "1:\\"},
    };
    for (auto [path, mapped] : cases) EXPECT_EQ(mapDriveLetter(path, drives), std::optional<std::string>(mapped)) << path;
    // A directory that already ends in a slash does not get a second one.
    EXPECT_EQ(mapDriveLetter("C:\\", driveC("/dos/c/")), std::optional<std::string>("/dos/c/"));
    // No value means the drive has no directory, which differs from a path without a drive letter,
    // returned unchanged.
    EXPECT_EQ(mapDriveLetter("A:\\", drives), std::nullopt);
    EXPECT_EQ(mapDriveLetter("b:", drives), std::nullopt);
}

TEST(DriveLetters, TheEnvironmentNamesEachDrivesDirectory) {
    ::setenv("VELLUMCRAFT_DRIVE_C", "/mnt/dosbox", 1);
    ::unsetenv("VELLUMCRAFT_DRIVE_A");
    // The variables are read during this call, so the map still holds C's directory after the
    // variable is unset.
    const DriveMap drives = drivesFromEnvironment();
    ::unsetenv("VELLUMCRAFT_DRIVE_C");
    EXPECT_EQ(drives[2], "/mnt/dosbox");
    EXPECT_EQ(drives[0], "");
}

TEST(DriveLetters, TheDosBoxDriveIsFoundInAnyLetterCase) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "paf" / "data");
    dir.writeText("paf/data/name2.dat", "");
    PosixFileSystem posix;
    DriveLetterFileSystem fs(posix, driveC(dir.path().string()));
    EXPECT_TRUE(directoryExists(fs, "C:\\"));
    EXPECT_TRUE(directoryExists(fs, "C:\\PAF\\DATA\\"));
    EXPECT_TRUE(fileExists(fs, "C:\\PAF\\DATA\\NAME2.DAT"));
    // The host path has the spelling found on disk and no trailing separator.
    EXPECT_EQ(fs.hostPath("C:\\PAF\\DATA\\"), (dir.path() / "paf" / "data").string());
    fs.appendText("C:\\PAF\\DATA\\ZORBIK.DCT", "Smith\r\n");
    // The directories are found in lower case, while the new file keeps the upper case it was
    // written with.
    EXPECT_EQ(dir.readText("paf/data/ZORBIK.DCT"), "Smith\r\n");
}

TEST(DriveLetters, ADriveWithoutADirectoryIsNotUsable) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "A:");  // a host directory of that name is no drive
    PosixFileSystem posix;
    DriveLetterFileSystem fs(posix, driveC(dir.path().string()));
    // Questions about a drive without a directory answer "not there" without an error; opening and
    // locking, further down, throw.
    EXPECT_FALSE(directoryExists(fs, "A:\\"));
    EXPECT_FALSE(directoryExists(fs, "B:\\"));
    EXPECT_FALSE(fileExists(fs, "A:\\NAME2.DAT"));
    EXPECT_EQ(fs.kind("A:\\NAME2.DAT"), EntryKind::Missing);
    // With nothing to map to, the path comes back as given.
    EXPECT_EQ(fs.hostPath("A:\\"), "A:\\");
    try {
        fs.open("A:\\NAME2.DAT", OpenMode::ReadWrite);
        ADD_FAILURE() << "opened a file on a drive without a directory";
    } catch (const FileError& error) {
        // The reason names the variable to set, built from the drive letter in the path.
        EXPECT_EQ(error.reason, "the drive has no directory (VELLUMCRAFT_DRIVE_A is not set)");
    }
    EXPECT_THROW(fs.lockDirectory("a:\\"), FileError);
}

}  // namespace
}  // namespace vc::test
