// The gauge of a pass against the plain steps: after every step of many item counts the
// screen, the print position and the colours are what a paint of every step leaves; and it
// paints once for each whole percentage the pass shows, never for a step that shows the same.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "screen/ProgressGauge.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

// Counts the runs of text written into row 25 (the gauge's steps).
class CountingConsole : public VirtualConsole {
public:
    void putText(int row, int column, std::string_view text, int fg, int bg) override {
        if (row == 25) ++stepRuns;
        VirtualConsole::putText(row, column, text, fg, bg);
    }
    int stepRuns = 0;
};

struct Screens {
    VirtualConsole plainConsole;
    CountingConsole passConsole;
    Screen plain{plainConsole};
    Screen pass{passConsole};
    Screens() {
        // Colours and markers apart from the gauge's, so that a step that takes the wrong
        // colours or leaves a cell behind shows.
        for (Screen* screen : {&plain, &pass}) {
            screen->color(3, 5);
            for (int row = 1; row <= 25; ++row) screen->printAt(row, 1, std::string(80, 'x'));
        }
    }
};

std::vector<std::int64_t> itemCounts() {
    std::vector<std::int64_t> counts = {1, 2, 3, 7, 49, 99, 100, 101, 199, 200, 201, 333, 2000, 12207};
    std::mt19937 random(29);
    for (int k = 0; k < 12; ++k) counts.push_back(1 + static_cast<std::int64_t>(random() % 40000));
    return counts;
}

TEST(PassGauge, EveryStepLeavesTheScreenAPaintOfEveryStepLeaves) {
    for (std::int64_t n : itemCounts()) {
        Screens s;
        showGaugeScale(s.plain);
        PassGauge gauge(s.pass, n);
        for (std::int64_t i = 1; i <= n; ++i) {
            showGaugeStep(s.plain, gaugePercent(i, n));
            gauge.step(i);
            ASSERT_EQ(s.passConsole.rowText(25), s.plainConsole.rowText(25)) << i << " of " << n;
            ASSERT_EQ(s.passConsole.at(25, 1), s.plainConsole.at(25, 1)) << i << " of " << n;
            ASSERT_EQ(s.passConsole.at(25, 56), s.plainConsole.at(25, 56)) << i << " of " << n;
            ASSERT_EQ(s.pass.row(), s.plain.row()) << i << " of " << n;
            ASSERT_EQ(s.pass.column(), s.plain.column()) << i << " of " << n;
        }
        EXPECT_EQ(s.passConsole.dump(), s.plainConsole.dump()) << n;
        EXPECT_EQ(s.pass.fg(), s.plain.fg());
        EXPECT_EQ(s.pass.bg(), s.plain.bg());
    }
}

TEST(PassGauge, PaintsOnceForEachWholePercentageShown) {
    for (std::int64_t n : itemCounts()) {
        Screens s;
        PassGauge gauge(s.pass, n);
        const int before = s.passConsole.stepRuns;
        std::set<std::int64_t> shown;
        for (std::int64_t i = 1; i <= n; ++i) {
            gauge.step(i);
            shown.insert(i * 100 / n);
        }
        EXPECT_EQ(s.passConsole.stepRuns - before, static_cast<int>(shown.size())) << n;
        EXPECT_LE(shown.size(), 101u);
    }
}

}  // namespace
}  // namespace vc::test
