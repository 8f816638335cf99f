// The name browser: pages of 80 names drawn column by column, a highlight moved by the
// arrow keys, the page keys, the change dialog on Enter or Ctrl-F10, Esc and Alt-F5; typed
// characters find the first name that begins with them, F3 shows the similar names, F4 who
// uses the highlighted name.
#include "editing/NameBrowser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/ChangeDialog.h"
#include "editing/FindBox.h"
#include "editing/ListScreen.h"
#include "editing/NameCell.h"
#include "editing/SimilarNames.h"
#include "editing/TypeAhead.h"
#include "editing/UsesScreen.h"
#include "platform/Cp437.h"

namespace vc {

namespace {

// Shows the name table in pages of four columns and lets the user move over it, search it and open
// the dialog or screens that work on the highlighted name. Each key goes to the type-ahead first;
// what it does not keep becomes an action through the key table, done by the shared loop or by
// act(). Movement changes highlight_ and repaints two cells, while a page change or a return from
// another screen goes through drawPage, which also sets pageStart_ and lastShown_. A caller that
// wants the highlight kept over a redraw calls keepHighlight() first.
constexpr int kPageRows = 20;
// Equal to kPageRows, and it has to stay so: arrowRight and arrowLeft add this step to the index
// as well as to the screen column.
constexpr int kColumnStep = 20;
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 61;
constexpr std::int32_t kPageSize = 80;

// A place on the page and the table index of the name shown there.
struct CellPlace {
    int row = 1;
    int column = kFirstColumn;
    // On the page shown, index is pageStart_ + (column - 1) + (row - 1), so a move has to change
    // the three together.
    std::int32_t index = 1;
};

std::string helpLineArrows() {
    std::string text = "Use <PageUp>, <PageDown> to view names, ";
    text += {cp437::kUpArrow, ' ', cp437::kDownArrow, ' ', cp437::kRightArrow, ' ', cp437::kLeftArrow};
    text += " to high light names,";
    return text;
}

class NameBrowser : public ListScreen<CellPlace> {
public:
    NameBrowser(RunContext& run, const RecordCounts& counts, NameTable& names, ChangeList& changes)
        : ListScreen(run, names, changes), n_(counts.nameCount) {}

private:
    std::int32_t itemCount() const override { return n_; }
    std::int32_t pageSize() const override { return kPageSize; }

    // The type-ahead sees every key first.
    bool takeKey(int key) override {
        switch (searchKeyOf(search_.active(), key)) {
            case SearchKey::Type: typeCharacter(static_cast<char>(key)); return true;
            case SearchKey::Shorten: shortenSearch(); return true;
            case SearchKey::End: endSearch(); return true;
            // The key closes the search and still reaches the key table, because false lets the
            // loop go on with it.
            case SearchKey::EndAndAct: endSearch(); return false;
            case SearchKey::NotForSearch: return false;
        }
        return false;
    }

    const ListKeys& keyTable() const override { return nameBrowserKeys(); }

    void act(ListAction action) override {
        switch (action) {
            case ListAction::Change: openDialog(keys::Enter); break;
            case ListAction::Delete: openDialog(keys::CtrlF10); break;
            case ListAction::SimilarNames: openSimilarNames(); break;
            case ListAction::WhoUses: openUses(); break;
            case ListAction::Up: arrowUp(); break;
            case ListAction::Down: arrowDown(); break;
            case ListAction::Right: arrowRight(); break;
            case ListAction::Left: arrowLeft(); break;
            default: break;
        }
    }

    std::optional<CellPlace> placeAt(int row, int column) const override {
        if (row < 1 || row > kPageRows || column < kFirstColumn || column >= kLastColumn + kColumnStep)
            return std::nullopt;
        // A click in the blank after a cell counts for the name to its left. Row 3, column 45
        // gives block 2, so the name is pageStart_ + 42 and its cell starts at column 41.
        const int block = (column - kFirstColumn) / kColumnStep;
        const std::int32_t index = pageStart_ + block * kPageRows + (row - 1);
        if (index > lastShown_) return std::nullopt;
        return CellPlace{row, kFirstColumn + block * kColumnStep, index};
    }

    void highlightAt(const CellPlace& place) override { moveTo(place); }

    void writeCell(const CellPlace& place) {
        screen_.locate(place.row, place.column);
        printNameCell(screen_, names_.entry(place.index));
    }

    // Fills the page downwards, column after column, from item s. The end is tested after a cell
    // is written, so s must be the index of an existing name.
    void drawPage(std::int32_t s) override {
        normalColours();
        screen_.clear();
        int row = 1;
        int column = kFirstColumn;
        std::int32_t i = s;
        for (;; ++i) {
            writeCell(CellPlace{row, column, i});
            if (row == 1 && column == kFirstColumn) {
                pageStart_ = i;
                // Takes the first cell, or the place saved by keepHighlight(); a saved place must
                // lie on this page, since it is painted below without a check.
                placeHighlight(CellPlace{1, kFirstColumn, i});
            }
            if (++row > kPageRows) {
                row = 1;
                column += kColumnStep;
            }
            if (column > kLastColumn || i == n_) break;
        }
        // The break skips ++i, so i is the last name written. With 100 names and s = 81 this is
        // 100, equal to itemCount(), and PgDn then does nothing.
        lastShown_ = i;
        highlightColours();
        writeCell(highlight_);
        drawHelpLines();
    }

    void drawHelpLines() {
        normalColours();
        screen_.printAt(22, 5, helpLineArrows());
        screen_.printAt(23, 1, "<Esc> to proceed, <Ctrl-F10> to delete the name, <Alt-F5> to quit the program,");
        screen_.printAt(24, 8, "and <Home> and <End> to go to the beginning and end of names.");
    }

    void moveHighlight() {
        normalColours();
        // The old cell goes first: when an arrow key cannot move, both places are the same cell,
        // and the later write leaves it highlighted.
        writeCell(previous_);
        highlightColours();
        writeCell(highlight_);
        normalColours();
    }

    // Every arrow key redraws the old and the new cell, moved or not.
    void moveTo(const CellPlace& target) {
        previous_ = highlight_;
        highlight_ = target;
        moveHighlight();
    }

    void arrowUp() {
        CellPlace h = highlight_;
        if (h.row > 1)
            h = CellPlace{h.row - 1, h.column, h.index - 1};
        else if (h.column != kFirstColumn)
            h = CellPlace{kPageRows, h.column - kColumnStep, h.index - 1};
        moveTo(h);
    }

    void arrowDown() {
        CellPlace h = highlight_;
        CellPlace next{h.row + 1, h.column, h.index + 1};
        if (h.row == kPageRows) next = CellPlace{1, h.column + kColumnStep, h.index + 1};
        // The highlight stops at the last cell of the page and at the last name; it does not turn
        // the page.
        bool stays = (h.row == kPageRows && h.column == kLastColumn) || next.index > n_;
        moveTo(stays ? h : next);
    }

    void arrowRight() {
        const CellPlace h = highlight_;
        CellPlace next = h;
        if (h.column == kLastColumn) {
            // From the last column to the first of the next row is 60 names back and one on: on
            // the first page, from row 1, index 61, to row 2, index 2.
            if (h.row < kPageRows) next = CellPlace{h.row + 1, kFirstColumn, h.index - 59};
        } else if (h.index + kColumnStep <= n_) {
            next = CellPlace{h.row, h.column + kColumnStep, h.index + kColumnStep};
        } else {
            // Past the last name: the first column of the next row, when there is a name there.
            std::int32_t below = h.index - h.column + 2;
            if (h.row < kPageRows && below <= n_) next = CellPlace{h.row + 1, kFirstColumn, below};
        }
        moveTo(next);
    }

    void arrowLeft() {
        const CellPlace h = highlight_;
        CellPlace next = h;
        if (h.column == kFirstColumn) {
            if (h.row > 1) next = CellPlace{h.row - 1, kLastColumn, h.index + 59};
        } else {
            next = CellPlace{h.row, h.column - kColumnStep, h.index - kColumnStep};
        }
        // Only the wrap to the last column can pass the last name, on a page that is not full; the
        // highlight then stays.
        moveTo(next.index > n_ ? h : next);
    }

    // Where index stands on the page that starts with first.
    static CellPlace placeOn(std::int32_t first, std::int32_t index) {
        const std::int32_t k = index - first;
        return CellPlace{1 + static_cast<int>(k % kPageRows), kFirstColumn + kColumnStep * static_cast<int>(k / kPageRows),
                         index};
    }

    // The highlight on place; its page is drawn when it is not the one shown.
    void showPlace(std::int32_t first, const CellPlace& place) {
        if (first == pageStart_) {
            moveTo(place);
            return;
        }
        // Set before keepHighlight(), which saves the current highlight for drawPage to restore.
        highlight_ = place;
        keepHighlight();
        drawPage(first);
    }

    // The highlight on index: on the page shown when it is there, else on its page as Home and
    // PgDn count them.
    void showName(std::int32_t index) {
        if (index >= pageStart_ && index <= lastShown_) {
            showPlace(pageStart_, placeOn(pageStart_, index));
            return;
        }
        // Pages counted this way start at 1, 81, 161. Name 130 gives 129 / 80 * 80 + 1 = 81, and
        // placeOn puts it at row 10, column 41. The End key may have left a page with another
        // start, which is why the page shown is tried first.
        const std::int32_t first = (index - 1) / kPageSize * kPageSize + 1;
        showPlace(first, placeOn(first, index));
    }

    void drawSearch() {
        drawFindBox(screen_, search_.text());
        normalColours();
    }

    void typeCharacter(char c) {
        if (!search_.active()) {
            // Saved on the first character only, before showName moves the highlight, so that
            // shortenSearch can return here.
            beforeSearch_ = highlight_;
            pageBeforeSearch_ = pageStart_;
        }
        const std::int32_t found = search_.extend(names_, c);
        if (found == 0) {
            screen_.beep();
            return;
        }
        showName(found);
        // Drawn after showName, as a page change clears the screen and the box with it.
        drawSearch();
    }

    // Backspace: the first match of the shorter text; with no text left, the search ends
    // where it began.
    void shortenSearch() {
        const std::int32_t found = search_.shorten();
        if (found == 0) {
            endSearch();
            showPlace(pageBeforeSearch_, beforeSearch_);
            return;
        }
        showName(found);
        drawSearch();
    }

    // The box goes and the help lines are whole again.
    void endSearch() {
        search_.clear();
        // The blanks are printed in the current colours, so the list's are set first. They also
        // cut into the help lines, which are therefore drawn again.
        normalColours();
        eraseFindBox(screen_);
        drawHelpLines();
    }

    void openSimilarNames() {
        // Abandon is passed on without a redraw, because run() ends as soon as control is back in
        // its loop.
        if (runSimilarNames(run_, names_, changes_) == ListEnd::Abandon) return abandon();
        keepHighlight();
        drawPage(pageStart_);
    }

    void openUses() {
        if (runUsesScreen(run_, names_, changes_, highlight_.index) == ListEnd::Abandon) return abandon();
        keepHighlight();
        drawPage(pageStart_);
    }

    void openDialog(int mode) {
        openChangeDialog(run_, names_, changes_, mode, highlight_.index);
        keepHighlight();
        // The whole page is drawn again, from the same start, since the dialog may have changed
        // names or counts and covered part of the list.
        drawPage(pageStart_);
    }

    const std::int32_t n_;
    TypeAhead search_;
    CellPlace beforeSearch_;
    std::int32_t pageBeforeSearch_ = 1;
};

}  // namespace

const ListKeys& nameBrowserKeys() {
    using enum ListAction;
    static const ListKeys table = listKeys(
        "name list",
        {{"Arrows", "move the highlight", {{keys::Up, Up}, {keys::Down, Down}, {keys::Left, Left}, {keys::Right, Right}}}},
        {
            {"Enter", "change the highlighted name", {{keys::Enter, Change}}},
            {"Ctrl+F10", "delete the highlighted name", {{keys::CtrlF10, Delete}}},
            {"Esc", "done: go on to the review or the rewrite", {{keys::Esc, Leave}}},
            {"Letters", "the first name that begins with them; Esc clears", {}},
            {"F3", "the similar names", {{keys::F3, SimilarNames}}},
            {"F4", "who uses the highlighted name", {{keys::F4, WhoUses}}},
        });
    return table;
}

// The browser lives for this one call, so the highlight, page and search start afresh each time.
// On Abandon the caller has to drop the pending changes.
ListEnd runNameBrowser(RunContext& run, const RecordCounts& counts, NameTable& names, ChangeList& changes) {
    return NameBrowser(run, counts, names, changes).run();
}

}  // namespace vc
