// Choosing the cursor-shaping sequences from terminfo or from the terminal's family.
#include "platform/terminal/CursorShapeCodes.h"

namespace vc {

namespace {

std::string decscusr(int style) { return "\x1b[" + std::to_string(style) + " q"; }

constexpr std::string_view kDefaultStyle = "\x1b[0 q";  // the terminal's own shape
constexpr std::string_view kSteadyBlock = "\x1b[2 q";

// Se where it gives the terminal's own shape back; many entries make it a steady block, which
// takes a bar or a blinking cursor from a user who chose one.
std::string resetCode(const std::string& se) {
    return se.empty() || se == kSteadyBlock ? std::string(kDefaultStyle) : se;
}

}  // namespace

CursorShapeCodes cursorShapeCodes(const std::string& ssBar, const std::string& ssBlock, const std::string& se,
                                  std::string_view term, bool insideTmux) {
    CursorShapeCodes codes;
    if (!ssBar.empty() && !ssBlock.empty()) {
        codes.bar = ssBar;
        codes.block = ssBlock;
        codes.reset = resetCode(se);
        return codes;
    }
    bool takesDecscusr = term.starts_with("xterm") || term.starts_with("rxvt-unicode") || insideTmux;
    if (!takesDecscusr) return codes;
    codes.bar = decscusr(kBarCursorStyle);
    codes.block = decscusr(kBlockCursorStyle);
    codes.reset = resetCode(se);
    return codes;
}

}  // namespace vc
