// The POSIX file system with DOS path rules (separators, letter case, exact match first,
// new names kept as written), its file operations and wildcard matching, the refusal of
// files that are not regular, lookups that fail, the one-line report of a FileError, and the
// fault-injecting wrapper that the other tests use.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Existence.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/CrashFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fsys = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Shared setup for the tests of PosixFileSystem. The "both" folder holds two names that differ in
// letter case alone, so these tests need a host file system that tells upper from lower case;
// elsewhere the second write would replace "lower" with "upper".
class PosixFileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        fsys::create_directories(dir.path() / "Paf" / "Data");
        fsys::create_directories(dir.path() / "both");
        dir.writeText("Paf/Data/NAME2.DAT", "names");
        dir.writeText("both/abc", "lower");
        dir.writeText("both/ABC", "upper");
    }
    std::string root() const { return dir.path().string(); }

    // Declared before fs, so it is destroyed after it: the file system object is gone before the
    // directory it worked on.
    TempDir dir;
    PosixFileSystem fs;
};

// Each path is walked from the left, one component at a time, and each component is replaced by
// the spelling on disk. For "\paf\data\Name2.Dat" the steps give Paf, then Data, then NAME2.DAT.
// Doubled or mixed separators count as one and a trailing one is dropped. Once a component isn't
// found, the rest is kept as given, because there is no directory left to look in.
TEST_F(PosixFileSystemTest, ResolveFindsEachComponentWhateverItsCase) {
    const struct {
        std::string path;
        std::string host;
    } cases[] = {
        {root() + "/PAF/DATA/name2.dat", root() + "/Paf/Data/NAME2.DAT"},
        {root() + "\\paf\\data\\Name2.Dat", root() + "/Paf/Data/NAME2.DAT"},
        {root() + "//Paf\\\\Data/", root() + "/Paf/Data"},
        {root() + "/PAF/DATA/NAME2.NEW", root() + "/Paf/Data/NAME2.NEW"},       // a new name as written
        {root() + "/PAF/NOPE/DATA/x", root() + "/Paf/NOPE/DATA/x"},             // nothing after a miss
        {root() + "/both/abc", root() + "/both/abc"},                           // exact match first
        {root() + "/both/ABC", root() + "/both/ABC"},
        {root() + "/BOTH/ABC", root() + "/both/ABC"},
        {"/", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(PosixFileSystem::resolve(c.path), c.host) << c.path;
    // With no exact match, either spelling will do, but one that is on disk.
    std::string either = PosixFileSystem::resolve(root() + "/both/Abc");
    // Which of the two is found depends on the order in which the directory lists its entries, and
    // POSIX leaves that open, so the test accepts both and rules out the unchanged "Abc".
    EXPECT_TRUE(either == root() + "/both/abc" || either == root() + "/both/ABC") << either;
}

TEST_F(PosixFileSystemTest, ResolveOfARelativePath) {
    // The working directory belongs to the whole process, so it is saved here and put back before
    // the checks; later tests and the removal of the temporary directory then don't run from
    // inside it.
    fsys::path saved = fsys::current_path();
    fsys::current_path(dir.path());
    std::string resolved = PosixFileSystem::resolve("paf\\DATA\\name2.dat");
    // "." and ".." pass through as they stand and aren't folded away: "./PAF/../paf/data" keeps
    // all its steps and has just the spelling of the named ones corrected.
    std::string dotted = PosixFileSystem::resolve("./PAF/../paf/data");
    fsys::current_path(saved);
    EXPECT_EQ(resolved, "Paf/Data/NAME2.DAT");
    EXPECT_EQ(dotted, "./Paf/../Paf/Data");
}

TEST_F(PosixFileSystemTest, OpenReadWriteCreatesAMissingFileAndKeepsAnExistingOne) {
    {
        // The inner block ends the life of the handle before the file is read back by another
        // route.
        auto file = fs.open(root() + "/PAF/DATA/NAME2.DAT", OpenMode::ReadWrite);
        EXPECT_EQ(file->size(), 5u);
        EXPECT_EQ(file->path(), root() + "/Paf/Data/NAME2.DAT");
        // One byte at offset 0 turns "names" into "Names"; the other four survive, which shows
        // that ReadWrite doesn't empty a file it finds.
        file->writeAt(0, "N", 1);
    }
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "Names");
    {
        // No MARR2.DAT exists in any case, so the open creates one of size 0, in the directory as
        // the disk spells it and with the file name as written here.
        auto file = fs.open(root() + "/paf/data/MARR2.DAT", OpenMode::ReadWrite);
        EXPECT_EQ(file->size(), 0u);
    }
    EXPECT_TRUE(dir.exists("Paf/Data/MARR2.DAT"));
}

TEST_F(PosixFileSystemTest, ReadAtGivesWhatIsThereAndWriteAtFillsAGapWithZeros) {
    auto file = fs.open(root() + "/Paf/Data/X.DAT", OpenMode::ReadWrite);
    // Writing two bytes at offset 4 of an empty file leaves offsets 0 to 3 as a gap, and 4 + 2
    // gives the size of 6 checked next.
    file->writeAt(4, "ab", 2);
    EXPECT_EQ(file->size(), 6u);
    // Filled with 0xEE so that the four zeros found afterwards must have come from the file and
    // not from the buffer's own starting value.
    Bytes bytes(10, 0xEE);
    // A read that runs over the end is no error: ten bytes are asked for and the count says that
    // six arrived. Callers must therefore check the count. A read that starts beyond the end, as
    // at offset 100 below, gives 0.
    EXPECT_EQ(file->readAt(0, bytes.data(), bytes.size()), 6u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(file->readAt(100, bytes.data(), 4), 0u);
    file->truncate(5);
    EXPECT_EQ(file->size(), 5u);
    EXPECT_NO_THROW(file->sync());
}

TEST_F(PosixFileSystemTest, FailuresAreFileErrorsWithOperationAndPath) {
    const std::string missing = root() + "/Paf/Data/INDIV2.DAT";
    // The reading calls fail because the file is absent. The ReadWrite open would create a file,
    // but it can't create the missing directory "nowhere", so it fails as well.
    const struct {
        const char* operation;
        std::function<void()> action;
    } cases[] = {
        {"open", [&] { fs.open(missing, OpenMode::ReadOnly); }},
        {"open", [&] { fs.readText(missing); }},
        {"delete", [&] { fs.remove(missing); }},
        {"open", [&] { fs.open(root() + "/nowhere/INDIV2.NEW", OpenMode::ReadWrite); }},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            // Reached when the action returned normally. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.operation;
        } catch (const FileError& error) {
            EXPECT_EQ(error.operation, c.operation);
            // "INDIV2" is the part that both file names in the table share, INDIV2.DAT and
            // INDIV2.NEW, so one check serves all four cases.
            EXPECT_NE(error.path.find("INDIV2"), std::string::npos) << error.path;
            EXPECT_FALSE(error.reason.empty());
        }
    }
    EXPECT_FALSE(dir.exists("Paf/Data/INDIV2.DAT")) << "a read-only open creates nothing";
}

TEST_F(PosixFileSystemTest, TextReadAndAppend) {
    EXPECT_EQ(fs.readText(root() + "/paf/data/name2.dat"), "names");
    // The first append creates the file with the name as written; the second, in lower case, has
    // to find that same file instead of starting another. The "\r\n" pairs are stored and read
    // back byte for byte, with no translation of line ends.
    fs.appendText(root() + "/PAF/DATA/ZORBIK.DCT", "Ann\r\n");
    fs.appendText(root() + "/paf/data/zorbik.dct", "Bob\r\n");
    EXPECT_EQ(dir.readText("Paf/Data/ZORBIK.DCT"), "Ann\r\nBob\r\n");
    EXPECT_EQ(fs.readText(root() + "/Paf/Data/ZORBIK.DCT"), "Ann\r\nBob\r\n");
}

TEST_F(PosixFileSystemTest, RenameOntoAFileInAnotherCaseReplacesIt) {
    dir.writeText("Paf/Data/name2.new", "fresh");
    // The target resolves to the existing NAME2.DAT, so the fresh content takes that entry's place
    // and its spelling. A target used as written would have left name2.dat lying beside the old
    // file.
    fs.rename(root() + "/PAF/DATA/NAME2.NEW", root() + "/paf/data/name2.dat");
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "fresh");
    // Here the target matches nothing in the directory, so its name is kept exactly as given.
    fs.rename(root() + "/PAF/DATA/NAME2.DAT", root() + "/PAF/DATA/NAME2.OLD");
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.OLD"), "fresh");
    // The complete listing is compared, which would also show a leftover name2.new, name2.dat or
    // NAME2.DAT that a check of single names could miss.
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(dir.path() / "Paf" / "Data"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"NAME2.OLD"}));
    fs.remove(root() + "/paf/data/name2.old");
    EXPECT_FALSE(dir.exists("Paf/Data/NAME2.OLD"));
    EXPECT_NO_THROW(fs.syncDirectory(root() + "/PAF/DATA/"));
}

TEST_F(PosixFileSystemTest, DirectoriesAreRecognised) {
    EXPECT_TRUE(fs.isDirectory(root() + "\\PAF\\data"));
    EXPECT_FALSE(fs.isDirectory(root() + "/Paf/Data/NAME2.DAT"));
    EXPECT_FALSE(fs.isDirectory(root() + "/Paf/Nope"));
    // A file, a missing entry and an empty path all answer false; none of them is treated as an
    // error.
    EXPECT_FALSE(fs.isDirectory(""));
}

// The text of the FileError an action throws, or "no error".
std::string errorOf(const std::function<void()>& action) {
    // Only FileError is turned into text. An exception of another type leaves this function and
    // fails the test that called it.
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(PosixFileSystemTest, OnlyRegularFilesOpenAndAFifoNeverHoldsTheCaller) {
    const std::string fifo = root() + "/Paf/Data/ZORBIK.DCT";
    // An ASSERT, because the cases below mean nothing without the FIFO; the same holds for the
    // other ASSERTs on setup in this file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
    const std::string folder = root() + "/Paf/Data/INDIV2.DAT";
    // The two directory cases expect different messages. The system lets a directory be opened for
    // reading, so the refusal comes from the look at what was opened; an open for writing is
    // turned down by the system itself with EISDIR.
    fsys::create_directory(folder);
    // The message carries the host spelling, even for the case that asks for "zorbik.dct" in lower
    // case.
    const std::string fifoRefused = "open failed on " + fifo + ": it is a FIFO, not a regular file";
    const struct {
        const char* what;
        std::function<void()> action;
        std::string expected;
    } cases[] = {
        // Opened for reading alone, a FIFO without a writer would block for ever.
        {"FIFO, read-only", [&] { fs.open(fifo, OpenMode::ReadOnly); }, fifoRefused},
        {"FIFO, read-write", [&] { fs.open(fifo, OpenMode::ReadWrite); }, fifoRefused},
        {"FIFO, whole text", [&] { fs.readText(root() + "/PAF/DATA/zorbik.dct"); }, fifoRefused},
        {"FIFO, appended to", [&] { fs.appendText(fifo, "Ann\r\n"); }, fifoRefused},
        {"directory, read-only", [&] { fs.open(folder, OpenMode::ReadOnly); },
         "open failed on " + folder + ": it is a directory, not a regular file"},
        {"directory, read-write", [&] { fs.open(folder, OpenMode::ReadWrite); },
         "open failed on " + folder + ": " + std::strerror(EISDIR)},
        {"device", [&] { fs.open("/dev/null", OpenMode::ReadWrite); },
         "open failed on /dev/null: it is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        // Each action runs in a child process, and the text from errorOf comes back as its output.
        // The check of "returned" comes first, since the output tells nothing about an open that
        // didn't come back.
        ChildRun end = runInChild([&] { return errorOf(c.action); });
        EXPECT_TRUE(end.returned) << c.what << ": " << end.describe();
        EXPECT_EQ(end.output, c.expected) << c.what;
    }
    EXPECT_TRUE(fsys::is_fifo(fifo)) << "the FIFO is left as it was";
    EXPECT_TRUE(fsys::is_directory(folder));
}

TEST_F(PosixFileSystemTest, KindTellsWhatAPathNames) {
    const std::string fifo = root() + "/Paf/Data/ZORBIK.PFX";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
    // Missing covers more than a plain absent entry: a file used as a directory, a component of
    // 300 characters where Linux allows 255, and an empty path all give it without throwing. FIFOs
    // and devices share the kind Other.
    const struct {
        std::string path;
        EntryKind kind;
    } cases[] = {
        {root() + "/paf/data/name2.dat", EntryKind::RegularFile},
        {root() + "\\PAF\\DATA\\", EntryKind::Directory},
        {root() + "/PAF/DATA/zorbik.pfx", EntryKind::Other},
        {"/dev/null", EntryKind::Other},
        {root() + "/Paf/Data/INDIV2.DAT", EntryKind::Missing},
        {root() + "/Paf/Nope/INDIV2.DAT", EntryKind::Missing},
        {root() + "/Paf/Data/NAME2.DAT/INDIV2.DAT", EntryKind::Missing},  // a file on the way
        {root() + "/" + std::string(300, 'N'), EntryKind::Missing},        // a name no entry can have
        {"", EntryKind::Missing},
    };
    for (const auto& c : cases) EXPECT_EQ(fs.kind(c.path), c.kind) << c.path;
}

// The kind, the link test and the host path of one path agree with what the disk holds, for
// links (followed for the kind, not for the link test) and for names in another letter case.
TEST_F(PosixFileSystemTest, KindLinkAndHostPathOfLinksAndLetterCases) {
    const fsys::path data = dir.path() / "Paf" / "Data";
    // A relative target is followed from the link's own directory, so this leads to
    // Paf/Data/NAME2.DAT. GONE.DAT in the next link is not created anywhere, which leaves that
    // link dangling.
    fsys::create_symlink("NAME2.DAT", data / "ToName");
    fsys::create_symlink("GONE.DAT", data / "Dangling");
    fsys::create_symlink(dir.path() / "both", data / "ToDir");
    // "on" is the directory as the disk spells it, "upper" the same directory as a caller might
    // type it; the table pairs the two to show which spelling comes back.
    const std::string on = data.string() + "/";
    const std::string upper = root() + "/PAF/DATA/";
    // hostPath corrects the spelling when the path leads to something, and otherwise hands the
    // path back unchanged, directories included: "/PAF/NOPE/INDIV2.DAT" stays so, where resolve
    // would give "/Paf/NOPE/INDIV2.DAT". A dangling link counts as Missing here too, although
    // isSymbolicLink still finds it.
    const struct {
        std::string path;
        EntryKind kind;
        bool link;
        std::string host;
    } cases[] = {
        {on + "NAME2.DAT", EntryKind::RegularFile, false, on + "NAME2.DAT"},
        {upper + "name2.dat", EntryKind::RegularFile, false, on + "NAME2.DAT"},
        {on + "ToName", EntryKind::RegularFile, true, on + "ToName"},
        {upper + "TONAME", EntryKind::RegularFile, true, on + "ToName"},
        {upper + "DANGLING", EntryKind::Missing, true, upper + "DANGLING"},
        {on + "ToDir", EntryKind::Directory, true, on + "ToDir"},
        {upper + "todir", EntryKind::Directory, true, on + "ToDir"},
        {upper + "INDIV2.DAT", EntryKind::Missing, false, upper + "INDIV2.DAT"},
        {root() + "/PAF/NOPE/INDIV2.DAT", EntryKind::Missing, false, root() + "/PAF/NOPE/INDIV2.DAT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fs.kind(c.path), c.kind) << c.path;
        EXPECT_EQ(fs.isSymbolicLink(c.path), c.link) << c.path;
        EXPECT_EQ(fs.hostPath(c.path), c.host) << c.path;
    }
    // A fresh file is never written through a link, dangling or not, found in any letter case.
    for (const auto& link : {std::pair{"TONAME", "ToName"}, std::pair{"dangling", "Dangling"}})
        EXPECT_EQ(errorOf([&] { fs.open(upper + link.first, OpenMode::FreshFile); }),
                  "open failed on " + on + link.second + ": " + kSymbolicLinkReason)
            << link.first;
    // Neither refused open got as far as the target: the file behind ToName keeps its text, and
    // the name behind Dangling was not created.
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "names");
    EXPECT_FALSE(fsys::exists(data / "GONE.DAT"));
}

// A rename between two directories takes each name's directory for itself, in any letter case.
TEST_F(PosixFileSystemTest, ARenameBetweenDirectoriesFindsEachOne) {
    // The directory part BOTH is found as "both", while NAME2.OLD is new there and kept as
    // written. The way back looks up "name2.old" in one directory and restores NAME2.DAT in the
    // other.
    fs.rename(root() + "/PAF/DATA/NAME2.DAT", root() + "/BOTH/NAME2.OLD");
    EXPECT_EQ(dir.readText("both/NAME2.OLD"), "names");
    fs.rename(root() + "/both/name2.old", root() + "/paf/data/NAME2.DAT");
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "names");
    EXPECT_FALSE(dir.exists("both/NAME2.OLD"));
    EXPECT_FALSE(fsys::exists(dir.path() / "BOTH"));
}

// While the data directory is locked, its one listing answers the look-ups of names in
// another letter case; every entry this file system makes, renames or deletes is seen at
// once all the same, and a listing is never kept once the lock is let go.
TEST_F(PosixFileSystemTest, ALockedDirectorySeesEveryChangeOfItsOwn) {
    const std::string data = root() + "/PAF/DATA/";
    // Held in a variable because the listing lives as long as the lock; the steps below all run
    // while it is held.
    auto lock = fs.lockDirectory(data);
    ASSERT_NE(lock, nullptr);
    // This look-up must come before the changes. It makes the file system take its listing while
    // ZORBIK.LOG is still absent, so a later answer from a stale listing would show up as Missing.
    EXPECT_EQ(fs.kind(data + "zorbik.log"), EntryKind::Missing);  // listed here
    // The order of the steps matters, since each works on what the earlier ones left: ZORBIK.LOG
    // is made, then becomes Changes.Lst, then is deleted. "renamed away" changes nothing itself;
    // it checks that the rename before it also took the old name out of the listing.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* lookedUp;
        EntryKind kind;
        const char* pattern;  // matched against the same listing
    } steps[] = {
        {"made fresh", [&] { fs.open(data + "ZORBIK.LOG", OpenMode::FreshFile)->close(); }, "zorbik.log",
         EntryKind::RegularFile, "ZORBIK.L*"},
        {"renamed", [&] { fs.rename(data + "ZORBIK.LOG", data + "Changes.Lst"); }, "CHANGES.LST", EntryKind::RegularFile,
         "changes.?st"},
        {"renamed away", [] {}, "Zorbik.Log", EntryKind::Missing, "ZORBIK.*"},
        {"deleted", [&] { fs.remove(data + "changes.lst"); }, "changes.LST", EntryKind::Missing, "CHANGES.*"},
        {"opened to be written", [&] { fs.open(data + "MARR2.DAT", OpenMode::ReadWrite)->close(); }, "marr2.dat",
         EntryKind::RegularFile, "MARR?.DAT"},
        {"appended to", [&] { fs.appendOwnFile(data + "NOT.TXT", "x", OwnFileSync::Synced); }, "not.txt", EntryKind::RegularFile,
         "*.TXT"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(fs.kind(data + step.lookedUp), step.kind) << step.what;
        // The pattern is expected to match exactly when the look-up found a file, so the two ways
        // of asking can't disagree about the same entry.
        EXPECT_EQ(fs.anyFileMatches(data + step.pattern), step.kind == EntryKind::RegularFile) << step.what;
    }
    lock.reset();
    // Written through TempDir, behind the back of fs, so no bookkeeping inside fs can know of it.
    // It has to follow the reset, because a listing held under the lock need not show a change
    // made from outside.
    dir.writeText("Paf/Data/OUTSIDE.TXT", "made by another program");
    EXPECT_EQ(fs.kind(data + "outside.txt"), EntryKind::RegularFile) << "no listing outlives the lock";
    EXPECT_TRUE(fs.anyFileMatches(data + "OUTSIDE.*")) << "no listing outlives the lock";
}

// A directory synced or locked again is found again as the disk spells it, even when it has
// been renamed to another letter case in between.
TEST_F(PosixFileSystemTest, ADirectorySyncedOrLockedAgainFollowsItsSpellingOnDisk) {
    const std::string data = root() + "\\PAF\\DATA\\";
    EXPECT_NO_THROW(fs.syncDirectory(data));
    // The lock returned here is a temporary that ends with this statement; if it lived on, the
    // lock taken again further down would be refused.
    EXPECT_NE(fs.lockDirectory(data), nullptr);
    // Renamed without going through fs, so a spelling remembered from the calls above would now
    // name a directory that isn't there.
    fsys::rename(dir.path() / "Paf" / "Data", dir.path() / "Paf" / "dATA");
    EXPECT_NO_THROW(fs.syncDirectory(data));
    auto lock = fs.lockDirectory(data);
    ASSERT_NE(lock, nullptr);
    // A second lock on a directory already locked gives null instead of throwing. Getting null for
    // this exact spelling shows that "lock" holds dATA itself.
    EXPECT_EQ(fs.lockDirectory(root() + "/Paf/dATA"), nullptr) << "the lock is on the renamed directory";
    fsys::remove_all(dir.path() / "Paf" / "dATA");
    // With the directory gone under every spelling, a sync has nothing to open and must report
    // that, even though it worked for the same path before.
    EXPECT_THROW(fs.syncDirectory(data), FileError);
}

// A link that leads round in a circle is there, but what it names cannot be looked at: an
// error even for root, and never taken for a missing file.
TEST_F(PosixFileSystemTest, ALoopOfLinksIsAFileErrorNotAbsence) {
    const std::string loop = root() + "/Paf/Data/ZORBIK.DCT";
    // The link names itself, so following it can't end and the system gives up with ELOOP.
    fsys::create_symlink("ZORBIK.DCT", loop);
    const std::string failed = "look up failed on " + loop + ": " + std::strerror(ELOOP);
    EXPECT_EQ(errorOf([&] { fs.kind(root() + "/PAF/DATA/zorbik.dct"); }), failed);
    EXPECT_EQ(errorOf([&] { fileExists(fs, loop); }), failed);
    // The pattern matches the link's entry, and the error comes when that entry is looked at. That
    // is why the message names the link and not the pattern.
    EXPECT_EQ(errorOf([&] { fileExists(fs, root() + "/Paf/Data/*.DCT"); }), failed);
    // The open reports the same cause under its own operation, "open" instead of "look up".
    EXPECT_EQ(errorOf([&] { fs.open(loop, OpenMode::ReadWrite); }),
              "open failed on " + loop + ": " + std::strerror(ELOOP));
}

// Root reads and searches any directory, so these permission cases need an ordinary user;
// the injected lookups in FaultFileSystemTest and in the whole-program tests cover root.
TEST_F(PosixFileSystemTest, ALookupOrListingThatFailsIsAFileErrorNotAbsence) {
    const fsys::path data = dir.path() / "Paf" / "Data";
    const std::string host = data.string();
    // Gives the permissions back on each way out of the test, the skip included. It is a local, so
    // it runs before the fixture's TempDir is destroyed, which has to get into the directory to
    // clear it.
    struct Reopen {
        fsys::path path;
        ~Reopen() { fsys::permissions(path, fsys::perms::owner_all); }
    } reopen{data};
    fsys::permissions(data, fsys::perms::owner_write | fsys::perms::owner_exec);  // entries reachable, not listed
    // A trial of whether the permissions bind this user at all. If the directory can still be
    // listed, the errors expected below would not occur.
    if (DIR* listing = ::opendir(host.c_str())) {
        ::closedir(listing);
        GTEST_SKIP() << "this user reads a directory without read permission (root?); not checkable here";
    }
    const std::string unlisted = "list failed on " + host + ": " + std::strerror(EACCES);
    // The name as given is tried first, and reaching a known name takes search permission alone.
    // Only when that finds nothing is the directory listed for another spelling, and listing takes
    // the read permission removed above.
    EXPECT_EQ(fs.kind(root() + "/Paf/Data/NAME2.DAT"), EntryKind::RegularFile) << "the exact name needs no listing";
    EXPECT_EQ(errorOf([&] { fs.kind(root() + "/Paf/Data/name2.dat"); }), unlisted) << "another case needs one";
    EXPECT_EQ(errorOf([&] { fs.anyFileMatches(root() + "/Paf/Data/*.DAT"); }), unlisted);
    EXPECT_EQ(errorOf([&] { fileExists(fs, root() + "/Paf/Data/ZORBIK.DCT"); }), unlisted)
        << "an absent file cannot be told from one that could not be looked for";

    fsys::permissions(data, fsys::perms::none);  // nothing inside can be reached
    const std::string name = host + "/NAME2.DAT";
    EXPECT_EQ(errorOf([&] { fs.kind(name); }), "look up failed on " + name + ": " + std::strerror(EACCES));
    // The message says "look up" and not "open": finding the host name comes before opening, and
    // that is where this fails.
    EXPECT_EQ(errorOf([&] { fs.open(name, OpenMode::ReadOnly); }),
              "look up failed on " + name + ": " + std::strerror(EACCES));
    // Looking at a directory takes search permission on its parent, and Paf is still open.
    EXPECT_TRUE(fs.isDirectory(host)) << "the directory itself is still seen";

    // A link whose target lies in a directory that cannot be searched: the link is found, and
    // what it names cannot be looked at.
    fsys::permissions(data, fsys::perms::owner_all);
    // Placed in Paf, which stays searchable, so the link itself can be found while its target
    // can't be reached. The error then names the link, the path the caller gave.
    const std::string link = root() + "/Paf/ZORBIK.PFX";
    fsys::create_symlink(name, link);
    fsys::permissions(data, fsys::perms::none);
    EXPECT_EQ(errorOf([&] { fs.kind(link); }), "look up failed on " + link + ": " + std::strerror(EACCES));
}

TEST_F(PosixFileSystemTest, AFailedRenameNamesBothFilesAndWhere) {
    const std::string data = root() + "/Paf/Data";
    const std::string missing = std::strerror(ENOENT);
    // Both names share a directory, so the message gives it once and shortens the names; the next
    // case has two directories and therefore writes both paths in full.
    EXPECT_EQ(errorOf([&] { fs.rename(data + "/NAME2.NEW", data + "/NAME2.DAT"); }),
              "rename of NAME2.NEW to NAME2.DAT failed in " + data + ": " + missing);
    EXPECT_EQ(errorOf([&] { fs.rename(data + "/NAME2.DAT", root() + "/nowhere/NAME2.OLD"); }),
              "rename of " + data + "/NAME2.DAT to " + root() + "/nowhere/NAME2.OLD failed: " + missing);
    // The same rename again, this time for the parts of the error. They keep the full paths that
    // the message shortens, so a caller can use them without taking the text apart. That it throws
    // was settled by the first check above.
    try {
        fs.rename(data + "/NAME2.NEW", data + "/NAME2.DAT");
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation, "rename");
        EXPECT_EQ(error.path, data + "/NAME2.NEW");
        EXPECT_EQ(error.target, data + "/NAME2.DAT");
        EXPECT_EQ(error.reason, missing);
    }
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "names");
}

TEST(FileErrorText, OneLineNamingTheOperationTheFilesAndTheReason) {
    // An empty target selects the form with one path. With two, the directories are compared:
    // equal ones are named once, "/" for the root and "." when the names have no directory, and a
    // backslash separates as well as a slash does.
    const struct {
        const char* operation;
        const char* path;
        const char* target;
        const char* expected;
    } cases[] = {
        {"open", "/d/NAME2.DAT", "", "open failed on /d/NAME2.DAT: reason"},
        {"rename", "/d/NAME2.NEW", "/d/NAME2.DAT", "rename of NAME2.NEW to NAME2.DAT failed in /d: reason"},
        {"rename", "C:\\PAF\\NAME2.NEW", "C:\\PAF\\NAME2.DAT",
         "rename of NAME2.NEW to NAME2.DAT failed in C:\\PAF: reason"},
        {"rename", "/NAME2.NEW", "/NAME2.DAT", "rename of NAME2.NEW to NAME2.DAT failed in /: reason"},
        {"rename", "NAME2.NEW", "NAME2.DAT", "rename of NAME2.NEW to NAME2.DAT failed in .: reason"},
        {"rename", "/d/NAME2.NEW", "/e/NAME2.DAT", "rename of /d/NAME2.NEW to /e/NAME2.DAT failed: reason"},
    };
    for (const auto& c : cases) {
        // The static function and the exception must give the same text, so both are held to one
        // expected value.
        EXPECT_EQ(FileError::describe(c.operation, c.path, "reason", c.target), c.expected);
        EXPECT_EQ(std::string(FileError(c.operation, c.path, "reason", c.target).what()), c.expected);
    }
}

TEST(WildcardMatch, CaseInsensitiveStarAndQuestionMark) {
    // The pattern has to cover the whole name: "a*c" fails on "abcd" because of the d left over. A
    // star may stand for nothing, as in "a*c" on "ac", while "?" takes exactly one character. "{"
    // and "[" differ by 0x20, just as "a" and "A" do, so folding by that bit alone would wrongly
    // match them.
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"NAME2.DAT", "name2.dat", true}, {"NAME2.DAT", "NAME2.DA", false}, {"NAME2.DA", "NAME2.DAT", false},
        {"*", "anything", true},          {"*.DAT", "indiv2.dat", true},    {"*.DAT", "indiv2.dot", false},
        {"N*2.*", "NAME2.OLD", true},     {"N*2.*", "NAME3.OLD", false},    {"?", "a", true},
        {"?", "ab", false},               {"a?c", "aBc", true},             {"a*c", "ac", true},
        {"a*c", "abcd", false},           {"*c*", "abcd", true},            {"**", "x", true},
        {"\x84*", "\x84x", true},         {"\x8E*", "\x84x", false},        // only A-Z fold
        {"[*", "[x", true},               {"{", "[", false},
    };
    for (const auto& c : cases) EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class FaultFileSystemTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return dir.file(name); }

    TempDir dir;
    PosixFileSystem real;
    // Built from real, so real must stay declared above it: members are initialised in the order
    // of their declaration.
    FaultFileSystem fs{real};
};

TEST_F(FaultFileSystemTest, TheKthOperationOfAKindFails) {
    // The rule counts calls of one kind: A is open number 1 and passes, B is number 2 and fails, C
    // is number 3 and passes again.
    fs.failAt(FileOp::Open, 2);
    EXPECT_NO_THROW(fs.open(file("A"), OpenMode::ReadWrite));
    try {
        fs.open(file("B"), OpenMode::ReadWrite);
        ADD_FAILURE() << "the second open did not fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation, "open");
        EXPECT_EQ(error.path, file("B"));
    }
    EXPECT_FALSE(dir.exists("B")) << "the failed open reached nothing";
    EXPECT_NO_THROW(fs.open(file("C"), OpenMode::ReadWrite)) << "only the second";
    // The failed open is counted too, which gives 3 and not 2.
    EXPECT_EQ(fs.count(FileOp::Open), 3);
}

TEST_F(FaultFileSystemTest, FromThenOnEveryLaterOperationFailsToo) {
    auto f = fs.open(file("A"), OpenMode::ReadWrite);
    // The third argument makes the rule hold from the second write onwards. Write 1 succeeds,
    // writes 2 and 3 and the truncation fail, so the count reaches 4 while the file still holds
    // just "1".
    fs.failAt(FileOp::Write, 2, true);
    EXPECT_NO_THROW(f->writeAt(0, "1", 1));
    EXPECT_THROW(f->writeAt(1, "2", 1), FileError);
    EXPECT_THROW(f->writeAt(2, "3", 1), FileError);
    EXPECT_THROW(f->truncate(0), FileError) << "truncating is a write";
    EXPECT_EQ(dir.readText("A"), "1");
    EXPECT_EQ(fs.count(FileOp::Write), 4);
    fs.failAt(FileOp::Write, 0);
    EXPECT_NO_THROW(f->writeAt(1, "2", 1)) << "0 turns the rule off";
}

TEST_F(FaultFileSystemTest, EachCallCountsAsItsKinds) {
    dir.writeText("T", "text");
    {
        auto f = fs.open(file("T"), OpenMode::ReadWrite);
        std::uint8_t byte = 0;
        f->readAt(0, &byte, 1);
        f->sync();
    }
    fs.readText(file("T"));
    fs.appendText(file("T"), "+");
    fs.rename(file("T"), file("U"));
    fs.syncDirectory(dir.dir());
    fs.remove(file("U"));
    // Opens are the explicit one, readText and appendText. Reads are readAt and readText, the
    // write is the append, and the syncs are one of the file and one of the directory. Text put
    // there through TempDir bypasses the wrapper and isn't counted.
    EXPECT_EQ(fs.count(FileOp::Open), 3);
    EXPECT_EQ(fs.count(FileOp::Read), 2);
    EXPECT_EQ(fs.count(FileOp::Write), 1);
    EXPECT_EQ(fs.count(FileOp::Sync), 2);
    EXPECT_EQ(fs.count(FileOp::Rename), 1);
    EXPECT_EQ(fs.count(FileOp::Delete), 1);
    EXPECT_FALSE(dir.exists("U"));
}

TEST_F(FaultFileSystemTest, FailedRenameAndDeleteLeaveTheFilesAlone) {
    dir.writeText("T", "text");
    fs.failAt(FileOp::Rename, 1);
    // Each kind keeps its own rule, so arming Delete leaves the Rename rule in force and both
    // calls below fail.
    fs.failAt(FileOp::Delete, 1);
    EXPECT_THROW(fs.rename(file("T"), file("U")), FileError);
    EXPECT_THROW(fs.remove(file("T")), FileError);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"T"}));
}

TEST_F(FaultFileSystemTest, LookupsCountAsLooksAndFailAsLookUps) {
    dir.writeText("ZORBIK.DCT", "x");
    EXPECT_EQ(fs.kind(file("ZORBIK.DCT")), EntryKind::RegularFile);
    EXPECT_TRUE(fs.isDirectory(dir.dir()));
    EXPECT_TRUE(fileExists(fs, file("ZORBIK.*")));
    // The three calls above count one look each, the wildcard search included.
    EXPECT_EQ(fs.count(FileOp::Look), 3);

    fs.setReason("Permission denied (injected)");
    // The count runs on from the start of the wrapper and isn't reset here: three looks are behind
    // it, so 4 means the very next one.
    fs.failAt(FileOp::Look, 4, true);
    const std::string failed = "look up failed on " + file("ZORBIK.DCT") + ": Permission denied (injected)";
    EXPECT_EQ(errorOf([&] { fileExists(fs, file("ZORBIK.DCT")); }), failed) << "never taken for absence";
    EXPECT_EQ(errorOf([&] { fs.kind(file("ZORBIK.DCT")); }), failed);
    EXPECT_EQ(errorOf([&] { directoryExists(fs, dir.dir()); }),
              "look up failed on " + dir.path().string() + ": Permission denied (injected)");
    // Three failures have been injected by now, and this names the latest.
    EXPECT_EQ(fs.injected(), "look up " + dir.path().string());
}

// The two doubles stacked, the fault over the crash: an injected failure never reaches the
// layer below, and a power cut below passes up through the fault layer, which counted it.
TEST(StackedDoubles, AFaultOverACrashStopsTheOperationAndAPowerCutComesUpThroughIt) {
    TempDir dir;
    dir.writeText("A.DAT", "kept");
    PosixFileSystem posix;
    CrashFileSystem crash(posix, dir.path().string());
    FaultFileSystem fault(crash);
    fault.failAt(FileOp::Rename, 1);

    EXPECT_THROW(fault.rename(dir.file("A.DAT"), dir.file("B.DAT")), FileError);
    // The crash layer would have counted an operation that reached it, so 0 shows that the fault
    // layer stopped the rename before passing it down.
    EXPECT_EQ(crash.total(), 0) << "the failed rename never reached the crash layer";
    EXPECT_EQ(dir.listing(), std::vector<std::string>{"A.DAT"});

    auto file = fault.open(dir.file("A.DAT"), OpenMode::ReadWrite);
    EXPECT_EQ(crash.total(), 1);
    // The open above was operation 1 in the crash layer, so 2 is the write that follows.
    crash.cutPowerAt(2);
    // The exception is a PowerCut and not a FileError, so it must come through the fault layer
    // with its type unchanged.
    EXPECT_THROW(file->writeAt(0, "lost", 4), PowerCut);
    EXPECT_EQ(fault.count(FileOp::Write), 1) << "the fault layer counted the write it passed on";
    EXPECT_TRUE(crash.powerCut());
    EXPECT_EQ(fault.separator(), '/') << "what neither double changes is forwarded";
    // Puts the directory back to what would have lasted through the cut, so the "lost" bytes must
    // not be in the file read next.
    crash.restoreDurable();
    EXPECT_EQ(dir.readText("A.DAT"), "kept");
}

}  // namespace
}  // namespace vc::test
