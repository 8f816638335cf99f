// The alphabetising phase on a virtual screen: the sorted table and the search description
// it leaves, and a failed sort that ends the run with its message after a key.
#include <gtest/gtest.h>

#include "app/ProgramEnd.h"
#include "app/RunState.h"
#include "platform/PosixFileSystem.h"
#include "run/AlphabetizeNames.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/RunRig.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

class Alphabetize : public testing::Test, public RunRig {
protected:
    void loadTable(const std::vector<std::string>& names) {
        buildNameTable(state.names, names);
        state.counts.nameCount = static_cast<std::int32_t>(names.size());
    }

    // Runs the phase, expecting it to end the program; returns the exit code.
    int runToEnd() {
        try {
            runOnScreen(state.progress, [&] { alphabetizeNames(state.progress, state.database); });
        } catch (const ProgramEnd& end) {
            return end.exitCode;
        }
        ADD_FAILURE() << "the phase returned";
        return -1;
    }

    void expectFailureScreen(const std::string& line) {
        EXPECT_EQ(trimTrailingBlanks(console.rowText(1)), line);
        EXPECT_EQ(trimTrailingBlanks(console.rowText(2)), "");
        EXPECT_EQ(trimTrailingBlanks(console.rowText(3)), "Hit any key to continue.");
        for (int row = 4; row <= 25; ++row) EXPECT_EQ(trimTrailingBlanks(console.rowText(row)), "") << row;
        EXPECT_EQ(console.at(1, 1).fg, 7);
        EXPECT_EQ(console.at(1, 1).bg, 0);
        EXPECT_EQ(console.at(25, 80).bg, 0) << "the whole screen cleared on black";
    }
};

TEST_F(Alphabetize, SortsTheNamesAndLeavesTheSearchDescription) {
    loadTable({"Brown", "BROWN", "Adams", "Clark", "Evans"});
    // Leftovers of earlier searches, keyed on numbers, that the phase must replace.
    ASSERT_EQ(state.names.sortByOldNumber(), 0);
    ASSERT_EQ(state.names.findNewNumber(0, 2), 1);

    alphabetizeNames(state.progress, state.database);

    EXPECT_EQ(namesOf(state.names, 5), (std::vector<std::string>{"Adams", "BROWN", "Brown", "Clark", "Evans"}));
    // The search left behind is the name search over 1 to 5, A-Z folded, ascending.
    EXPECT_EQ(state.names.findName("ADAMS"), 1) << "from the first entry";
    EXPECT_EQ(state.names.findName("brown"), 2) << "the lowest of equal names, letters folded";
    EXPECT_EQ(state.names.findName("Evans"), 5) << "up to the last entry";
    EXPECT_EQ(state.names.findName("Evans           xyz"), 5) << "the 16-character name field is the key";
    EXPECT_EQ(state.names.findName("Brow"), -2);
    EXPECT_TRUE(console.contains("Alphabetizing the names"));
    EXPECT_EQ(console.at(3, 31).fg, 14) << "the backdrop is painted";
}

TEST_F(Alphabetize, OneNameNeedsNoSorting) {
    loadTable({"Smith"});
    alphabetizeNames(state.progress, state.database);
    EXPECT_EQ(state.names.findName("smith"), 1) << "the name search covers the one entry";
    EXPECT_EQ(namesOf(state.names, 1), std::vector<std::string>{"Smith"});
}

TEST_F(Alphabetize, AnEmptyTableEndsWithTheBoundsErrorAfterAKey) {
    loadTable({});
    bool shownBeforeTheKey = false;
    console.check([&] {
        shownBeforeTheKey = true;
        expectFailureScreen("Array bounds error.");
    });
    console.key('x');
    EXPECT_EQ(runToEnd(), 1);
    EXPECT_TRUE(shownBeforeTheKey);
    EXPECT_TRUE(console.scriptDone()) << "exactly one key is read";
    expectFailureScreen("Array bounds error.");
    EXPECT_EQ(screen.fg(), 7);
    EXPECT_EQ(screen.bg(), 0);
}

TEST_F(Alphabetize, ARefusedSortShowsItsOwnLine) {
    loadTable({"b", "a"});
    state.names.release();  // no longer a live handle
    console.key(0x3B00);
    EXPECT_EQ(runToEnd(), 1);
    expectFailureScreen("Array unsuitable for sorting.");
}

}  // namespace
}  // namespace vc::test
