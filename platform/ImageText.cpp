// Turning the kept 80 x 25 image into printable lines.
#include "platform/ImageText.h"

#include <algorithm>
#include <cstring>

#include "platform/Cp437.h"

namespace vc {

namespace {

// Room for a screen of glyphs of up to three bytes and a colour sequence or two a row.
constexpr std::size_t kScreenRoom = Console::kRows * (Console::kColumns * 3 + 64);

// Appends the glyphs of the cells from..end of a row: room for the longest glyph of each is
// made at once, each glyph copied into it, and what is left over cut off again.
template <typename ByteOf>
void appendGlyphs(std::string& out, const GlyphTexts& glyphs, int from, int end, ByteOf byteOf) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(end - from) * glyphs.longest);
    char* next = out.data() + at;
    for (int column = from; column < end; ++column) {
        const std::string& glyph = glyphs.of[byteOf(column)];
        std::memcpy(next, glyph.data(), glyph.size());
        next += glyph.size();
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

}  // namespace

GlyphTexts glyphTexts(GlyphWriter writeGlyph) {
    GlyphTexts texts;
    for (int byte = 0; byte < 256; ++byte) {
        std::string& text = texts.of[byte];
        if (writeGlyph) writeGlyph(text, static_cast<std::uint8_t>(byte));
        else appendUtf8(text, cp437Glyph(static_cast<std::uint8_t>(byte)));
        texts.longest = std::max(texts.longest, text.size());
    }
    return texts;
}

std::string imageText(const ImageBytes& bytes, const GlyphTexts& glyphs) {
    std::string out;
    out.reserve(kScreenRoom);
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
        appendGlyphs(out, glyphs, 0, end, [&row](int column) { return row[column]; });
        out += "\n";
    }
    return out;
}

std::string colouredImageText(const ImageCells& cells, const GlyphTexts& glyphs, ColourWriter colourOf,
                              void* context, const std::string& reset) {
    // Rows of blanks at the bottom are left out whatever their colour, so that the screen
    // printed with its line ends fits the terminal without scrolling its first row away.
    int rows = Console::kRows;
    auto blankRow = [&cells](int row) {
        for (const Cell& cell : cells[row])
            if (cp437Glyph(cell.ch) != U' ') return false;
        return true;
    };
    while (rows > 0 && blankRow(rows - 1)) --rows;
    std::string out;
    out.reserve(kScreenRoom);
    std::string pendingBlankRows;
    for (int r = 0; r < rows; ++r) {
        const auto& row = cells[r];
        int end = Console::kColumns;
        while (end > 0 && cp437Glyph(row[end - 1].ch) == U' ' && (row[end - 1].bg & 7) == 0) --end;
        if (end == 0) {
            pendingBlankRows += "\n";
            continue;
        }
        out += pendingBlankRows;
        pendingBlankRows.clear();
        for (int column = 0; column < end;) {
            const int fg = row[column].fg & 15, bg = row[column].bg & 7;
            int runEnd = column + 1;
            while (runEnd < end && (row[runEnd].fg & 15) == fg && (row[runEnd].bg & 7) == bg) ++runEnd;
            out += colourOf(context, fg, bg);
            appendGlyphs(out, glyphs, column, runEnd, [&row](int at) { return row[at].ch; });
            column = runEnd;
        }
        out += reset;
        out += "\n";
    }
    return out;
}

}  // namespace vc
