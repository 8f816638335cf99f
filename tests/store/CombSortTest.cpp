// The comb sort's own steps, which the sorts on whole elements and on packed keys share: the
// gaps shrink by 16/21 with 9 and 10 made 11, each pass compares i with i + gap from the
// first place up, and passes at gap 1 go on until one swaps nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "store/CombSort.h"

namespace vc {
namespace {

struct Pass {
    std::int64_t gap;
    std::int64_t compares;
    bool operator==(const Pass&) const = default;
};

// Sorts values[first..last] and gives the passes it made, each checked to compare i with
// i + gap for i from first to last - gap in turn.
std::vector<Pass> passesOf(std::vector<int>& values, std::int64_t first, std::int64_t last) {
    std::vector<std::pair<std::int64_t, std::int64_t>> compared;
    combSortSteps(
        first, last,
        [&](std::int64_t i, std::int64_t j) {
            compared.emplace_back(i, j);
            return values[static_cast<std::size_t>(i)] > values[static_cast<std::size_t>(j)];
        },
        [&](std::int64_t i, std::int64_t j) { std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]); });
    std::vector<Pass> passes;
    for (std::size_t k = 0; k < compared.size(); ++k) {
        const auto [i, j] = compared[k];
        if (i == first) passes.push_back(Pass{j - i, 0});
        EXPECT_FALSE(passes.empty());
        if (passes.empty()) break;
        EXPECT_EQ(j - i, passes.back().gap) << "compare " << k;
        EXPECT_EQ(i, first + passes.back().compares) << "compare " << k;
        ++passes.back().compares;
    }
    for (const Pass& pass : passes) EXPECT_EQ(pass.compares, last - first + 1 - pass.gap) << "gap " << pass.gap;
    return passes;
}

std::vector<std::int64_t> gapsOf(const std::vector<Pass>& passes) {
    std::vector<std::int64_t> gaps;
    for (const Pass& pass : passes) gaps.push_back(pass.gap);
    return gaps;
}

TEST(CombSort, TheGapsShrinkBySixteenTwentyFirstsWithNineAndTenMadeEleven) {
    struct Case {
        int count;
        std::int64_t first;
        std::vector<std::int64_t> gaps;  // of a range already in order: one pass at gap 1
    };
    const Case cases[] = {
        {100, 0, {76, 57, 43, 32, 24, 18, 13, 11, 8, 6, 4, 3, 2, 1}},
        {100, 5, {76, 57, 43, 32, 24, 18, 13, 11, 8, 6, 4, 3, 2, 1}},
        {13, 0, {11, 8, 6, 4, 3, 2, 1}},  // 13 x 16 / 21 is 9
        {14, 2, {11, 8, 6, 4, 3, 2, 1}},  // 14 x 16 / 21 is 10
        {2, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<int> values(static_cast<std::size_t>(c.first + c.count + 3));
        std::iota(values.begin(), values.end(), 0);
        const std::vector<int> before = values;
        EXPECT_EQ(gapsOf(passesOf(values, c.first, c.first + c.count - 1)), c.gaps);
        EXPECT_EQ(values, before);
    }
}

TEST(CombSort, PassesAtGapOneGoOnUntilOneSwapsNothingAndTheRangeAloneIsSorted) {
    // 9 8 ... 0 on places 1 to 10, with a sentinel either side that must stay.
    std::vector<int> values = {-100, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -200};
    const std::vector<Pass> passes = passesOf(values, 1, 10);
    EXPECT_EQ(values, (std::vector<int>{-100, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -200}));
    // 10 x 16 / 21 is 7, then 5, 3, 2, 1; the last pass swaps nothing.
    const std::vector<std::int64_t> gaps = gapsOf(passes);
    ASSERT_GE(gaps.size(), 6u);
    EXPECT_EQ(std::vector<std::int64_t>(gaps.begin(), gaps.begin() + 5), (std::vector<std::int64_t>{7, 5, 3, 2, 1}));
    EXPECT_TRUE(std::all_of(gaps.begin() + 4, gaps.end(), [](std::int64_t gap) { return gap == 1; }));

    // The same range sorted again makes exactly one pass per gap: none swaps.
    std::vector<int> sorted = values;
    EXPECT_EQ(gapsOf(passesOf(sorted, 1, 10)), (std::vector<std::int64_t>{7, 5, 3, 2, 1}));
}

}  // namespace
}  // namespace vc
