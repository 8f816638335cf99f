// The progress gauge on the virtual console: the scale, the number and bar of a step, and
// that nothing is written past column 56 nor scrolls.
#include <gtest/gtest.h>

#include "screen/ProgressGauge.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

// Draws the gauge over a screen filled with x in colours 3 on 5, so that a cell written by mistake
// or a scrolled row shows up as a missing marker. The scale goes on row 24, then the steps go on
// row 25, and each test compares those rows and the markers around them. The character built here
// is the bar that the expected rows are made of.
constexpr char kBar = static_cast<char>(223);

// A screen full of markers, so that every cell the gauge should not touch can be checked.
struct GaugeScreen {
    VirtualConsole console;
    Screen screen{console};
    GaugeScreen() {
        screen.color(3, 5);
        // Row 25 is filled up to its last cell, which does not scroll by itself.
        for (int row = 1; row <= 25; ++row) screen.printAt(row, 1, std::string(80, 'x'));
    }
};

TEST(ProgressGauge, ScaleIsWrittenOnRow24InTheBackdropColours) {
    GaugeScreen g;
    showGaugeScale(g.screen);
    EXPECT_EQ(g.console.textAt(24, 1, 56), "   %  1                       50                     100");
    EXPECT_EQ(g.console.textAt(24, 57, 24), std::string(24, 'x'));
    // The gauge has to set 7 on 0 itself, since the current colours are 3 on 5 when it is called.
    EXPECT_EQ(g.console.at(24, 4), (Cell{'%', 7, 0}));
    EXPECT_EQ(g.console.at(24, 56), (Cell{'0', 7, 0}));
    EXPECT_EQ(g.console.textAt(23, 1, 80), std::string(80, 'x')) << "nothing scrolls";
    EXPECT_EQ(g.screen.row(), 24);
    EXPECT_EQ(g.screen.column(), 57);
}

struct StepCase {
    std::int64_t item;
    std::int64_t items;
    const char* number;  // columns 1 to 5
    int bars;
};

// GoogleTest finds this through the parameter's type and prints, say, "2 of 7" for a case instead
// of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.item << " of " << c.items; }

class GaugeStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GaugeStep, ShowsTheWholePercentAndAHalfBlockPerTwoPercent) {
    const StepCase& c = GetParam();
    GaugeScreen g;
    showGaugeScale(g.screen);
    showGaugeStep(g.screen, gaugePercent(c.item, c.items));
    // Five columns of number and a blank put the first bar in column 7. For 1 of 3, 33.3 percent
    // gives "   33", a blank and 16 bars, 22 cells in total.
    std::string expected = std::string(c.number) + " " + std::string(static_cast<std::size_t>(c.bars), kBar);
    // The rest of the row must still hold markers: a step does not blank the cells behind its bar.
    expected += std::string(80 - expected.size(), 'x');
    EXPECT_EQ(g.console.rowText(25), expected) << c.item << " of " << c.items;
    EXPECT_EQ(g.console.at(25, 6), (Cell{' ', 7, 0}));
    EXPECT_EQ(g.console.textAt(24, 1, 56), std::string(kGaugeScale)) << "nothing scrolls";
    EXPECT_EQ(g.console.textAt(1, 1, 80), std::string(80, 'x')) << "nothing scrolls";
}

// Number and bar are both cut down, never rounded up: 199999 of 200000 is 99.9995 percent and
// shows 99 with 49 bars, and 2 of 7 is 28.57 percent and shows 28 with 14.
INSTANTIATE_TEST_SUITE_P(Items, GaugeStep, ::testing::Values(
    StepCase{1, 1, "  100", 50},
    StepCase{1, 3, "   33", 16},
    StepCase{2, 3, "   66", 33},
    StepCase{3, 3, "  100", 50},
    StepCase{1, 2, "   50", 25},
    StepCase{2, 7, "   28", 14},
    StepCase{0, 5, "    0", 0},
    StepCase{1, 200000, "    0", 0},
    StepCase{199999, 200000, "   99", 49},
    StepCase{32766, 32767, "   99", 49}));

TEST(ProgressGauge, ALaterStepCoversTheEarlierOne) {
    GaugeScreen g;
    showGaugeScale(g.screen);
    // The steps show 33, 66 and 100 on the same row; the last takes 6 + 50 = 56 cells, so column
    // 57 keeps its marker.
    for (int i = 1; i <= 3; ++i) showGaugeStep(g.screen, gaugePercent(i, 3));
    EXPECT_EQ(g.console.textAt(25, 1, 57), "  100 " + std::string(50, kBar) + "x");
    EXPECT_EQ(g.console.at(25, 56), (Cell{static_cast<std::uint8_t>(223), 7, 0}));
}

TEST(ProgressGauge, RepeatedFullStepsStayWithinColumn56) {
    GaugeScreen g;
    showGaugeScale(g.screen);
    showGaugeStep(g.screen, 100.0);
    // Drawing the full bar twice shows that the second step starts again at column 1 and does not
    // go on from column 57.
    showGaugeStep(g.screen, 100.0);
    EXPECT_EQ(g.console.textAt(25, 57, 24), std::string(24, 'x'));
    EXPECT_EQ(g.console.textAt(1, 1, 80), std::string(80, 'x')) << "nothing scrolls";
}

}  // namespace
}  // namespace vc::test
