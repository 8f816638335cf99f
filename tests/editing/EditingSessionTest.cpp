// A whole editing session on a table built in place: alphabetising, the browser with the
// change dialog, the review, and the closing pass of the change list.
#include <gtest/gtest.h>

#include "core/ChangeList.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "platform/KeyCodes.h"
#include "run/AlphabetizeNames.h"
#include "tests/editing/ListScreenRig.h"

namespace vc::test {
namespace {

using EditingSessionTest = ListScreenTest;

std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

void runSession(RunState& state) {
    alphabetizeNames(state.progress, state.database);
    state.changes.open(state.run.fs, state.run.dataDirectory);
    runNameBrowser(state.run, state.counts, state.names, state.changes);
    if (state.changes.count() > 0) {
        runChangeReview(state.run, state.names, state.changes);
        state.changes.convertToOldNumbers(state.names);
    }
}

TEST_F(EditingSessionTest, ReplaceDeleteReviewAndWithdraw) {
    // NAME2.DAT order: SMYTHE, BROWN, Name, SMITH, JONES; in table order BROWN is 1,
    // JONES 2, Name 3, SMITH 4, SMYTHE 5.
    makeTable({{"SMYTHE", 1}, {"BROWN", 2}, {"Name", 0}, {"SMITH", 5}, {"JONES", 3}});
    console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Enter}).text("Smith").key(keys::Enter);
    console.check([&] {
        EXPECT_EQ(console.textAt(5, 1, 19), "SMYTHE           -1");
        EXPECT_EQ(console.textAt(4, 1, 19), "SMITH             5");
        EXPECT_EQ(cellHighlight(), "5,1");
        EXPECT_EQ(state.changes.count(), 1);
    });
    console.keys({keys::Up, keys::Up, keys::Up, keys::Up, keys::CtrlF10}).check([&] {
        EXPECT_EQ(console.textAt(1, 1, 19), "BROWN            -2");
        EXPECT_EQ(cellHighlight(), "1,1");
        EXPECT_EQ(state.changes.count(), 2);
    });
    console.key(keys::Esc).check([&] {
        EXPECT_EQ(console.rowText(1), padded("SMYTHE           replaced by SMITH           "));
        EXPECT_EQ(console.rowText(2), padded("BROWN            to be deleted"));
        EXPECT_EQ(rowHighlight(), "1");
    });
    console.key(keys::CtrlF10).check([&] {
        EXPECT_EQ(console.rowText(1), padded("This change deleted"));
        EXPECT_EQ(console.rowText(2), padded("BROWN            to be deleted"));
        EXPECT_EQ(rowHighlight(), "1");
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(runSession), -1);
    EXPECT_TRUE(console.scriptDone());

    EXPECT_EQ(entry(5).useCount, 1) << "the withdrawn replacement gives SMYTHE its count back";
    EXPECT_EQ(entry(1).useCount, -2);
    EXPECT_EQ(entry(4).useCount, 5);
    // The closing pass: BROWN is record 2 of NAME2.DAT; the withdrawn change stays zero.
    EXPECT_EQ(dir.read("CHANGES.LST"), (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 0, 0, 0}));
}

}  // namespace
}  // namespace vc::test
