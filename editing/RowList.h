// The list screens of one item to a row (the change review, the similar names) on the
// list-screen core: 20 rows to a page, a highlighted row moved by Up and Down with a one-row
// scroll at the page edges, a click on a row, and the help lines under the rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editing/ListScreen.h"

namespace vc {

// A row of the page and the item shown there, both counted from 1.
struct RowPlace {
    int row = 1;
    std::int32_t item = 1;
};

// A row drawn with its whole page, or alone as the highlight moves onto it or off it.
enum class RowDraw { Page, TwoRow };

class RowList : public ListScreen<RowPlace> {
protected:
    static constexpr int kPageRows = 20;

    using ListScreen::ListScreen;
    ~RowList() = default;

    // The text of an item's row.
    virtual std::string rowText(std::int32_t item, RowDraw draw) = 0;
    // The help lines under the rows, drawn with each page.
    virtual void drawHelpLines() = 0;
    // Called whenever the highlight has been drawn, moved or not: a screen that shows more
    // of the highlighted item draws it here.
    virtual void highlightShown() {}

    std::int32_t pageSize() const override { return kPageRows; }

    std::optional<RowPlace> placeAt(int row, int column) const override {
        (void)column;
        if (row < 1 || row > kPageRows) return std::nullopt;
        const std::int32_t item = pageStart_ + row - 1;
        if (item > lastShown_) return std::nullopt;
        return RowPlace{row, item};
    }

    void highlightAt(const RowPlace& place) override { twoRowRedraw(place); }

    // The page that starts with item s; after a Down that scrolls, the highlight stays on the
    // last row.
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
            if (++row > kPageRows || i == itemCount()) break;
        }
        lastShown_ = i;
        highlightColours();
        writeRow(highlight_, RowDraw::Page);
        normalColours();
        drawHelpLines();
        highlightShown();
    }

    void arrowUp() {
        if (highlight_.row > 1)
            twoRowRedraw(RowPlace{highlight_.row - 1, highlight_.item - 1});
        else
            drawPage(pageStart_ > 1 ? pageStart_ - 1 : 1);
    }

    void arrowDown() {
        const RowPlace h = highlight_;
        if (h.item + 1 > itemCount()) {
            twoRowRedraw(h);
        } else if (h.row == kPageRows) {
            // The scroll keeps the highlight on the last row, on the item that comes in.
            pageStart_ = pageStart_ + 1;
            highlight_ = RowPlace{kPageRows, h.item + 1};
            drawPage(pageStart_);
        } else {
            twoRowRedraw(RowPlace{h.row + 1, h.item + 1});
        }
    }

    // The highlight moved to target: the two rows drawn again, nothing else.
    void twoRowRedraw(const RowPlace& target) {
        previous_ = highlight_;
        highlight_ = target;
        normalColours();
        writeRow(previous_, RowDraw::TwoRow);
        highlightColours();
        writeRow(highlight_, RowDraw::TwoRow);
        normalColours();
        highlightShown();
    }

private:
    void writeRow(const RowPlace& place, RowDraw draw) {
        screen_.locate(place.row, 1);
        screen_.print(rowText(place.item, draw));
    }
};

}  // namespace vc
