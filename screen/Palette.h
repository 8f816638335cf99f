// The one colour palette of every screen (foreground/background numbers of the 16-colour
// text palette; adding 16 to a foreground makes it blink).
#pragma once

namespace vc::palette {

struct Pair {
    int fg;
    int bg;
};

constexpr Pair backdropColours{7, 0};
constexpr int titleColour = 14;  // background kept
constexpr Pair warningColours{14, 4};
constexpr Pair warningBlink{30, 4};
constexpr Pair listColours{7, 1};
constexpr Pair listHighlight{14, 4};
constexpr Pair dialogColours{7, 1};
constexpr Pair dialogFrameColours{14, 0};

}  // namespace vc::palette
