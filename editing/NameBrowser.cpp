// The name browser: pages of 80 names drawn column by column, a highlight moved by the
// arrow keys, the page keys, the change dialog on Enter or Ctrl-F10, Esc and Alt-F5.
#include "editing/NameBrowser.h"

#include <cstdint>
#include <string>

#include "editing/ChangeDialog.h"
#include "editing/ChangeList.h"
#include "editing/NameCell.h"
#include "platform/ProgramEnd.h"
#include "platform/KeyCodes.h"
#include "screen/Palette.h"

namespace vc {

namespace {

constexpr int kPageRows = 20;
constexpr int kColumnStep = 20;
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 61;
constexpr std::int32_t kPageSize = 80;

// A place on the page and the table index of the name shown there.
struct CellPlace {
    int row = 1;
    int column = kFirstColumn;
    std::int32_t index = 1;
};

std::string helpLineArrows() {
    std::string text = "Use <PageUp>, <PageDown> to view names, ";
    text += static_cast<char>(24);
    text += ' ';
    text += static_cast<char>(25);
    text += ' ';
    text += static_cast<char>(26);
    text += ' ';
    text += static_cast<char>(27);
    text += " to high light names,";
    return text;
}

class NameBrowser {
public:
    explicit NameBrowser(RunState& state) : state_(state), screen_(state.screen), n_(state.nameCount) {}

    void run() {
        drawPage(1);
        for (;;) {
            switch (screen_.waitKey()) {
                case keys::Enter: openDialog(keys::Enter); break;
                case keys::CtrlF10: openDialog(keys::CtrlF10); break;
                case keys::Esc: return;
                case keys::Home: drawPage(1); break;
                case keys::End: drawPage(startAfter(n_ - kPageSize, 1) + 1); break;
                case keys::PageUp: drawPage(startAfter(lastShown_ - 2 * kPageSize, 2) + 1); break;
                case keys::PageDown:
                    if (lastShown_ != n_) drawPage(lastShown_ + 1);
                    break;
                case keys::Up: arrowUp(); break;
                case keys::Down: arrowDown(); break;
                case keys::Right: arrowRight(); break;
                case keys::Left: arrowLeft(); break;
                case keys::AltF5: abandon(); break;
                default: break;
            }
        }
    }

private:
    // s itself, or 0 when s is below the given floor.
    static std::int32_t startAfter(std::int32_t s, std::int32_t floor) { return s < floor ? 0 : s; }

    void normalColours() { screen_.color(palette::listColours.fg, palette::listColours.bg); }
    void highlightColours() { screen_.color(palette::listHighlight.fg, palette::listHighlight.bg); }

    void writeCell(const CellPlace& place) {
        screen_.locate(place.row, place.column);
        state_.getEntry(place.index);
        printNameCell(screen_, state_.buffer);
    }

    void drawPage(std::int32_t s) {
        normalColours();
        screen_.clear();
        int row = 1;
        int column = kFirstColumn;
        std::int32_t i = s;
        for (;; ++i) {
            writeCell(CellPlace{row, column, i});
            if (row == 1 && column == kFirstColumn) {
                highlight_ = CellPlace{1, kFirstColumn, i};
                pageStart_ = i;
                if (restore_) {
                    highlight_ = saved_;
                    restore_ = false;
                }
            }
            if (++row > kPageRows) {
                row = 1;
                column += kColumnStep;
            }
            if (column > kLastColumn || i == n_) break;
        }
        lastShown_ = i;
        highlightColours();
        writeCell(highlight_);
        normalColours();
        screen_.printAt(22, 5, helpLineArrows());
        screen_.printAt(23, 1, "<Esc> to proceed, <Ctrl-F10> to delete the name, <Alt-F5> to quit the program,");
        screen_.printAt(24, 8, "and <Home> and <End> to go to the beginning and end of names.");
    }

    void moveHighlight() {
        normalColours();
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
        bool stays = (h.row == kPageRows && h.column == kLastColumn) || next.index > n_;
        moveTo(stays ? h : next);
    }

    void arrowRight() {
        const CellPlace h = highlight_;
        CellPlace next = h;
        if (h.column == kLastColumn) {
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
        moveTo(next.index > n_ ? h : next);
    }

    void openDialog(int mode) {
        openChangeDialog(state_, mode, highlight_.index);
        saved_ = highlight_;
        restore_ = true;
        drawPage(pageStart_);
    }

    [[noreturn]] void abandon() {
        screen_.color(palette::backdropColours.fg, palette::backdropColours.bg);
        screen_.clear();
        deleteChangeList(state_);
        screen_.color(palette::backdropColours.fg, palette::backdropColours.bg);
        endProgram(0);
    }

    RunState& state_;
    Screen& screen_;
    const std::int32_t n_;
    std::int32_t pageStart_ = 1;
    std::int32_t lastShown_ = 0;
    CellPlace highlight_;
    CellPlace previous_;
    CellPlace saved_;
    bool restore_ = false;
};

}  // namespace

void runNameBrowser(RunState& state) { NameBrowser(state).run(); }

}  // namespace vc
