// Turning the kept 80 x 25 image into printable lines.
#include "platform/ImageText.h"

#include "platform/Cp437.h"

namespace vc {

std::string imageText(const ImageBytes& bytes, GlyphWriter writeGlyph) {
    std::string out;
    // Line ends of blank rows wait here until a later row shows something, so rows "A", blank, "B"
    // give "A\n\nB\n", while blank rows at the bottom are never written.
    std::string pendingBlankRows;
    for (const auto& row : bytes) {
        int end = Console::kColumns;
        while (end > 0 && cp437Glyph(row[end - 1]) == U' ') --end;
        if (end == 0) {
            pendingBlankRows += "\n";
            continue;
        }
        out += pendingBlankRows;
        pendingBlankRows.clear();
        for (int column = 0; column < end; ++column) {
            if (writeGlyph) writeGlyph(out, row[column]);
            else appendUtf8(out, cp437Glyph(row[column]));
        }
        out += "\n";
    }
    return out;
}

std::string colouredImageText(const ImageCells& cells, GlyphWriter writeGlyph, ColourWriter colourOf,
                              void* context, const std::string& reset) {
    // Rows of blanks at the bottom are left out whatever their colour, so that the screen
    // printed with its line ends fits the terminal without scrolling its first row away.
    int rows = Console::kRows;
    // Looks at glyphs only, unlike the per-row cut below, which also counts the background.
    auto blankRow = [&cells](int row) {
        for (const Cell& cell : cells[row])
            if (cp437Glyph(cell.ch) != U' ') return false;
        return true;
    };
    while (rows > 0 && blankRow(rows - 1)) --rows;
    std::string out;
    std::string pendingBlankRows;
    for (int r = 0; r < rows; ++r) {
        const auto& row = cells[r];
        // A blank with bg 1 stays because its colour shows; one with bg 8 is cut, since 8 & 7 is
        // 0.
        int end = Console::kColumns;
        while (end > 0 && cp437Glyph(row[end - 1].ch) == U' ' && (row[end - 1].bg & 7) == 0) --end;
        if (end == 0) {
            pendingBlankRows += "\n";
            continue;
        }
        out += pendingBlankRows;
        pendingBlankRows.clear();
        // No masked colour equals -1, so the first cell of each printed row always emits its
        // sequence; it must, because reset ended the previous row's colours.
        int fg = -1, bg = -1;
        for (int column = 0; column < end; ++column) {
            const Cell& cell = row[column];
            // Compares the masked values, so neighbours with bg 1 and bg 9 share one run.
            if ((cell.fg & 15) != fg || (cell.bg & 7) != bg) {
                fg = cell.fg & 15;
                bg = cell.bg & 7;
                out += colourOf(context, fg, bg);
            }
            if (writeGlyph) writeGlyph(out, cell.ch);
            else appendUtf8(out, cp437Glyph(cell.ch));
        }
        // Resetting before the line end keeps the row's background from spilling past its last
        // cell.
        out += reset;
        out += "\n";
    }
    return out;
}

}  // namespace vc
