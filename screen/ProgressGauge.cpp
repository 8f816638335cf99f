// The gauge is painted at fixed positions without line ends, so nothing ever scrolls.
#include "screen/ProgressGauge.h"

#include <cmath>
#include <string>

#include "screen/Palette.h"

namespace vc {

void showGaugeScale(Screen& screen) {
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.printAt(24, 1, kGaugeScale);
}

void showGaugeStep(Screen& screen, double percent) {
    // Callers pass 0 to 100; anything else is held to it so the bar stays within column 56.
    if (!(percent >= 0.0)) percent = 0.0;
    if (percent > 100.0) percent = 100.0;
    std::string number = std::to_string(static_cast<int>(std::floor(percent)));
    std::string text(5 - number.size(), ' ');
    text += number;
    text += ' ';
    text.append(static_cast<std::size_t>(std::floor(percent / 2.0)), static_cast<char>(kGaugeBarChar));
    screen.printAt(25, 1, text);
}

}  // namespace vc
