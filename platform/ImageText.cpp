// Turning the kept 80 x 25 image into printable lines.
#include "platform/ImageText.h"

#include "platform/Cp437.h"

namespace vc {

std::string imageText(const ImageBytes& bytes, GlyphWriter writeGlyph) {
    std::string out;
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

}  // namespace vc
