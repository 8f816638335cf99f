// The change review: the recorded changes 20 to a page, a highlighted row moved by Up and
// Down with a one-record scroll at the page edges, the page keys, withdrawal on Ctrl-F10,
// Esc to go on and Alt-F5 to abandon the run.
#include "editing/ChangeReview.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/ListScreen.h"

namespace vc {

namespace {

constexpr int kPageRows = 20;

// A row of the page and the change record shown there.
struct RowPlace {
    int row = 1;
    std::int32_t record = 1;
};

enum class RowDraw { Page, TwoRow };

class ChangeReview : public ListScreen<RowPlace> {
public:
    ChangeReview(RunContext& run, NameTable& names, ChangeList& changes) : ListScreen(run, names, changes) {}

private:
    std::int32_t itemCount() const override { return changes_.count(); }
    std::int32_t pageSize() const override { return kPageRows; }
    std::int32_t count() const { return changes_.count(); }

    void otherKey(int key) override {
        switch (key) {
            case keys::CtrlF10: withdraw(); break;
            case keys::Up: arrowUp(); break;
            case keys::Down: arrowDown(); break;
            default: break;
        }
    }

    std::optional<RowPlace> placeAt(int row, int column) const override {
        (void)column;
        if (row < 1 || row > kPageRows) return std::nullopt;
        const std::int32_t record = pageStart_ + row - 1;
        if (record > lastShown_) return std::nullopt;
        return RowPlace{row, record};
    }

    void highlightAt(const RowPlace& place) override { twoRowRedraw(place); }

    std::string helpTitle() const override { return " Keys of the change review "; }

    std::vector<KeyHelpLine> keyHelp() const override {
        std::vector<KeyHelpLine> lines = {
            {"Up, Down", "move the highlight"},
            {"PgUp, PgDn", "the previous, the next page"},
            {"Home, End", "the first, the last page"},
            {"Ctrl+F10", "withdraw the highlighted change", keys::CtrlF10},
            {"Esc", "done: go on to the rewrite"},
        };
        addCommonHelp(lines);
        return lines;
    }

    std::string nameOf(std::int32_t index) {
        return nameField(names_.entry(index));
    }

    std::string rowText(std::int32_t record, RowDraw draw) {
        TableChange change = changes_.tableChange(record);
        if (change.oldIndex == 0) return draw == RowDraw::Page ? "This change deleted" : "This change deleted.";
        if (change.newIndex == 0) return nameOf(change.oldIndex) + " to be deleted";
        std::string oldName = nameOf(change.oldIndex);
        return oldName + " replaced by " + nameOf(change.newIndex);
    }

    void writeRow(const RowPlace& place, RowDraw draw) {
        screen_.locate(place.row, 1);
        screen_.print(rowText(place.record, draw));
    }

    void drawPage(std::int32_t s) override {
        normalColours();
        screen_.clear();
        int row = 1;
        std::int32_t i = s;
        for (;; ++i) {
            writeRow(RowPlace{row, i}, RowDraw::Page);
            if (row == 1 && lastKey_ != keys::Down) {
                pageStart_ = i;
                placeHighlight(RowPlace{1, i});
            }
            if (++row > kPageRows || i == count()) break;
        }
        lastShown_ = i;
        highlightColours();
        writeRow(highlight_, RowDraw::Page);
        normalColours();
        std::string arrows = "Use <PageUp>, <PageDown> to view changes, ";
        arrows += static_cast<char>(24);
        arrows += ' ';
        arrows += static_cast<char>(25);
        arrows += " to hilite names, <Esc> to proceed,";
        screen_.printAt(22, 1, arrows);
        screen_.printAt(23, 1, "<Ctrl-F10> to delete the change, <Alt-F5> to quit the program,");
        screen_.printAt(24, 1, "and <Home> and <End> to go to the beginning and end of the changes.");
    }

    void twoRowRedraw(const RowPlace& target) {
        previous_ = highlight_;
        highlight_ = target;
        normalColours();
        writeRow(previous_, RowDraw::TwoRow);
        highlightColours();
        writeRow(highlight_, RowDraw::TwoRow);
        normalColours();
    }

    void arrowUp() {
        if (highlight_.row > 1) {
            twoRowRedraw(RowPlace{highlight_.row - 1, highlight_.record - 1});
        } else {
            drawPage(pageStart_ > 1 ? pageStart_ - 1 : 1);
        }
    }

    void arrowDown() {
        const RowPlace h = highlight_;
        if (h.record + 1 > count()) {
            twoRowRedraw(h);
        } else if (h.row == kPageRows) {
            // The scroll keeps the highlight on the last row, on the record that comes in.
            pageStart_ = pageStart_ + 1;
            highlight_ = RowPlace{kPageRows, h.record + 1};
            drawPage(pageStart_);
        } else {
            twoRowRedraw(RowPlace{h.row + 1, h.record + 1});
        }
    }

    void withdraw() {
        TableChange change = changes_.tableChange(highlight_.record);
        NameEntry marked = names_.entry(change.oldIndex);
        if (marked.useCount < 0) {
            marked.useCount = -marked.useCount;
            names_.setEntry(change.oldIndex, marked);
        }
        changes_.withdraw(highlight_.record);
        keepHighlight();
        drawPage(pageStart_);
    }

};

}  // namespace

void runChangeReview(RunContext& run, NameTable& names, ChangeList& changes) {
    ChangeReview(run, names, changes).run();
}

}  // namespace vc
