// The progress gauge of the long phases: a fixed scale on row 24 and, on row 25, the
// percentage done with a bar of half blocks from column 7 to column 56.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/Screen.h"

namespace vc {

inline constexpr std::string_view kGaugeScale = "   %  1                       50                     100";
inline constexpr unsigned char kGaugeBarChar = 223;  // upper half block

// The percentage for item i of n items.
inline double gaugePercent(std::int64_t i, std::int64_t n) {
    return (static_cast<double>(i) * 100.0) / static_cast<double>(n);
}

// Sets the gauge colours and writes the scale at row 24, column 1.
void showGaugeScale(Screen& screen);
// Writes the whole percentage right-aligned in columns 1 to 5, a blank, then one bar
// character for every two percent, at row 25 in the current colours.
void showGaugeStep(Screen& screen, double percent);

// The gauge of one pass over n items: the scale is shown when it is made, then a step before
// each item i (1 to n, ascending). A step paints only where the line it would paint differs
// from the one shown, that is when the whole percentage changes: at most 101 paints a pass,
// and one comparison for every other step. Between two steps nothing else may draw.
class PassGauge {
public:
    PassGauge(Screen& screen, std::int64_t n) : screen_(screen), n_(n) { showGaugeScale(screen_); }

    void step(std::int64_t i) {
        if (i >= nextChange_) paint(i);
    }

private:
    void paint(std::int64_t i);

    Screen& screen_;
    std::int64_t n_;
    std::int64_t nextChange_ = 0;  // the first item whose line differs from the one shown
};

}  // namespace vc
