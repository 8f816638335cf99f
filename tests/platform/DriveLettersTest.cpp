// Drive letters: the mapping of a path, and the file system that applies it, so that the
// location menu's C:\PAF\DATA finds $VELLUMCRAFT_DRIVE_C/paf/data in any letter case and a
// drive without a directory finds nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/DriveLetters.h"
#include "platform/Existence.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// The map is indexed by letter, with A at 0, so 2 is drive C. The other entries stay empty, which
// marks a drive without a directory.
DriveMap driveC(const std::string& root) {
    DriveMap drives;
    drives[2] = root;
    return drives;
}

// Only a single letter followed by a colon at the start counts as a drive. The directory takes its
// place, with one slash before whatever follows: "C:PAF" gains a slash, "C:\PAF" has its first
// backslash replaced, and a bare "C:" gets none. Later backslashes stay as written.
TEST(DriveLetters, APathsDriveLetterBecomesItsDirectory) {
    const DriveMap drives = driveC("/dos/c");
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
    // A letter whose drive has no directory gives no path at all, which differs from a path
    // without a letter, returned unchanged.
    EXPECT_EQ(mapDriveLetter("A:\\", drives), std::nullopt);
    EXPECT_EQ(mapDriveLetter("b:", drives), std::nullopt);
}

TEST(DriveLetters, TheEnvironmentNamesEachDrivesDirectory) {
    ::setenv("VELLUMCRAFT_DRIVE_C", "/mnt/dosbox", 1);
    ::unsetenv("VELLUMCRAFT_DRIVE_A");
    // The variable is removed before the checks, so the map must hold the value itself and not
    // look it up later. Drive A is unset beforehand because the environment the tests run in might
    // define it.
    const DriveMap drives = drivesFromEnvironment();
    ::unsetenv("VELLUMCRAFT_DRIVE_C");
    EXPECT_EQ(drives[2], "/mnt/dosbox");
    EXPECT_EQ(drives[0], "");
}

// Two layers share the work. The drive layer only swaps "C:" for the directory and leaves
// "PAF\DATA\" as it is, so the PosixFileSystem below has to accept the backslashes and match the
// lower-case names on disk.
TEST(DriveLetters, TheDosBoxDriveIsFoundInAnyLetterCase) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "paf" / "data");
    dir.writeText("paf/data/name2.dat", "");
    PosixFileSystem posix;
    DriveLetterFileSystem fs(posix, driveC(dir.path().string()));
    EXPECT_TRUE(directoryExists(fs, "C:\\"));
    EXPECT_TRUE(directoryExists(fs, "C:\\PAF\\DATA\\"));
    EXPECT_TRUE(fileExists(fs, "C:\\PAF\\DATA\\NAME2.DAT"));
    // The host path has the spelling found on disk, and no separator at its end although the
    // request had one.
    EXPECT_EQ(fs.hostPath("C:\\PAF\\DATA\\"), (dir.path() / "paf" / "data").string());
    fs.appendText("C:\\PAF\\DATA\\ZORBIK.DCT", "Smith\r\n");
    // The new file lands in the existing lower-case directory, while its own name, which matches
    // no entry there, keeps the capitals it was given.
    EXPECT_EQ(dir.readText("paf/data/ZORBIK.DCT"), "Smith\r\n");
}

// Questions about such a drive get an ordinary "not there" answer, and hostPath returns the path
// unchanged. Opening and locking have no such answer to give, so they throw FileError.
TEST(DriveLetters, ADriveWithoutADirectoryIsNotUsable) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "A:");  // a host directory of that name is no drive
    PosixFileSystem posix;
    DriveLetterFileSystem fs(posix, driveC(dir.path().string()));
    EXPECT_FALSE(directoryExists(fs, "A:\\"));
    EXPECT_FALSE(directoryExists(fs, "B:\\"));
    EXPECT_FALSE(fileExists(fs, "A:\\NAME2.DAT"));
    EXPECT_EQ(fs.kind("A:\\NAME2.DAT"), EntryKind::Missing);
    EXPECT_EQ(fs.hostPath("A:\\"), "A:\\");
    // The exception is caught by hand because its reason is compared too. Reaching ADD_FAILURE
    // means that open returned without throwing.
    try {
        fs.open("A:\\NAME2.DAT", OpenMode::ReadWrite);
        ADD_FAILURE() << "opened a file on a drive without a directory";
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason, "the drive has no directory (VELLUMCRAFT_DRIVE_A is not set)");
    }
    EXPECT_THROW(fs.lockDirectory("a:\\"), FileError);
}

// Every path that reaches it, and answers that are true, so that a wrapper's false shows.
class PathRecorder : public FileSystem {
public:
    // Paths in the order they arrived. A rename adds two entries, the source before the target.
    std::vector<std::string> paths;

    // The comma operator notes the path, drops that void result and returns the value after it.
    // The file is null, so a caller may check that the call returned but must not use the file.
    std::unique_ptr<File> open(const std::string& path, OpenMode) override { return note(path), nullptr; }
    EntryKind kind(const std::string& path) override { return note(path), EntryKind::Directory; }
    bool isSymbolicLink(const std::string& path) override { return note(path), true; }
    std::uint64_t linkCount(const std::string& path) override { return note(path), 1; }
    bool isDirectory(const std::string& path) override { return note(path), true; }
    bool anyFileMatches(const std::string& pattern) override { return note(pattern), true; }
    std::string readText(const std::string& path) override { return note(path), "text"; }
    void appendText(const std::string& path, std::string_view) override { note(path); }
    void appendOwnFile(const std::string& path, std::string_view, OwnFileSync) override { note(path); }
    void remove(const std::string& path) override { note(path); }
    void rename(const std::string& from, const std::string& to) override { note(from), note(to); }
    void syncDirectory(const std::string& path) override { note(path); }
    std::unique_ptr<DirectoryLock> lockDirectory(const std::string& path) override { return note(path), nullptr; }
    // This takes no path, so it records nothing and has no row in the table of calls.
    char separator() const override { return '/'; }
    // The prefix makes the answer differ from any path passed in, so an unchanged path shows that
    // the call never got here.
    std::string hostPath(const std::string& path) override { return note(path), "host:" + path; }

private:
    void note(const std::string& path) { paths.push_back(path); }
};

// One call that takes a path, in a form that both tests below can run: once on a mapped drive and
// once on a drive without a directory.
struct CallCase {
    const char* call;
    // Makes the call on path; false when it answered "not there".
    std::function<bool(FileSystem&, const std::string&)> make;
    const char* refusal;  // the operation a drive without a directory fails, or "" for an answer
};

// Each row returns true only when the recorder's own answer came back, or when a call without an
// answer returned normally. Both tests go through this table alone, so a new FileSystem call that
// takes a path is not covered until it has a row here. The calls that read or append text are
// refused as "open", since that is the operation named in their error.
const CallCase kCalls[] = {
    {"open", [](FileSystem& fs, const std::string& p) { return fs.open(p, OpenMode::ReadOnly), true; }, "open"},
    {"kind", [](FileSystem& fs, const std::string& p) { return fs.kind(p) != EntryKind::Missing; }, ""},
    {"isSymbolicLink", [](FileSystem& fs, const std::string& p) { return fs.isSymbolicLink(p); }, ""},
    {"linkCount", [](FileSystem& fs, const std::string& p) { return fs.linkCount(p) == 1; }, ""},
    {"isDirectory", [](FileSystem& fs, const std::string& p) { return fs.isDirectory(p); }, ""},
    {"anyFileMatches", [](FileSystem& fs, const std::string& p) { return fs.anyFileMatches(p); }, ""},
    {"readText", [](FileSystem& fs, const std::string& p) { return fs.readText(p) == "text"; }, "open"},
    {"appendText", [](FileSystem& fs, const std::string& p) { return fs.appendText(p, "x"), true; }, "open"},
    {"appendOwnFile", [](FileSystem& fs, const std::string& p) { return fs.appendOwnFile(p, "x", OwnFileSync::Synced), true; }, "open"},
    {"remove", [](FileSystem& fs, const std::string& p) { return fs.remove(p), true; }, "delete"},
    {"rename", [](FileSystem& fs, const std::string& p) { return fs.rename(p, p), true; }, "rename"},
    {"syncDirectory", [](FileSystem& fs, const std::string& p) { return fs.syncDirectory(p), true; }, "sync directory"},
    {"lockDirectory", [](FileSystem& fs, const std::string& p) { return fs.lockDirectory(p), true; }, "lock"},
    {"hostPath", [](FileSystem& fs, const std::string& p) { return fs.hostPath(p) != p; }, ""},
};

TEST(DriveLetters, EveryCallReachesTheFileSystemBelowWithTheDriveMapped) {
    for (const CallCase& c : kCalls) {
        SCOPED_TRACE(c.call);
        PathRecorder below;
        DriveLetterFileSystem fs(below, driveC("/dos/c"));
        // The lower-case letter must find the entry that driveC sets for C.
        EXPECT_TRUE(c.make(fs, "c:\\PAF\\DATA"));
        // The whole list is compared, so an extra call to the file system below fails as well as a
        // missing one. Rename is the only row that expects two paths, both mapped. Converting to
        // std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(below.paths, std::vector<std::string>(c.call == std::string("rename") ? 2 : 1, "/dos/c/PAF\\DATA"));
        // Without this, front() would still be the mapped path from the first call.
        below.paths.clear();
        EXPECT_TRUE(c.make(fs, "/home/me/paf"));  // no drive letter: as it is
        EXPECT_EQ(below.paths.front(), "/home/me/paf");
    }
}

TEST(DriveLetters, OnADriveWithoutADirectoryEveryCallStopsBeforeTheFileSystemBelow) {
    for (const CallCase& c : kCalls) {
        SCOPED_TRACE(c.call);
        PathRecorder below;
        DriveLetterFileSystem fs(below, driveC("/dos/c"));
        if (std::string(c.refusal).empty()) {
            // Here false means Missing, a link count other than 1, a plain false, or a host path
            // equal to the path given, depending on the row.
            EXPECT_FALSE(c.make(fs, "b:\\PAF"));
        } else {
            try {
                c.make(fs, "b:\\PAF");
                ADD_FAILURE() << "no refusal";
            } catch (const FileError& error) {
                EXPECT_EQ(error.operation, c.refusal);
                // The error carries the path as the caller wrote it, lower-case letter included,
                // while the reason names the variable with a capital B.
                EXPECT_EQ(error.path, "b:\\PAF");
                EXPECT_EQ(error.reason, "the drive has no directory (VELLUMCRAFT_DRIVE_B is not set)");
            }
        }
        // The refusal must come first: a call that was passed on and refused afterwards would have
        // left its path in the recorder.
        EXPECT_TRUE(below.paths.empty());
    }
}

}  // namespace
}  // namespace vc::test
