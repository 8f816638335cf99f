// keysOneEditApart against the plain comparison of every pair of keys, on every key of up to
// five letters of a small alphabet, where most keys have many neighbours of every kind of edit,
// and on random keys of many lengths, where a bucket holds keys of many hashes.
#include "similar/AlikeKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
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

std::vector<std::vector<std::int32_t>> listsOf(const AlikeKeyLists& lists) {
    std::vector<std::vector<std::int32_t>> out;
    for (std::size_t k = 0; k < lists.size(); ++k) out.emplace_back(lists.of(k).begin(), lists.of(k).end());
    return out;
}

// The pairs of the plain comparison of every pair of keys; returns how many.
std::size_t expectThePlainPairs(const std::vector<std::string_view>& keys) {
    const std::vector<std::vector<std::int32_t>> alike = listsOf(keysOneEditApart(keys));
    EXPECT_EQ(alike.size(), keys.size());
    if (alike.size() != keys.size()) return 0;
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
    return pairs;
}

TEST(AlikeKeys, FindEveryPairThatThePlainComparisonFinds) {
    const std::vector<std::string> texts = everyKeyUpTo(5, "ABC");
    const std::size_t pairs = expectThePlainPairs(std::vector<std::string_view>(texts.begin(), texts.end()));
    EXPECT_GT(pairs, texts.size());  // swaps, doubled letters and every kind of edit among them
}

TEST(AlikeKeys, FindThePlainPairsAmongRandomKeysOfManyLengths) {
    std::mt19937 random(7);
    for (const int count : {1, 2, 40, 3000}) {
        std::set<std::string> distinct;
        while (distinct.size() < static_cast<std::size_t>(count)) {
            std::string key(random() % 9, ' ');
            for (char& c : key) c = static_cast<char>('A' + random() % 4);
            distinct.insert(key);
        }
        std::vector<std::string> texts(distinct.begin(), distinct.end());
        std::shuffle(texts.begin(), texts.end(), random);
        const std::size_t pairs = expectThePlainPairs(std::vector<std::string_view>(texts.begin(), texts.end()));
        if (count >= 3000) {
            EXPECT_GT(pairs, texts.size() / 2) << count;
        }
    }
}

TEST(AlikeKeys, ShortKeysMeetOnlyLongerOnesAndSwapsCountAsOneEdit) {
    const std::vector<std::string_view> keys{"AL", "ED", "AB", "ALE", "LAE", "EDD", "ALES", "X"};
    const std::vector<std::vector<std::int32_t>> expected{{3}, {5}, {}, {0, 4, 6}, {3}, {1}, {3}, {}};
    EXPECT_EQ(listsOf(keysOneEditApart(keys)), expected);
    EXPECT_EQ(keysOneEditApart({}).size(), 0u);
}

TEST(AlikeKeys, TheHashGoesOnFromTheTextBefore) {
    for (const std::string_view text : {"", "A", "SMITH", "MACDONALD"})
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            EXPECT_EQ(formHash(text.substr(cut), std::string::npos, formHash(text.substr(0, cut))), formHash(text)) << text;
            if (cut < text.size()) {
                EXPECT_EQ(formHash(text.substr(cut + 1), std::string::npos, formHash(text.substr(0, cut))), formHash(text, cut));
            }
        }
    EXPECT_NE(formHash("AB"), formHash("BA"));
}

}  // namespace
}  // namespace vc
