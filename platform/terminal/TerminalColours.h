// DOS text colours as terminal colours: DOS numbers blue as 1 and red as 4, ANSI the other
// way round; 8 to 15 are the bright forms and a foreground of 16 and up blinks.
#pragma once

namespace vc {

struct TerminalColour {
    int foreground = 7;  // ANSI colour number: 0-7, or 8-15 where the terminal has bright colours
    int background = 0;  // ANSI colour number 0-7
    bool bold = false;   // DOS 8-15: bright, which 8-colour terminals show as bold
    bool blink = false;  // DOS foreground 16 and up
    int pair = 0;        // colour pair number; 0 is grey on black, the pair every terminal has
};

// The ANSI number of a DOS colour 0-7 (blue and red change places, as do cyan and brown).
int ansiFromDos(int dosColour);

// The terminal form of a DOS colour pair. brightColours: the terminal has 16 colours and
// enough pairs (128) for the bright foregrounds.
TerminalColour terminalColour(int dosForeground, int dosBackground, bool brightColours);

// How many colour pairs terminalColour uses: 64, or 128 with bright colours.
int terminalPairCount(bool brightColours);

// On a terminal without colours: whether a cell of this DOS background is drawn in reverse
// video. Black and blue, the screens' dark grounds, are not; red and white are, so the
// highlighted name, the menus, the message boxes and the warning stand out.
bool reverseWithoutColours(int dosBackground);

}  // namespace vc
