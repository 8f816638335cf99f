// The ways into the comb sort: a quicksort stack that runs full, a workspace that is too
// large, and one that cannot be had; and a randomised check that every sort leaves its range
// in order, as a permutation, with everything outside the range untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "store/SortAlgorithms.h"
#include "tests/support/NameTableBuilder.h"

namespace vc::test {
namespace {

using Origins = std::vector<std::int32_t>;

// The name sort's key over a plain vector of entries, for driving the quicksort directly.
SortRange rangeOver(std::vector<NameEntry>& entries) {
    KeyDescription key;
    EXPECT_TRUE(describeKey(nameSort(0, 0, 0), kNameEntrySize, key));
    return SortRange{reinterpret_cast<std::uint8_t*>(entries.data()), kNameEntrySize, key};
}

std::vector<NameEntry> entriesOf(const RecordStore& store, std::int16_t handle, std::int32_t count) {
    std::vector<NameEntry> entries;
    for (std::int32_t i = 0; i <= count; ++i) entries.push_back(entryAt(store, handle, i));
    return entries;
}

Origins originsIn(const std::vector<NameEntry>& entries) {
    Origins origins;
    for (std::size_t i = 1; i < entries.size(); ++i) origins.push_back(entries[i].oldNumber);
    return origins;
}

// A range of 600 has a workspace of max(599, 2080) div 4 = 520 entries. Equal keys put
// every pivot at the top of its part, so the left parts nest one level per element and
// the stack runs full long before the quicksort could finish.
constexpr std::size_t kStackOf600 = 520;

TEST(SortFallback, SixHundredEqualKeysGoByWayOfTheCombSort) {
    RecordStore store;
    std::int16_t handle = createNameTable(store, std::vector<std::string>(600, "Smith"));
    std::vector<NameEntry> abandoned = entriesOf(store, handle, 600);
    std::vector<NameEntry> completed = abandoned;
    std::uint32_t small[kStackOf600];
    std::vector<std::uint32_t> large(600);
    ASSERT_FALSE(quickSort(rangeOver(abandoned), 1, 600, small));
    ASSERT_TRUE(quickSort(rangeOver(completed), 1, 600, large));

    ASSERT_EQ(store.sortElements(nameSort(handle, 1, 600)), 0);
    // The comb sort swaps no equal keys, so the quicksort's swaps up to the moment it gave
    // up are all there is; a quicksort allowed to finish leaves another order.
    Origins result = originsOf(store, handle, 600);
    EXPECT_EQ(result, originsIn(abandoned));
    EXPECT_NE(result, originsIn(completed));
}

TEST(SortFallback, TheCombSortFinishesWhatTheQuicksortLeft) {
    // 598 equal keys, then Z and Y: the first partition leaves Z and Y as its right part,
    // which the quicksort only reaches after the left part, and it never gets there.
    std::vector<std::string> names(598, "Mills");
    names.push_back("Zorn");
    names.push_back("Young");
    RecordStore store;
    std::int16_t handle = createNameTable(store, names);
    std::vector<NameEntry> abandoned = entriesOf(store, handle, 600);
    std::uint32_t small[kStackOf600];
    ASSERT_FALSE(quickSort(rangeOver(abandoned), 1, 600, small));
    ASSERT_EQ(trimTrailingBlanks(nameField(abandoned[599])), "Zorn");

    ASSERT_EQ(store.sortElements(nameSort(handle, 1, 600)), 0);
    Origins expected = originsIn(abandoned);
    std::swap(expected[598], expected[599]);
    EXPECT_EQ(originsOf(store, handle, 600), expected);
    EXPECT_EQ(trimTrailingBlanks(nameField(entryAt(store, handle, 599))), "Young");
    EXPECT_EQ(trimTrailingBlanks(nameField(entryAt(store, handle, 600))), "Zorn");
}

// Elements of 12 bytes: an 8-byte text key, then the element's original index.
struct Keyed {
    char key[8];
    std::int32_t origin;
};

// b, B, a at 0..2 over a sorted background of keys c0000003, c0000004, ... that are all
// greater. The background makes no swaps in either sort, so only the three move:
//  - quicksort: every pivot is the middle of a sorted left part and stays put; with a count
//    of 2^k or 2^k + 1 the left parts shrink through 15, 7 and 3 elements, so the part
//    0..2 remains with B as its pivot, and as in the small example that ends a, b, B
//    (origins 2, 0, 1);
//  - comb sort: gaps of 3 and more find nothing; gap 2 swaps b and a; gap 1 finds nothing:
//    a, B, b (origins 2, 1, 0).
Origins sortBackground(std::int32_t count, bool denyWorkspace) {
    RecordStore store;
    store.denyWorkspace(denyWorkspace);
    ArrayRequest create;
    create.elementSize = sizeof(Keyed);
    create.storage = 1;
    create.elementCount = count;
    Keyed zero{};
    std::int16_t handle = store.createArray(&zero, create);
    for (std::int32_t i = 0; i < count; ++i) {
        Keyed element{};
        char text[16];
        if (i < 3)
            std::snprintf(text, sizeof text, "%-8s", i == 0 ? "b" : i == 1 ? "B" : "a");
        else
            std::snprintf(text, sizeof text, "c%07d", static_cast<int>(i));
        std::memcpy(element.key, text, 8);
        element.origin = i;
        store.putElement(handle, i, &element);
    }
    ArrayRequest request;
    request.handle = handle;
    request.first() = 0;
    request.last = count - 1;
    request.keyOffset() = 0;
    request.keyLength = 8;
    request.keyType = 2;
    request.exactCase = 0;
    request.descending = 0;
    EXPECT_EQ(store.sortElements(request), 0);
    Origins origins;
    for (std::int32_t i = 0; i < count; ++i) {
        Keyed element{};
        store.getElement(handle, i, &element);
        if (i < 3) {
            origins.push_back(element.origin);
        } else {
            EXPECT_EQ(element.origin, i);
        }
    }
    return origins;
}

TEST(SortFallback, AWorkspaceOf65536EntriesOrMoreMeansTheCombSort) {
    // last - first 262,143: 65,535 entries, quicksort. 262,144: 65,536 entries, comb sort.
    EXPECT_EQ(sortBackground(262144, false), (Origins{2, 0, 1}));
    EXPECT_EQ(sortBackground(262145, false), (Origins{2, 1, 0}));
}

TEST(SortFallback, AWorkspaceThatCannotBeHadMeansTheCombSort) {
    EXPECT_EQ(sortBackground(1024, false), (Origins{2, 0, 1}));
    EXPECT_EQ(sortBackground(1024, true), (Origins{2, 1, 0}));
}

// Random tables, ranges and keys: sorted, a permutation, and nothing outside the range moved.
TEST(SortProperty, EverySortLeavesItsRangeInOrderAsAPermutation) {
    const std::vector<std::string> pool = {"Smith", "SMITH", "smith", "Smithe", "Jones", "JONES", "McDonald",
                                           "MCDONALD", "_Lee", "[Box", "\x81" "ber", "\x8E" "ngel", "Adams", ""};
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
        const std::int32_t count = std::uniform_int_distribution<std::int32_t>(0, 2500)(random);
        const std::size_t distinct = std::uniform_int_distribution<std::size_t>(1, pool.size())(random);
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < count; ++i)
            names.push_back(pool[std::uniform_int_distribution<std::size_t>(0, distinct - 1)(random)]);
        RecordStore store;
        store.denyWorkspace(round % 5 == 4);
        std::int16_t handle = createNameTable(store, names);
        for (std::int32_t i = 1; i <= count; ++i) {
            NameEntry entry = entryAt(store, handle, i);
            entry.useCount = std::uniform_int_distribution<std::int32_t>(-3, 3)(random) * 65535;
            entry.leftLink = std::uniform_int_distribution<std::int32_t>(-2, 2)(random);
            store.putElement(handle, i, &entry);
        }

        ArrayRequest request = nameSort(handle, 1, count);
        switch (round % 4) {
        case 0: break;
        case 1: request.exactCase = 1; request.keyLength = 0; break;  // the whole element as text
        case 2: request.keyType = 0; request.keyOffset() = 16; request.keyLength = 4; break;
        case 3: request.keyType = 0; request.keyOffset() = 20; request.keyLength = 8; break;
        }
        request.descending = static_cast<std::int16_t>(round % 3 == 0);
        request.first() = std::uniform_int_distribution<std::int32_t>(-2, std::max(1, count / 3))(random);
        request.last = std::uniform_int_distribution<std::int32_t>(count / 2, count + 5)(random);
        const std::int32_t first = std::max(request.first(), 0);
        const std::int32_t last = std::min(request.last, count);
        SCOPED_TRACE(testing::Message() << "round " << round << " range " << first << ".." << last);

        std::vector<NameEntry> before = entriesOf(store, handle, count);
        ASSERT_EQ(store.sortElements(request), last < first ? -4 : 0);
        std::vector<NameEntry> after = entriesOf(store, handle, count);

        auto image = [](const NameEntry& e) { return std::string(reinterpret_cast<const char*>(&e), sizeof e); };
        std::vector<std::string> inBefore, inAfter;
        for (std::int32_t i = 0; i <= count; ++i) {
            if (i >= first && i <= last) {
                inBefore.push_back(image(before[static_cast<std::size_t>(i)]));
                inAfter.push_back(image(after[static_cast<std::size_t>(i)]));
            } else {
                ASSERT_EQ(image(before[static_cast<std::size_t>(i)]), image(after[static_cast<std::size_t>(i)]))
                    << "outside the range at " << i;
            }
        }
        std::sort(inBefore.begin(), inBefore.end());
        std::sort(inAfter.begin(), inAfter.end());
        ASSERT_EQ(inBefore, inAfter) << "not a permutation";

        KeyDescription key;
        ASSERT_TRUE(describeKey(request, kNameEntrySize, key));
        const int direction = key.descending ? -1 : 1;
        for (std::int32_t i = first; i < last; ++i) {
            const auto* a = reinterpret_cast<const std::uint8_t*>(&after[static_cast<std::size_t>(i)]);
            const auto* b = reinterpret_cast<const std::uint8_t*>(&after[static_cast<std::size_t>(i) + 1]);
            ASSERT_LE(direction * compareKeys(key, a, b), 0) << "out of order at " << i;
        }
    }
}

}  // namespace
}  // namespace vc::test
