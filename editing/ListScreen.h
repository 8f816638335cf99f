// The core that the name browser and the one-row lists share: the key loop on the screen's
// key table with the page keys (each screen keeps its own page arithmetic through pageSize
// and drawPage), the list colours, the highlight saved across a redraw, the mouse (a click
// highlights, a double click is Enter), F1 for the screen's keys, Esc to go on and Alt-F5 to
// abandon the run.
#pragma once

#include <cstdint>
#include <optional>

#include "core/ChangeList.h"
#include "editing/ListEnd.h"
#include "editing/ListKeys.h"
#include "editing/RunContext.h"
#include "platform/KeyCodes.h"
#include "screen/KeyHelp.h"
#include "screen/Palette.h"
#include "store/NameTable.h"

namespace vc {

// Place: where the highlight is, a cell of the browser or a row of the review.
template <typename Place>
class ListScreen {
public:
    // Until Esc, or until Alt-F5 (here or in a screen opened from here) asks to abandon.
    ListEnd run() {
        drawPage(1);
        while (!abandoning_) {
            lastKey_ = screen_.waitKey();
            if (takeKey(lastKey_)) continue;
            const std::optional<ListAction> action = keyTable().actionOf(lastKey_);
            if (!action) continue;
            if (*action == ListAction::Leave) return ListEnd::Leave;
            perform(*action);
        }
        return ListEnd::Abandon;
    }

protected:
    ListScreen(RunContext& run, NameTable& names, ChangeList& changes)
        : run_(run), names_(names), changes_(changes), screen_(run.screen) {}
    ~ListScreen() = default;

    virtual std::int32_t itemCount() const = 0;
    virtual std::int32_t pageSize() const = 0;
    // Draws the page that starts with item first.
    virtual void drawPage(std::int32_t first) = 0;
    // The screen's keys: its dispatch and its F1 window.
    virtual const ListKeys& keyTable() const = 0;
    // An action of the screen's own, not one of the list-screen core.
    virtual void act(ListAction action) = 0;
    // Sees every key first; true when it has dealt with the key, which then goes no further.
    virtual bool takeKey(int) { return false; }
    // The place of the item shown at a screen position, if one is.
    virtual std::optional<Place> placeAt(int row, int column) const = 0;
    // Moves the highlight to a place on the page, as the arrow keys do.
    virtual void highlightAt(const Place& place) = 0;

    // s itself, or 0 when s is below the given floor.
    static std::int32_t startAfter(std::int32_t s, std::int32_t floor) { return s < floor ? 0 : s; }

    void normalColours() { screen_.color(palette::listColours.fg, palette::listColours.bg); }
    void highlightColours() { screen_.color(palette::listHighlight.fg, palette::listHighlight.bg); }

    // The next drawPage puts the highlight back where it is now.
    void keepHighlight() {
        saved_ = highlight_;
        restore_ = true;
    }
    // Called by drawPage when it places the highlight on the page's first item.
    void placeHighlight(const Place& first) {
        highlight_ = first;
        if (restore_) {
            highlight_ = saved_;
            restore_ = false;
        }
    }

    // Alt-F5, or a screen opened from this one that was left so: the loop ends at once and
    // run() asks the owner to abandon the run.
    void abandon() { abandoning_ = true; }

    // A click on an item highlights it; a double click then acts as Enter.
    void click(bool twice) {
        const MousePlace at = screen_.mousePlace();
        std::optional<Place> place = placeAt(at.row, at.column);
        if (!place) return;
        highlightAt(*place);
        if (!twice) return;
        lastKey_ = keys::Enter;
        const std::optional<ListAction> enter = keyTable().actionOf(keys::Enter);
        if (enter && *enter != ListAction::Leave) perform(*enter);
    }

    RunContext& run_;
    NameTable& names_;
    ChangeList& changes_;
    Screen& screen_;
    std::int32_t pageStart_ = 1;
    std::int32_t lastShown_ = 0;
    Place highlight_;
    Place previous_;
    int lastKey_ = keys::Esc;  // the key being handled; before the first, the one that led here

private:
    void perform(ListAction action) {
        switch (action) {
            case ListAction::FirstPage: drawPage(1); break;
            case ListAction::LastPage: drawPage(startAfter(itemCount() - pageSize(), 1) + 1); break;
            case ListAction::PreviousPage: drawPage(startAfter(lastShown_ - 2 * pageSize(), 2) + 1); break;
            case ListAction::NextPage:
                if (lastShown_ != itemCount()) drawPage(lastShown_ + 1);
                break;
            case ListAction::Abandon: abandon(); break;
            case ListAction::ShowKeys: showKeyHelp(screen_, keyTable().help()); break;
            case ListAction::Click:
            case ListAction::DoubleClick: click(action == ListAction::DoubleClick); break;
            default: act(action); break;
        }
    }

    Place saved_;
    bool restore_ = false;
    bool abandoning_ = false;
};

}  // namespace vc
