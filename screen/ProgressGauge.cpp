// The gauge is painted at fixed positions without line ends, so nothing ever scrolls.
#include "screen/ProgressGauge.h"

#include <array>
#include <limits>

#include "screen/Palette.h"

namespace vc {

void showGaugeScale(Screen& screen) {
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.printAt(24, 1, kGaugeScale);
}

namespace {

// Every line the gauge can show, by its whole percentage n: n right-aligned in columns 1 to 5,
// a blank, and n \ 2 bar characters (the rounded-down half of the percentage is the rounded-
// down half of its whole part). Built once: the gauge is painted once per record.
constexpr auto kGaugeLines = [] {
    std::array<std::array<char, 56>, 101> lines{};
    for (int n = 0; n <= 100; ++n) {
        auto& line = lines[static_cast<std::size_t>(n)];
        for (char& c : line) c = ' ';
        int rest = n, at = 4;
        do {
            line[static_cast<std::size_t>(at--)] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        for (int bar = 0; bar < n / 2; ++bar) line[static_cast<std::size_t>(6 + bar)] = static_cast<char>(kGaugeBarChar);
    }
    return lines;
}();

}  // namespace

void showGaugeStep(Screen& screen, double percent) {
    // Callers pass 0 to 100; anything else is held to it so the bar stays within column 56.
    if (!(percent >= 0.0)) percent = 0.0;
    if (percent > 100.0) percent = 100.0;
    // percent is 0 to 100 here, so truncation is the rounding down.
    const int whole = static_cast<int>(percent);
    const auto& line = kGaugeLines[static_cast<std::size_t>(whole)];
    screen.printAt(25, 1, std::string_view(line.data(), static_cast<std::size_t>(6 + whole / 2)));
}

}  // namespace vc

namespace vc {

// Item i shows the whole percentage w = floor(100 i / n) (the floating-point quotient of
// exact integers rounds down to the same whole number); the next line differs at the first
// item j with 100 j >= (w + 1) n.
void PassGauge::paint(std::int64_t i) {
    showGaugeStep(screen_, gaugePercent(i, n_));
    if (n_ <= 0 || i < 0) {
        nextChange_ = i + 1;  // outside the items: every step paints, as showGaugeStep would
        return;
    }
    const std::int64_t whole = std::min<std::int64_t>(i * 100 / n_, 100);
    nextChange_ = whole >= 100 ? std::numeric_limits<std::int64_t>::max() : ((whole + 1) * n_ + 99) / 100;
}

}  // namespace vc
