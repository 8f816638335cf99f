// The DOS-to-terminal colour mapping and the numbering of the colour pairs.
#include "platform/terminal/TerminalColours.h"

namespace vc {

int ansiFromDos(int dosColour) {
    int c = dosColour & 7;
    return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2);
}

TerminalColour terminalColour(int dosForeground, int dosBackground, bool brightColours) {
    TerminalColour colour;
    int fg = dosForeground & 15;
    colour.blink = (dosForeground & 16) != 0;
    colour.bold = fg >= 8;
    colour.foreground = ansiFromDos(fg) + (colour.bold && brightColours ? 8 : 0);
    // A DOS background of 8 to 15 is the blink bit on a display that blinks.
    colour.background = ansiFromDos(dosBackground);
    // Grey on black takes pair 0, so the pairs count up from the others without a gap.
    colour.pair = (colour.foreground ^ 7) * 8 + colour.background;
    return colour;
}

int terminalPairCount(bool brightColours) { return brightColours ? 128 : 64; }

bool reverseWithoutColours(int dosBackground) {
    int c = dosBackground & 7;
    return c != 0 && c != 1;
}

}  // namespace vc
