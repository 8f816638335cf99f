// The core that the name browser and the one-row lists share: the key loop with the page
// keys (each screen keeps its own page arithmetic through pageSize and drawPage), the list
// colours, the highlight saved across a redraw, the mouse (a click highlights, a double click
// is Enter), F1 for the screen's keys, Esc to go on and Alt-F5 to abandon the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ChangeList.h"
#include "platform/KeyCodes.h"
#include "run/ProgramEnd.h"
#include "run/RunContext.h"
#include "screen/KeyHelp.h"
#include "screen/Palette.h"
#include "store/NameTable.h"

namespace vc {

// Place: where the highlight is, a cell of the browser or a row of the review.
template <typename Place>
class ListScreen {
public:
    // Until Esc; Alt-F5 ends the program.
    void run() {
        drawPage(1);
        for (;;) {
            lastKey_ = screen_.waitKey();
            if (takeKey(lastKey_)) continue;
            switch (lastKey_) {
                case keys::Esc: return;
                case keys::Home: drawPage(1); break;
                case keys::End: drawPage(startAfter(itemCount() - pageSize(), 1) + 1); break;
                case keys::PageUp: drawPage(startAfter(lastShown_ - 2 * pageSize(), 2) + 1); break;
                case keys::PageDown:
                    if (lastShown_ != itemCount()) drawPage(lastShown_ + 1);
                    break;
                case keys::AltF5: abandon();
                case keys::F1: showKeyHelp(screen_, helpTitle(), keyHelp()); break;
                case keys::MouseClick:
                case keys::MouseDoubleClick: click(lastKey_ == keys::MouseDoubleClick); break;
                default: otherKey(lastKey_); break;
            }
        }
    }

protected:
    ListScreen(RunContext& run, NameTable& names, ChangeList& changes)
        : run_(run), names_(names), changes_(changes), screen_(run.screen) {}
    ~ListScreen() = default;

    virtual std::int32_t itemCount() const = 0;
    virtual std::int32_t pageSize() const = 0;
    // Draws the page that starts with item first.
    virtual void drawPage(std::int32_t first) = 0;
    // A key that is not a page key, Esc, Alt-F5, F1 or a click.
    virtual void otherKey(int key) = 0;
    // Sees every key first; true when it has dealt with the key, which then goes no further.
    virtual bool takeKey(int) { return false; }
    // The place of the item shown at a screen position, if one is.
    virtual std::optional<Place> placeAt(int row, int column) const = 0;
    // Moves the highlight to a place on the page, as the arrow keys do.
    virtual void highlightAt(const Place& place) = 0;
    // The help window's title and lines (F1).
    virtual std::string helpTitle() const = 0;
    virtual std::vector<KeyHelpLine> keyHelp() const = 0;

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

    // Alt-F5: the pending changes are dropped and the database is left untouched.
    [[noreturn]] void abandon() {
        screen_.color(palette::backdropColours.fg, palette::backdropColours.bg);
        screen_.clear();
        changes_.remove(run_.fs, run_.dataDirectory);
        throw ProgramEnd{0, {}, "Nothing was changed: the database is as it was."};
    }

    // A click on an item highlights it; a double click then acts as Enter.
    void click(bool twice) {
        const MousePlace at = screen_.mousePlace();
        std::optional<Place> place = placeAt(at.row, at.column);
        if (!place) return;
        highlightAt(*place);
        if (twice) {
            lastKey_ = keys::Enter;
            otherKey(keys::Enter);
        }
    }

    // The keys every list screen has, after its own.
    static void addCommonHelp(std::vector<KeyHelpLine>& lines) {
        lines.push_back({"Alt+F5", "quit; the database is left untouched", keys::AltF5});
        lines.push_back({"Ctrl-L", "redraw the screen"});
        lines.push_back({"Mouse", "click: highlight; double click: Enter"});
        lines.push_back({"Mouse wheel", "the previous, the next page"});
        lines.push_back({"F1", "these keys; any key returns"});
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
    Place saved_;
    bool restore_ = false;
};

}  // namespace vc
