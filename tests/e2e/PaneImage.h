// A tmux pane as captured with its escape sequences, read back into cells: the character,
// the colour numbers, the bold, blink and reverse attributes of each, and whether it was
// drawn from the terminal's line-drawing set.
#pragma once

#include <string>
#include <vector>

namespace vc::test {

struct PaneCell {
    std::string text = " ";  // one character, UTF-8
    int fg = -1;             // ANSI colour 0-15, -1 the terminal's default
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool lineDrawing = false;  // text is then the VT100 line-drawing letter ('q' a line, 'a' a shade)
};

class PaneImage {
public:
    // The output of capture-pane -p -e -N.
    explicit PaneImage(const std::string& captured);

    int rows() const { return static_cast<int>(cells_.size()); }
    // Row and column from 1; a cell beyond what was captured is a default blank.
    const PaneCell& at(int row, int column) const;
    // The characters of a row slice.
    std::string textAt(int row, int column, int length) const;

private:
    std::vector<std::vector<PaneCell>> cells_;
};

}  // namespace vc::test
