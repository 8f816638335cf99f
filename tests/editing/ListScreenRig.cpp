// The browser and review fixture: table set-up and the screen readers.
#include "tests/editing/ListScreenRig.h"


#include "app/Driver.h"
#include "app/ProgramEnd.h"
#include "core/ChangeList.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "tests/support/NameTableBuilder.h"

namespace vc::test {

// Sets up the state that the list screens work on, runs one of them against the scripted console,
// and turns the resulting screen into short strings that tests can compare. Table and changes have
// to be in place before the run, and the readers are meant for checks queued in the script or made
// after it. The readers recognise entries by their numbered names, so page ranges can be read only
// from tables built with such names. When a screen is inconsistent they return a description of
// the problem instead of a position, which then appears in the failed comparison.
ListScreenRig::ListScreenRig() { screen.color(7, 0); }

// Rows keep the order given, and the first one becomes entry 1. If the build fails, the ASSERT
// returns from here only, before the name count is set, and the calling test goes on.
void ListScreenRig::makeTable(const std::vector<std::pair<std::string, std::int32_t>>& names) {
    std::vector<TableRow> rows;
    for (const auto& [name, count] : names) rows.push_back(TableRow{name, count});
    ASSERT_GT(buildNameTable(state.names, rows), 0);
    state.counts.nameCount = static_cast<std::int32_t>(names.size());
}

// Padding to four digits gives 43 the name P0043, so alphabetical and numeric order agree up to
// 9999.
std::string ListScreenRig::numberedName(int index) {
    std::string digits = std::to_string(index);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return "P" + digits;
}

void ListScreenRig::makeNumberedTable(int n) {
    std::vector<std::pair<std::string, std::int32_t>> names;
    for (int i = 1; i <= n; ++i) names.emplace_back(numberedName(i), i);
    makeTable(names);
}

NameEntry ListScreenRig::entry(std::int32_t index) {
    // Both bounds are inclusive: names run from 1 to the count, and entry 0 may be read as well.
    EXPECT_GE(index, 0);
    EXPECT_LE(index, state.names.count());
    return state.names.entry(index);
}

void ListScreenRig::setCount(std::int32_t index, std::int32_t count) {
    NameEntry e = entry(index);
    e.useCount = count;
    storeEntry(state.names, index, e);
}

void ListScreenRig::browse(RunState& s) {
    if (runNameBrowser(s.run, s.counts, s.names, s.changes) == ListEnd::Abandon) abandonRun(s);
}

// Abandoning is handed to abandonRun here, so that a test sees it as an exit code from the run and
// not as a normal return.
void ListScreenRig::review(RunState& s) {
    if (runChangeReview(s.run, s.names, s.changes) == ListEnd::Abandon) abandonRun(s);
}

// Gives -1 when the phase returns normally and the exit code when the program ends inside it. An
// exhausted script also gives -1, but with a failure recorded.
int ListScreenRig::run(void (*phase)(RunState&)) {
    try {
        phase(state);
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const ScriptExhausted&) {
        ADD_FAILURE() << "the screen waited for a key after the script ended\n" << console.dump();
    }
    return -1;
}

namespace {

// Reads P0121 as 121 and gives 0 for text that isn't P and four digits. The digits are checked
// first, so stoi can't throw.
int numberIn(const std::string& text) {
    if (text.size() < 5 || text[0] != 'P') return 0;
    for (int i = 1; i <= 4; ++i)
        if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9') return 0;
    return std::stoi(text.substr(1, 4));
}

constexpr int kColumnStarts[] = {1, 21, 41, 61};

}  // namespace

int ListScreenRig::cellIndex(int row, int column) const { return numberIn(console.textAt(row, column, 16)); }

std::string ListScreenRig::pageShown() const {
    const int first = cellIndex(1, 1);
    if (first == 0) return "no name in the first cell";
    int shownCount = 0;
    for (int k = 0; k < 80; ++k) {
        // Names run down a column before going on to the next: k = 45 is row 6, column 41.
        int row = 1 + k % 20;
        int column = 1 + 20 * (k / 20);
        // The run counts only while unbroken; after the first gap, each later cell must be blank.
        // The 20th column of a cell separates it from the next and must be blank too.
        if (shownCount == k && cellIndex(row, column) == first + k && console.textAt(row, column + 19, 1) == " ") {
            ++shownCount;
        } else if (k < shownCount || console.textAt(row, column, 20) != std::string(20, ' ')) {
            return "cell " + std::to_string(k) + " holds '" + console.textAt(row, column, 20) + "'";
        }
    }
    return std::to_string(first) + "-" + std::to_string(first + shownCount - 1);
}

bool ListScreenRig::isColour(int row, int column, int fg, int bg) const {
    const Cell& cell = console.at(row, column);
    return cell.fg == fg && cell.bg == bg;
}

std::string ListScreenRig::cellHighlight() const {
    std::string found;
    int highlightedCells = 0;
    for (int row = 1; row <= 20; ++row)
        for (int column = 1; column <= 80; ++column)
            if (isColour(row, column, 14, 4)) ++highlightedCells;
    for (int row = 1; row <= 20; ++row)
        for (int start : kColumnStarts) {
            if (!isColour(row, start, 14, 4)) continue;
            for (int c = start; c < start + 19; ++c)
                if (!isColour(row, c, 14, 4)) return "part of the cell at " + std::to_string(row) + "," + std::to_string(start);
            if (!found.empty()) return "two highlights";
            found = std::to_string(row) + "," + std::to_string(start);
        }
    if (found.empty()) return "no highlight";
    // A highlight is 19 columns wide, without the separating column. The total catches coloured
    // cells that the loop over column starts doesn't visit.
    if (highlightedCells != 19) return "stray highlighted cells";
    return found;
}

int ListScreenRig::rowRecord(int row) const {
    int old = numberIn(console.textAt(row, 1, 16));
    // Undoes the numbering of recordChanges: old name P0121 belongs to change 21. A withdrawn row
    // has no such name and gives 0.
    return old > 100 ? old - 100 : 0;
}

std::string ListScreenRig::changesShown() const {
    const int first = rowRecord(1);
    if (first == 0) return "no change on the first row";
    int shownCount = 0;
    for (int row = 1; row <= 20; ++row) {
        if (shownCount == row - 1 && rowRecord(row) == first + row - 1) {
            ++shownCount;
        } else if (console.rowText(row) != std::string(80, ' ')) {
            return "row " + std::to_string(row) + " holds '" + console.rowText(row) + "'";
        }
    }
    return std::to_string(first) + "-" + std::to_string(first + shownCount - 1);
}

std::string ListScreenRig::rowHighlight() const {
    std::string found;
    for (int row = 1; row <= 20; ++row) {
        int run = 0;
        while (run < 80 && isColour(row, run + 1, 14, 4)) ++run;
        for (int c = run + 1; c <= 80; ++c)
            if (isColour(row, c, 14, 4)) return "stray highlight on row " + std::to_string(row);
        if (run == 0) continue;
        std::string text = console.rowText(row);
        // The highlight may run past the text, as over a name's trailing blanks, but may not stop
        // short of it. On a blank row npos + 1 wraps to 0, so the test passes.
        if (text.find_last_not_of(' ') + 1 > static_cast<std::size_t>(run))
            return "row " + std::to_string(row) + " only partly highlighted";
        if (!found.empty()) return "two highlights";
        found = std::to_string(row);
    }
    return found.empty() ? "no highlight" : found;
}

void ListScreenRig::recordChanges(int changes) {
    makeNumberedTable(160);
    state.changes.open(state.run.fs, state.run.dataDirectory);
    for (int r = 1; r <= changes; ++r) {
        // Change 21 replaces P0121 with P0151.
        state.changes.append(100 + r, 130 + r);
        // The negative count marks the name as changed and gives a withdrawal a sign to turn, such
        // as -121 to 121.
        setCount(100 + r, -(100 + r));
    }
}

}  // namespace vc::test
