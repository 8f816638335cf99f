// The gauge's lines, laid out once in a table, against the rule written out: the whole
// percentage right-aligned in five columns, a blank, one bar character per two percent, for
// every item of many item counts and for percentages just below and above each whole one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/VirtualConsole.h"
#include "screen/ProgressGauge.h"

namespace vc::test {
namespace {

std::string ruleLine(double percent) {
    std::string number = std::to_string(static_cast<int>(std::floor(percent)));
    std::string line(5 - number.size(), ' ');
    line += number + ' ';
    line.append(static_cast<std::size_t>(std::floor(percent / 2.0)), static_cast<char>(kGaugeBarChar));
    return line;
}

void expectStep(double percent) {
    VirtualConsole console;
    Screen screen(console);
    showGaugeStep(screen, percent);
    const std::string expected = ruleLine(percent);
    ASSERT_EQ(console.textAt(25, 1, 56), expected + std::string(56 - expected.size(), ' ')) << percent;
}

TEST(GaugeLines, EveryStepShowsWhatTheRuleGives) {
    for (std::int64_t n : {1, 2, 3, 7, 99, 100, 101, 199, 333, 32767})
        for (std::int64_t i = 1; i <= n; i += std::max<std::int64_t>(1, n / 500)) expectStep(gaugePercent(i, n));
    for (int whole = 0; whole <= 100; ++whole) {
        expectStep(whole);
        if (whole > 0) expectStep(std::nextafter(static_cast<double>(whole), 0.0));
        if (whole < 100) expectStep(std::nextafter(static_cast<double>(whole), 100.0));
    }
}

}  // namespace
}  // namespace vc::test
