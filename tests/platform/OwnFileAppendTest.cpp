// Appending to a file of the program's own, synced or not: a free name gets a new file, a
// plain file of one link is appended to, and anything else in the name (links of both kinds,
// a directory, a FIFO) is refused before a byte is written, so that no file outside keeps
// other bytes. The fault-injecting and power-cutting doubles model the same call.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/PosixFileSystem.h"
#include "tests/support/CrashFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fsys = std::filesystem;

std::string readWhole(const fsys::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr OwnFileSync kBothSyncs[] = {OwnFileSync::Synced, OwnFileSync::Unsynced};

const char* syncName(OwnFileSync sync) { return sync == OwnFileSync::Synced ? "synced" : "unsynced"; }

TEST(OwnFileAppend, ANewFileIsCreatedAndAPlainOneIsAppendedTo) {
    for (OwnFileSync sync : kBothSyncs) {
        TempDir dir;
        PosixFileSystem fs;
        fs.appendOwnFile(dir.file("ZORBIK.LOG"), "first\n", sync);
        fs.appendOwnFile(dir.dir() + "zorbik.log", "second\n", sync);  // found whatever its letter case
        EXPECT_EQ(dir.readText("ZORBIK.LOG"), "first\nsecond\n") << syncName(sync);
        EXPECT_EQ(dir.listing(), std::vector<std::string>{"ZORBIK.LOG"}) << syncName(sync);
    }
}

// What stands in the name, how it is planted, and what the refusal says.
struct Hostile {
    const char* what;
    std::function<void(const fsys::path& name, const fsys::path& outside)> plant;
    std::string reason;
};

TEST(OwnFileAppend, AnythingButAPlainFileOfOneLinkIsRefusedAndNothingIsWritten) {
    const Hostile cases[] = {
        {"hard link", [](const fsys::path& name, const fsys::path& outside) { fsys::create_hard_link(outside, name); },
         kHardLinkReason},
        {"symbolic link to a file",
         [](const fsys::path& name, const fsys::path& outside) { fsys::create_symlink(outside, name); },
         kSymbolicLinkReason},
        {"symbolic link to nothing",
         [](const fsys::path& name, const fsys::path& outside) {
             fsys::create_symlink(outside.parent_path() / "nowhere", name);
         },
         kSymbolicLinkReason},
        {"symbolic link to a directory",
         [](const fsys::path& name, const fsys::path& outside) { fsys::create_symlink(outside.parent_path(), name); },
         kSymbolicLinkReason},
        {"directory", [](const fsys::path& name, const fsys::path&) { fsys::create_directory(name); },
         "it is a directory, not a regular file"},
        {"FIFO", [](const fsys::path& name, const fsys::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); },
         "it is a FIFO, not a regular file"},
    };
    for (OwnFileSync sync : kBothSyncs)
    for (const Hostile& c : cases) {
        SCOPED_TRACE(syncName(sync));
        TempDir dir, outside;
        const fsys::path precious = outside.path() / "precious.txt";
        std::ofstream(precious, std::ios::binary) << "the only copy";
        c.plant(dir.path() / "ZORBIK.LOG", precious);
        PosixFileSystem fs;
        try {
            fs.appendOwnFile(dir.file("ZORBIK.LOG"), "a line\n", sync);
            ADD_FAILURE() << c.what << ": appended";
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.operation, "open") << c.what;
            EXPECT_EQ(failure.path, dir.file("ZORBIK.LOG")) << c.what;
            EXPECT_EQ(failure.reason, c.reason) << c.what;
        }
        EXPECT_EQ(readWhole(precious), "the only copy") << c.what;
        EXPECT_EQ(outside.listing(), std::vector<std::string>{"precious.txt"}) << c.what << ": nothing created outside";
        EXPECT_EQ(dir.listing(), std::vector<std::string>{"ZORBIK.LOG"}) << c.what;
    }
}

// The names of a file, as the start of a run asks before it lets a file of its own be added to.
TEST(LinkCount, CountsTheNamesOfTheEntryItself) {
    TempDir dir, outside;
    dir.writeText("PLAIN", "x");
    outside.writeText("precious.txt", "x");
    fsys::create_hard_link(outside.path() / "precious.txt", dir.path() / "HARD");
    fsys::create_symlink(outside.path() / "precious.txt", dir.path() / "SOFT");
    PosixFileSystem fs;
    EXPECT_EQ(fs.linkCount(dir.file("MISSING")), 0u);
    EXPECT_EQ(fs.linkCount(dir.dir() + "plain"), 1u) << "found whatever its letter case";
    EXPECT_EQ(fs.linkCount(dir.file("HARD")), 2u);
    EXPECT_EQ(fs.linkCount(dir.file("SOFT")), 1u) << "the link itself, not what it leads to";
}

TEST(OwnFileAppend, TheFaultDoubleCountsItsStepsAndFailsBeforeWriting) {
    TempDir dir;
    PosixFileSystem posix;
    FaultFileSystem fault(posix);
    fault.appendOwnFile(dir.file("ZORBIK.LOG"), "one\n", OwnFileSync::Synced);
    EXPECT_EQ(fault.count(FileOp::Open), 1);
    EXPECT_EQ(fault.count(FileOp::Write), 1);
    EXPECT_EQ(fault.count(FileOp::Sync), 1);
    EXPECT_EQ(fault.count(FileOp::Close), 1);
    FaultFileSystem unsynced(posix);
    unsynced.appendOwnFile(dir.file("ZORBIK.LOG"), "two\n", OwnFileSync::Unsynced);
    EXPECT_EQ(unsynced.count(FileOp::Write), 1);
    EXPECT_EQ(unsynced.count(FileOp::Sync), 0) << "nothing to fail where nothing is synced";
    for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Close}) {
        FaultFileSystem failing(posix);
        failing.failAt(op, 1);
        EXPECT_THROW(failing.appendOwnFile(dir.file("ZORBIK.LOG"), "three\n", OwnFileSync::Synced), FileError)
            << fileOpName(op);
    }
    EXPECT_EQ(dir.readText("ZORBIK.LOG"), "one\ntwo\n") << "an injected failure writes nothing";
}

// A power cut at each step of the call: the file comes back whole, as before the call or
// with the text added; a new file is there only once its entry was made durable, the last step.
TEST(OwnFileAppend, APowerCutAtAnyStepLeavesTheOldOrTheNewContents) {
    for (bool existing : {false, true}) {
        for (int k = 1;; ++k) {
            TempDir dir;
            if (existing) dir.writeText("ZORBIK.LOG", "old\n");
            PosixFileSystem posix;
            CrashFileSystem crash(posix, dir.path().string());
            crash.cutPowerAt(k);
            bool finished = true;
            try {
                crash.appendOwnFile(dir.file("ZORBIK.LOG"), "new\n", OwnFileSync::Synced);
            } catch (const PowerCut&) {
                finished = false;
            }
            crash.restoreDurable();
            const std::string before = existing ? "old\n" : "";
            const std::string after = before + "new\n";
            const std::string now = dir.exists("ZORBIK.LOG") ? dir.readText("ZORBIK.LOG") : "";
            if (finished) {
                EXPECT_EQ(now, after) << "existing " << existing;
                EXPECT_EQ(k, existing ? 4 : 5) << "every step was counted";
                break;
            }
            EXPECT_TRUE(now == before || now == after) << "cut at " << k << ": " << now;
            if (!existing) {
                EXPECT_FALSE(dir.exists("ZORBIK.LOG")) << "cut at " << k << ": its entry was not yet durable";
            }
        }
    }
}

// Unsynced, a power cut at any step, or just after the call, leaves what the file held
// durably before it: a new file is not there at all.
TEST(OwnFileAppend, UnsyncedAPowerCutLeavesTheOldContents) {
    for (bool existing : {false, true}) {
        for (int k = 1; k <= 4; ++k) {
            TempDir dir;
            if (existing) dir.writeText("ZORBIK.LOG", "old\n");
            PosixFileSystem posix;
            CrashFileSystem crash(posix, dir.path().string());
            crash.cutPowerAt(k);
            try {
                crash.appendOwnFile(dir.file("ZORBIK.LOG"), "new\n", OwnFileSync::Unsynced);
                crash.step();  // the power goes after the call
                crash.step();
            } catch (const PowerCut&) {
            }
            ASSERT_TRUE(crash.powerCut()) << "cut at " << k;
            crash.restoreDurable();
            EXPECT_EQ(dir.exists("ZORBIK.LOG"), existing) << "cut at " << k;
            if (existing) {
                EXPECT_EQ(dir.readText("ZORBIK.LOG"), "old\n") << "cut at " << k;
            }
        }
    }
}

}  // namespace
}  // namespace vc::test
