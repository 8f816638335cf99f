// CHANGES.LST let go: the pending changes synced before the checked close (a list never
// written to has none to sync), a sync or close that fails reported, and the checked close
// of a file about to be deleted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ChangeList.h"
#include "tests/support/RunRig.h"

namespace vc::test {
namespace {

class ChangeListCloseTest : public testing::Test, public RunRig {
protected:
    // CHANGES.LST open with one change in it, and the counts of the operations so far.
    void openWithOneChange() {
        state.changes.open(state.run.fs, state.run.dataDirectory);
        state.changes.append(2, 1);
        syncsBefore = fs.count(FileOp::Sync);
        closesBefore = fs.count(FileOp::Close);
    }

    int syncsBefore = 0;
    int closesBefore = 0;
};

TEST_F(ChangeListCloseTest, TheChangesAreSyncedThenClosed) {
    openWithOneChange();
    state.changes.close();
    EXPECT_EQ(fs.count(FileOp::Sync), syncsBefore + 1);
    EXPECT_EQ(fs.count(FileOp::Close), closesBefore + 1);
    EXPECT_FALSE(state.changes.isOpen());
    EXPECT_EQ(dir.read("CHANGES.LST"), (std::vector<std::uint8_t>{2, 0, 1, 0}));
    state.changes.close();
    EXPECT_EQ(fs.count(FileOp::Close), closesBefore + 1) << "a second close has nothing to close";
}

TEST_F(ChangeListCloseTest, OnlyAListWrittenToIsSynced) {
    struct Case {
        const char* what;
        std::function<void(ChangeList&)> use;
        int syncs;
    };
    const Case cases[] = {
        {"no change", [](ChangeList&) {}, 0},
        {"one change", [](ChangeList& changes) { changes.append(2, 1); }, 1},
        {"a record rewritten in place", [](ChangeList& changes) { changes.write(1, 0, 0); }, 1},
    };
    for (const Case& c : cases) {
        state.changes.open(state.run.fs, state.run.dataDirectory);
        c.use(state.changes);
        const int before = fs.count(FileOp::Sync);
        const int closes = fs.count(FileOp::Close);
        state.changes.close();
        EXPECT_EQ(fs.count(FileOp::Sync), before + c.syncs) << c.what;
        EXPECT_EQ(fs.count(FileOp::Close), closes + 1) << c.what << ": the close is checked all the same";
    }
    // A list opened again is made new and empty: its earlier writes do not make it synced.
    state.changes.open(state.run.fs, state.run.dataDirectory);
    const int before = fs.count(FileOp::Sync);
    state.changes.close();
    EXPECT_EQ(fs.count(FileOp::Sync), before);
}

TEST_F(ChangeListCloseTest, AFailedSyncOrCloseIsAFileErrorNamingTheFile) {
    for (FileOp op : {FileOp::Sync, FileOp::Close}) {
        openWithOneChange();
        fs.failAt(op, fs.count(op) + 1);
        try {
            state.changes.close();
            ADD_FAILURE() << fileOpName(op) << " failed unnoticed";
        } catch (const FileError& error) {
            EXPECT_EQ(error.operation, fileOpName(op));
            EXPECT_EQ(error.path, dir.file("CHANGES.LST"));
        }
        EXPECT_FALSE(state.changes.isOpen()) << "the file is let go all the same";
        fs.failAt(op, 0);
    }
}

TEST_F(ChangeListCloseTest, AFileAboutToBeDeletedIsClosedCheckedFirst) {
    openWithOneChange();
    state.changes.remove(state.run.fs, state.run.dataDirectory);
    EXPECT_EQ(fs.count(FileOp::Close), closesBefore + 1);
    EXPECT_FALSE(dir.exists("CHANGES.LST"));

    openWithOneChange();
    fs.failAt(FileOp::Close, closesBefore + 1);
    EXPECT_THROW(state.changes.remove(state.run.fs, state.run.dataDirectory), FileError);
}

}  // namespace
}  // namespace vc::test
