// The cursor's shapes: terminfo's Ss and Se where the entry has them, xterm's DECSCUSR on the
// terminals that take it, nothing elsewhere, and always a way back to the terminal's shape.
#include <gtest/gtest.h>

#include "platform/terminal/CursorShapeCodes.h"

namespace vc {
namespace {

TEST(CursorShapeCodes, FromTerminfoOrTheTerminalsFamily) {
    struct Case {
        const char* what;
        std::string ssBar, ssBlock, se;
        std::string term;
        bool inTmux;
        std::string bar, block, reset;  // all empty: the cursor is not shaped
    };
    const Case cases[] = {
        {"terminfo's Se is a steady block", "\x1b[5 q", "\x1b[1 q", "\x1b[2 q", "xterm-256color", false, "\x1b[5 q",
         "\x1b[1 q", "\x1b[0 q"},
        {"terminfo's Se is its own", "<bar>", "<block>", "<reset>", "kitty", false, "<bar>", "<block>", "<reset>"},
        {"xterm with a steady-block Se", "", "", "\x1b[2 q", "xterm", false, "\x1b[5 q", "\x1b[1 q", "\x1b[0 q"},
        {"Ss without Se", "<bar>", "<block>", "", "foot", false, "<bar>", "<block>", "\x1b[0 q"},
        {"xterm without Ss", "", "", "", "xterm", false, "\x1b[5 q", "\x1b[1 q", "\x1b[0 q"},
        {"rxvt-unicode", "", "", "", "rxvt-unicode-256color", false, "\x1b[5 q", "\x1b[1 q", "\x1b[0 q"},
        {"screen inside tmux", "", "", "", "screen", true, "\x1b[5 q", "\x1b[1 q", "\x1b[0 q"},
        {"GNU screen alone", "", "", "", "screen", false, "", "", ""},
        {"the Linux console", "", "", "", "linux", false, "", "", ""},
        {"vt100", "", "", "", "vt100", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CursorShapeCodes codes = cursorShapeCodes(c.ssBar, c.ssBlock, c.se, c.term, c.inTmux);
        EXPECT_EQ(codes.available(), !c.bar.empty());
        EXPECT_EQ(codes.bar, c.bar);
        EXPECT_EQ(codes.block, c.block);
        EXPECT_EQ(codes.reset, c.reset);
    }
}

}  // namespace
}  // namespace vc
