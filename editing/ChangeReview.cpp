// The change review on the one-row list: the recorded changes 20 to a page, withdrawal on
// Ctrl-F10, Esc to go on and Alt-F5 to abandon the run.
#include "editing/ChangeReview.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/ChangeText.h"
#include "core/NameChange.h"
#include "editing/RowList.h"
#include "platform/Cp437.h"

namespace vc {

namespace {

// Lets the user look through the recorded changes and withdraw some before going on. The key loop
// is inherited; the number of items, the text of a row, the help lines and the key table are
// supplied here. A key becomes an action through that table, and act() carries out those that the
// loop leaves to the screen.
class ChangeReview : public RowList {
public:
    ChangeReview(RunContext& run, NameTable& names, ChangeList& changes) : RowList(run, names, changes) {}

private:
    std::int32_t itemCount() const override { return changes_.count(); }

    const ListKeys& keyTable() const override { return changeReviewKeys(); }

    void act(ListAction action) override {
        switch (action) {
            case ListAction::Withdraw: withdraw(); break;
            case ListAction::Up: arrowUp(); break;
            case ListAction::Down: arrowDown(); break;
            // Esc needs no case: run() returns on Leave before act() is asked.
            default: break;
        }
    }


    std::string rowText(std::int32_t record, RowDraw draw) override {
        return changeText(names_, changes_.tableChange(record), draw != RowDraw::Page);
    }

    void drawHelpLines() override {
        std::string arrows = "Use <PageUp>, <PageDown> to view changes, ";
        arrows += {cp437::kUpArrow, ' ', cp437::kDownArrow};
        arrows += " to hilite names, <Esc> to proceed,";
        screen_.printAt(22, 1, arrows);
        screen_.printAt(23, 1, "<Ctrl-F10> to delete the change, <Alt-F5> to quit the program,");
        screen_.printAt(24, 1, "and <Home> and <End> to go to the beginning and end of the changes.");
    }

    void withdraw() {
        withdrawChange(names_, changes_, highlight_.item);
        // Must come before drawPage, which otherwise puts the highlight on the page's first item.
        keepHighlight();
        drawPage(pageStart_);
    }
};

}  // namespace

const ListKeys& changeReviewKeys() {
    using enum ListAction;
    // Built on the first call and then kept, so the returned reference stays valid for the loop
    // and the help window. listKeys() adds the page keys, Alt-F5, the mouse and F1.
    static const ListKeys table =
        listKeys("change review", {{"Up, Down", "move the highlight", {{keys::Up, Up}, {keys::Down, Down}}}},
                 {
                     {"Ctrl+F10", "withdraw the highlighted change", {{keys::CtrlF10, Withdraw}}},
                     {"Esc", "done: go on to the rewrite", {{keys::Esc, Leave}}},
                 });
    return table;
}

ListEnd runChangeReview(RunContext& run, NameTable& names, ChangeList& changes) {
    return ChangeReview(run, names, changes).run();
}

}  // namespace vc
