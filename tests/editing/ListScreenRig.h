// The rig of the browser and review tests: a run state built directly, with a name table,
// CHANGES.LST in a temporary data directory and a virtual console, and readers of the screen
// that tell which names or changes a page shows and where the highlight is.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RunRig.h"

namespace vc::test {

// One screen's world; a table of cases builds a fresh one per case.
struct ListScreenRig : RunRig {
    ListScreenRig();

    // Entries 1 to N with these names and counts; oldNumber is the index.
    void makeTable(const std::vector<std::pair<std::string, std::int32_t>>& names);
    // N entries named P0001, P0002, ... with their index as count.
    void makeNumberedTable(int n);
    static std::string numberedName(int index);
    NameEntry entry(std::int32_t index);
    void setCount(std::int32_t index, std::int32_t count);
    // A numbered table of 160 names where change r replaces name 100 + r by name 130 + r and
    // marks the old name.
    void recordChanges(int changes);

    // Runs a phase to its end; the exit code when it ended the program, -1 when it returned.
    int run(void (*phase)(RunState&));
    // The two screens as phases of the run state.
    static void browse(RunState& state);
    static void review(RunState& state);

    // Browser screen: the table index of the numbered name in the cell at (row, column), 0
    // when the cell holds no numbered name.
    int cellIndex(int row, int column) const;
    // "first-last" of the names shown when the page is laid out column by column without a
    // gap, else a text that names the first cell out of place.
    std::string pageShown() const;
    // "row,column" of the one highlighted cell (all 19 characters in 14 on 4 and nothing
    // else of the grid), else a text saying what was found.
    std::string cellHighlight() const;

    // Review screen: the change record whose old name is the numbered name at the start of
    // the row (old = record + 100 in the review tables), 0 otherwise.
    int rowRecord(int row) const;
    std::string changesShown() const;
    // "row" of the one highlighted row (from column 1 over all its text in 14 on 4, nothing
    // else of rows 1-20 highlighted).
    std::string rowHighlight() const;

    bool isColour(int row, int column, int fg, int bg) const;

};

class ListScreenTest : public ::testing::Test, public ListScreenRig {};

}  // namespace vc::test
