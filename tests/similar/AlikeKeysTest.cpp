// keysOneEditApart against the plain comparison of every pair of keys, on every key of up to
// five letters of a small alphabet, where most keys have many neighbours of every kind of edit.
#include "similar/AlikeKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "similar/EditDistance.h"

namespace vc {
namespace {

std::vector<std::string> everyKeyUpTo(std::size_t length, const std::string& letters) {
    std::vector<std::string> keys{""}, out;
    for (std::size_t n = 1; n <= length; ++n) {
        std::vector<std::string> longer;
        for (const std::string& key : keys)
            for (char c : letters) longer.push_back(key + c);
        out.insert(out.end(), longer.begin(), longer.end());
        keys = std::move(longer);
    }
    return out;
}

TEST(AlikeKeys, FindEveryPairThatThePlainComparisonFinds) {
    const std::vector<std::string> texts = everyKeyUpTo(5, "ABC");
    const std::vector<std::string_view> keys(texts.begin(), texts.end());
    const std::vector<std::vector<std::int32_t>> alike = keysOneEditApart(keys);
    ASSERT_EQ(alike.size(), keys.size());
    std::size_t pairs = 0;
    for (std::size_t a = 0; a < keys.size(); ++a) {
        std::vector<std::int32_t> plain;
        for (std::size_t b = 0; b < keys.size(); ++b)
            if (b != a && std::max(keys[a].size(), keys[b].size()) >= kShortestDeletable &&
                editDistance(keys[a], keys[b], 1) == 1)
                plain.push_back(static_cast<std::int32_t>(b));
        EXPECT_EQ(alike[a], plain) << keys[a];
        pairs += plain.size();
    }
    EXPECT_GT(pairs, keys.size());  // swaps, doubled letters and every kind of edit among them
}

TEST(AlikeKeys, ShortKeysMeetOnlyLongerOnesAndSwapsCountAsOneEdit) {
    const std::vector<std::string_view> keys{"AL", "ED", "AB", "ALE", "LAE", "EDD", "ALES", "X"};
    const std::vector<std::vector<std::int32_t>> alike = keysOneEditApart(keys);
    const std::vector<std::vector<std::int32_t>> expected{{3}, {5}, {}, {0, 4, 6}, {3}, {1}, {3}, {}};
    EXPECT_EQ(alike, expected);
}

}  // namespace
}  // namespace vc
