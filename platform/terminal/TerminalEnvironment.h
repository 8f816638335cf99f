// What the environment asks of the terminal backend: NO_COLOR (set and not empty: no
// colour), and ESCDELAY (how long, in milliseconds, an Esc waits for the rest of a key's
// sequence).
#pragma once

namespace vc {

// The wait of an Esc when ESCDELAY is unset or not a number of milliseconds up to 99,999.
inline constexpr int kDefaultEscapeDelayMs = 25;

// value: the variable's text, or nullptr when it is unset.
bool coloursRefused(const char* noColor);
int escapeDelayMs(const char* escDelay);

}  // namespace vc
