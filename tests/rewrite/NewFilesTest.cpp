// The .NEW files held open after writing and synced together: each synced and closed in
// the order handed over, and the first failure stopping the rest.
#include <gtest/gtest.h>

#include "platform/PosixFileSystem.h"
#include "rewrite/NewFiles.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// Writes three small files through a file system that counts operations and can make a chosen one
// fail, hands them open to NewFiles, and checks what syncAll does with them. Handing over passes
// ownership, so from then on the tests reach the files only through NewFiles. The member order
// matters: files is destroyed first, while the file systems and the directory still exist.
struct NewFilesRig {
    TempDir dir;
    PosixFileSystem posix;
    FaultFileSystem fs{posix};
    NewFiles files;

    // INDIV2.NEW, MARR2.NEW and NAME2.NEW, each written and handed over open.
    void writeThree() {
        for (const char* name : {"INDIV2.NEW", "MARR2.NEW", "NAME2.NEW"}) {
            auto file = fs.open(dir.file(name), OpenMode::FreshFile);
            const std::string text = std::string(name) + " written";
            file->writeAt(0, text.data(), text.size());
            files.hold(std::move(file));
        }
    }
};

TEST(NewFiles, NothingIsSyncedUntilSyncAllThenEachOnceAndTheBytesStay) {
    NewFilesRig rig;
    rig.writeThree();
    EXPECT_FALSE(rig.files.empty());
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 0);
    EXPECT_EQ(rig.fs.count(FileOp::Close), 0) << "held open";
    rig.files.syncAll();
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 3);
    EXPECT_EQ(rig.fs.count(FileOp::Close), 3);
    EXPECT_TRUE(rig.files.empty());
    EXPECT_EQ(rig.dir.readText("MARR2.NEW"), "MARR2.NEW written");
    // The list is empty by now, so a second call has nothing to do and the count stays at 3.
    rig.files.syncAll();
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 3) << "a file is synced once";
}

TEST(NewFiles, TheFirstFailureIsReportedOnItsFileAndTheLaterFilesAreNotSynced) {
    struct Case {
        FileOp op;
        int k;
        const char* file;
        int syncs;  // attempted, the failing one included
    };
    // Writing neither syncs nor closes, so k counts from the first file syncAll handles. A failing
    // second close still shows two syncs, since MARR2.NEW was synced just before it and NAME2.NEW
    // was not reached.
    for (const Case& c : {Case{FileOp::Sync, 1, "INDIV2.NEW", 1}, Case{FileOp::Sync, 2, "MARR2.NEW", 2},
                          Case{FileOp::Sync, 3, "NAME2.NEW", 3}, Case{FileOp::Close, 1, "INDIV2.NEW", 1},
                          Case{FileOp::Close, 2, "MARR2.NEW", 2}}) {
        NewFilesRig rig;
        rig.writeThree();
        rig.fs.failAt(c.op, c.k);
        try {
            rig.files.syncAll();
            ADD_FAILURE() << fileOpName(c.op) << " " << c.k << " must fail";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path, rig.dir.file(c.file)) << fileOpName(c.op) << " " << c.k;
        }
        EXPECT_EQ(rig.fs.count(FileOp::Sync), c.syncs) << "each synced and closed before the next";
        EXPECT_TRUE(rig.files.empty()) << "the files not reached are let go";
    }
}

}  // namespace
}  // namespace vc::test
