// Reading tmux's captured SGR sequences and UTF-8 text into pane cells.
#include "tests/e2e/PaneImage.h"

#include <cstdlib>

namespace vc::test {

namespace {

// Applies one SGR parameter list ("1;5;33;41") to the current attributes.
void applySgr(const std::string& parameters, PaneCell& current) {
    std::vector<int> codes;
    std::size_t start = 0;
    // The test is <= so that an empty last field still counts: "" gives the single code 0, a
    // reset, and "1;" gives 1 and 0.
    while (start <= parameters.size()) {
        std::size_t end = parameters.find_first_of(";:", start);
        if (end == std::string::npos) end = parameters.size();
        codes.push_back(end > start ? std::atoi(parameters.substr(start, end - start).c_str()) : 0);
        start = end + 1;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int code = codes[i];
        if (code == 0) {
            bool lineDrawing = current.lineDrawing;  // the character set is no attribute
            current = PaneCell{};
            current.lineDrawing = lineDrawing;
        } else if (code == 1) {
            current.bold = true;
        } else if (code == 22) {
            current.bold = false;
        } else if (code == 5) {
            current.blink = true;
        } else if (code == 25) {
            current.blink = false;
        } else if (code == 7) {
            current.reverse = true;
        } else if (code == 27) {
            current.reverse = false;
        } else if (code >= 30 && code <= 37) {
            current.fg = code - 30;
        } else if (code >= 90 && code <= 97) {
            // The bright colours follow the eight plain ones, so 91 becomes 9.
            current.fg = code - 90 + 8;
        } else if (code == 39) {
            current.fg = -1;
        } else if (code >= 40 && code <= 47) {
            current.bg = code - 40;
        } else if (code >= 100 && code <= 107) {
            current.bg = code - 100 + 8;
        } else if (code == 49) {
            current.bg = -1;
        } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
            (code == 38 ? current.fg : current.bg) = codes[i + 2];
            // Steps over the 5 and the colour number; otherwise the last 1 of "38;5;1" would be
            // taken for bold.
            i += 2;
        } else if ((code == 38 || code == 48) && i + 4 < codes.size() && codes[i + 1] == 2) {
            i += 4;  // direct colour: not used by the program
        }
    }
}

}  // namespace

PaneImage::PaneImage(const std::string& captured) {
    // Lives outside the loop because attributes last from cell to cell, and over line ends, until
    // a sequence changes them.
    PaneCell current;
    std::vector<PaneCell> row;
    for (std::size_t i = 0; i < captured.size();) {
        unsigned char c = static_cast<unsigned char>(captured[i]);
        if (c == '\n') {
            // An empty line is stored too, so that later rows keep their numbers.
            cells_.push_back(std::move(row));
            // A moved-from vector has no specified content; clearing it makes the next row start
            // empty.
            row.clear();
            ++i;
        } else if (c == 0x0e || c == 0x0f) {  // shift out to the line-drawing set and back
            current.lineDrawing = c == 0x0e;
            ++i;
        } else if (c == 0x1b && i + 2 < captured.size() && captured[i + 1] == '(') {
            // ESC ( 0 selects the line-drawing set, and any other letter there ends it.
            current.lineDrawing = captured[i + 2] == '0';
            i += 3;
        } else if (c == 0x1b && i + 1 < captured.size() && captured[i + 1] == '[') {
            // The first of these letters ends the sequence. Only those ending in m change the
            // cells; the rest are dropped.
            std::size_t end = captured.find_first_of("ABCDEFGHJKSTfhlmnsu", i + 2);
            // A sequence cut off by the end of the capture stops the reading, but the row begun is
            // still stored below.
            if (end == std::string::npos) break;
            if (captured[end] == 'm') applySgr(captured.substr(i + 2, end - i - 2), current);
            i = end + 1;
        } else {
            // The lead byte tells the length, 0xC3 two bytes and 0xE2 three, and the whole
            // character takes one cell.
            std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            PaneCell cell = current;
            cell.text = captured.substr(i, length);
            row.push_back(cell);
            i += length;
        }
    }
    if (!row.empty()) cells_.push_back(std::move(row));
}

const PaneCell& PaneImage::at(int row, int column) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const PaneCell blank;
    if (row < 1 || row > rows()) return blank;
    const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(cells.size())) return blank;
    return cells[static_cast<std::size_t>(column - 1)];
}

std::string PaneImage::textAt(int row, int column, int length) const {
    std::string out;
    // Cells outside the capture add a blank each, so the slice keeps its width in characters,
    // though its size in bytes may be larger.
    for (int c = column; c < column + length; ++c) out += at(row, c).text;
    return out;
}

}  // namespace vc::test
