// The change review on the one-row list: the recorded changes 20 to a page, withdrawal on
// Ctrl-F10, Esc to go on and Alt-F5 to abandon the run.
#include "editing/ChangeReview.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/ChangeText.h"
#include "core/NameChange.h"
#include "editing/RowList.h"

namespace vc {

namespace {

class ChangeReview : public RowList {
public:
    ChangeReview(RunContext& run, NameTable& names, ChangeList& changes) : RowList(run, names, changes) {}

private:
    std::int32_t itemCount() const override { return changes_.count(); }

    void otherKey(int key) override {
        switch (key) {
            case keys::CtrlF10: withdraw(); break;
            case keys::Up: arrowUp(); break;
            case keys::Down: arrowDown(); break;
            default: break;
        }
    }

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

    std::string rowText(std::int32_t record, RowDraw draw) override {
        return changeText(names_, changes_.tableChange(record), draw != RowDraw::Page);
    }

    void drawHelpLines() override {
        std::string arrows = "Use <PageUp>, <PageDown> to view changes, ";
        arrows += static_cast<char>(24);
        arrows += ' ';
        arrows += static_cast<char>(25);
        arrows += " to hilite names, <Esc> to proceed,";
        screen_.printAt(22, 1, arrows);
        screen_.printAt(23, 1, "<Ctrl-F10> to delete the change, <Alt-F5> to quit the program,");
        screen_.printAt(24, 1, "and <Home> and <End> to go to the beginning and end of the changes.");
    }

    void withdraw() {
        withdrawChange(names_, changes_, highlight_.item);
        keepHighlight();
        drawPage(pageStart_);
    }
};

}  // namespace

void runChangeReview(RunContext& run, NameTable& names, ChangeList& changes) {
    ChangeReview(run, names, changes).run();
}

}  // namespace vc
