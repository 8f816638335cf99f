// The escape sequences that shape the cursor: a bar while typing inserts, a block while it
// overwrites, and the terminal's own shape given back at the end; none where the terminal
// cannot shape its cursor.
#pragma once

#include <string>
#include <string_view>

namespace vc {

struct CursorShapeCodes {
    std::string bar;
    std::string block;
    std::string reset;
    bool available() const { return !bar.empty(); }
};

// DECSCUSR's numbers for the two shapes, both blinking as the PC's cursor does.
constexpr int kBarCursorStyle = 5;
constexpr int kBlockCursorStyle = 1;

// From terminfo's Ss, expanded for the bar and for the block, and Se. A terminal whose entry
// lacks Ss gets xterm's DECSCUSR when it is known to take it: a TERM of the xterm family (the
// VTE terminals call themselves xterm too), rxvt-unicode, and anything inside tmux.
CursorShapeCodes cursorShapeCodes(const std::string& ssBar, const std::string& ssBlock, const std::string& se,
                                  std::string_view term, bool insideTmux);

}  // namespace vc
