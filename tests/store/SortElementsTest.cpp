// sortElements on the name table and on numeric arrays: the refusals and their codes, the
// orders of the three key types, and the order in which equal keys end up, worked by hand
// from the steps of the quicksort and the comb sort.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/RecordStore.h"
#include "tests/support/NameTableBuilder.h"

namespace vc::test {
namespace {

using Names = std::vector<std::string>;
using Origins = std::vector<std::int32_t>;

class NameSort : public testing::Test {
protected:
    // Builds a table of the names at 1..N, sorts 1..N by name and returns the result code.
    int sortNames(const Names& names, std::int16_t exactCase = 0, std::int16_t descending = 0) {
        handle = createNameTable(store, names);
        count = static_cast<std::int32_t>(names.size());
        ArrayRequest request = nameSort(handle, 1, count);
        request.exactCase = exactCase;
        request.descending = descending;
        return store.sortElements(request);
    }
    Names sorted() const { return namesOf(store, handle, count); }
    Origins origins() const { return originsOf(store, handle, count); }

    RecordStore store;
    std::int16_t handle = 0;
    std::int32_t count = 0;
};

TEST_F(NameSort, EqualKeysEndInTheOrderOfTheQuicksortSteps) {
    // lo 1, hi 6: pivot 3 (Adams). Scan up stops at once at 1 (Brown); scan down passes
    // 5, 4, 3, 2 and meets i at 1; p 3 > i 1, so Adams and Brown swap. Left part empty; the
    // right part 2..5 takes pivot 3 (Brown): scan up passes BROWN and the pivot and stops at
    // Clark (4); scan down meets it at 4; i becomes 3, the pivot's own place. Left 2..2 is
    // done, right 4..5 is a sorted pair.
    ASSERT_EQ(sortNames({"Brown", "BROWN", "Adams", "Clark", "Evans"}), 0);
    EXPECT_EQ(sorted(), (Names{"Adams", "BROWN", "Brown", "Clark", "Evans"}));
    EXPECT_EQ(origins(), (Origins{3, 2, 1, 4, 5}));
}

TEST_F(NameSort, TheTwoElementRuleAndThePivotPlacementDecideTies) {
    // b, B, a: lo 1, hi 4, pivot 2 (B). Scan up passes b (equal), the pivot and a, and runs
    // into j at 4; i drops to 3 and the pivot swaps with it: b, a, B. The left part 1..2 is a
    // pair out of order and swaps: a, b, B.
    ASSERT_EQ(sortNames({"b", "B", "a"}), 0);
    EXPECT_EQ(sorted(), (Names{"a", "b", "B"}));
    EXPECT_EQ(origins(), (Origins{3, 1, 2}));
}

TEST_F(NameSort, WithoutWorkspaceTheCombSortDecidesTies) {
    // n 3: gap 2 compares b with a and swaps (a, B, b); gap 1 finds nothing greater, but the
    // pass before swapped, so one more gap-1 pass runs and finds nothing: done.
    store.denyWorkspace(true);
    ASSERT_EQ(sortNames({"b", "B", "a"}), 0);
    EXPECT_EQ(sorted(), (Names{"a", "B", "b"}));
    EXPECT_EQ(origins(), (Origins{3, 2, 1}));
}

TEST_F(NameSort, OrderOfFoldedTextKeys) {
    // "_" (95) and "[" (91) come before A, which counts as a (97); blank padding puts SMITH
    // before SMITHE; bytes from 128 up follow every letter and are never folded.
    const std::string uber = "\x81" "ber";   // u with diaeresis
    const std::string bigA = "\x8E" "ngel";  // A with diaeresis
    const std::string smallA = "\x84" "ngel";
    ASSERT_EQ(sortNames({"SMITHE", bigA, "zeta", "Adams", uber, "_Lee", "SMITH", smallA, "[Box", "adamson"}), 0);
    EXPECT_EQ(sorted(), (Names{"[Box", "_Lee", "Adams", "adamson", "SMITH", "SMITHE", "zeta", uber, smallA, bigA}));
}

TEST_F(NameSort, ExactCaseComparesTheBytesAsTheyAre) {
    ASSERT_EQ(sortNames({"apple", "_Lee", "Cherry", "banana", "Apple"}, 1), 0);
    EXPECT_EQ(sorted(), (Names{"Apple", "Cherry", "_Lee", "apple", "banana"}));
}

TEST_F(NameSort, DescendingReversesTheOrder) {
    ASSERT_EQ(sortNames({"Clark", "adams", "Evans", "brown", "Dow"}, 0, 1), 0);
    EXPECT_EQ(sorted(), (Names{"Evans", "Dow", "Clark", "brown", "adams"}));
}

TEST_F(NameSort, OnlyTheRangeMovesAndElementZeroStaysZero) {
    handle = createNameTable(store, {"e", "d", "c", "b", "a"});
    count = 5;
    ASSERT_EQ(store.sortElements(nameSort(handle, 2, 4)), 0);
    EXPECT_EQ(namesOf(store, handle, 5), (Names{"e", "b", "c", "d", "a"}));
    NameEntry zero{};
    NameEntry first = entryAt(store, handle, 0);
    EXPECT_EQ(std::memcmp(&first, &zero, sizeof zero), 0);
}

TEST_F(NameSort, TheRangeIsClampedWithoutChangingTheRequest) {
    handle = createNameTable(store, {"c", "b", "a"});
    count = 3;
    ArrayRequest request = nameSort(handle, -7, 1000);
    ASSERT_EQ(store.sortElements(request), 0);
    EXPECT_EQ(request.first(), -7);
    EXPECT_EQ(request.last, 1000);
    // Element 0 (sixteen zero bytes) took part and sorts first.
    EXPECT_EQ(entryAt(store, handle, 0).oldNumber, 0);
    EXPECT_EQ(namesOf(store, handle, 3), (Names{"a", "b", "c"}));
}

struct RefusalCase {
    const char* what;
    void (*change)(ArrayRequest&, std::int16_t handle);
    int expected;
};

TEST_F(NameSort, RefusedRequestsMoveNothing) {
    const RefusalCase cases[] = {
        {"handle 0", [](ArrayRequest& r, std::int16_t) { r.handle = 0; }, -1},
        {"handle 512", [](ArrayRequest& r, std::int16_t) { r.handle = 512; }, -1},
        {"free slot 2", [](ArrayRequest& r, std::int16_t) { r.handle = 766; }, -1},
        {"integer of 3 bytes", [](ArrayRequest& r, std::int16_t) { r.keyType = 0; r.keyLength = 3; }, -1},
        {"key beyond the element", [](ArrayRequest& r, std::int16_t) { r.keyOffset() = 30; r.keyLength = 8; }, -1},
        {"float of the whole element", [](ArrayRequest& r, std::int16_t) { r.keyType = 1; r.keyLength = 0; }, -1},
        {"last below first", [](ArrayRequest& r, std::int16_t) { r.first() = 4; r.last = 3; }, -4},
        {"negative last", [](ArrayRequest& r, std::int16_t) { r.first() = 0; r.last = -1; }, -4},
        {"first beyond the end", [](ArrayRequest& r, std::int16_t) { r.first() = 6; r.last = 9; }, -4},
    };
    for (const RefusalCase& c : cases) {
        RecordStore local;
        std::int16_t h = createNameTable(local, {"e", "d", "c", "b", "a"});
        ArrayRequest request = nameSort(h, 1, 5);
        c.change(request, h);
        EXPECT_EQ(local.sortElements(request), c.expected) << c.what;
        EXPECT_EQ(namesOf(local, h, 5), (Names{"e", "d", "c", "b", "a"})) << c.what;
    }
}

TEST_F(NameSort, ARangeOfOneElementIsSortedAlready) {
    handle = createNameTable(store, {"b", "a"});
    EXPECT_EQ(store.sortElements(nameSort(handle, 2, 2)), 0);
    EXPECT_EQ(store.sortElements(nameSort(handle, 2, 99)), 0);  // last cut to 2
    EXPECT_EQ(namesOf(store, handle, 2), (Names{"b", "a"}));
}

TEST_F(NameSort, AReleasedArrayIsNoLongerSorted) {
    handle = createNameTable(store, {"b", "a"});
    ASSERT_EQ(store.releaseArray(handle), 0);
    EXPECT_EQ(store.sortElements(nameSort(handle, 1, 2)), -1);
}

// A table of N=0 holds element 0 only: last 0 is below first 1.
TEST_F(NameSort, AnEmptyNameTableIsABoundsError) { EXPECT_EQ(sortNames({}), -4); }

// Numeric keys on the name table's count and number fields.
class NumericSort : public testing::Test {
protected:
    void build(const std::vector<std::int32_t>& useCounts) {
        handle = createNameTable(store, Names(useCounts.size(), "x"));
        count = static_cast<std::int32_t>(useCounts.size());
        for (std::int32_t i = 1; i <= count; ++i) {
            NameEntry entry = entryAt(store, handle, i);
            entry.useCount = useCounts[static_cast<std::size_t>(i - 1)];
            store.putElement(handle, i, &entry);
        }
    }
    std::vector<std::int32_t> useCounts() const {
        std::vector<std::int32_t> values;
        for (std::int32_t i = 1; i <= count; ++i) values.push_back(entryAt(store, handle, i).useCount);
        return values;
    }
    ArrayRequest byUseCount(std::int16_t descending = 0) const {
        ArrayRequest request = nameSort(handle, 1, count);
        request.keyOffset() = 16;
        request.keyLength = 4;
        request.keyType = 0;
        request.descending = descending;
        return request;
    }

    RecordStore store;
    std::int16_t handle = 0;
    std::int32_t count = 0;
};

TEST_F(NumericSort, FourByteIntegersAreSigned) {
    build({65536, -1, 1, 0, 65535, -65536, 2147483647, -2147483647 - 1});
    ASSERT_EQ(store.sortElements(byUseCount()), 0);
    EXPECT_EQ(useCounts(), (std::vector<std::int32_t>{-2147483647 - 1, -65536, -1, 0, 1, 65535, 65536, 2147483647}));
    ASSERT_EQ(store.sortElements(byUseCount(1)), 0);
    EXPECT_EQ(useCounts(), (std::vector<std::int32_t>{2147483647, 65536, 65535, 1, 0, -1, -65536, -2147483647 - 1}));
}

TEST_F(NumericSort, AnyOtherKeyTypeSortsAsInteger) {
    build({3, -3, 0});
    ArrayRequest request = byUseCount();
    request.keyType = 9;
    ASSERT_EQ(store.sortElements(request), 0);
    EXPECT_EQ(useCounts(), (std::vector<std::int32_t>{-3, 0, 3}));
}

TEST_F(NumericSort, TwoByteKeysReadOnlyTheirTwoBytes) {
    // The low halves -1 (0xFFFF), 1 and 0; the high halves would order them otherwise.
    build({0x0001FFFF, 0x7FFF0001, 0x10000000});
    ArrayRequest request = byUseCount();
    request.keyLength = 2;
    ASSERT_EQ(store.sortElements(request), 0);
    EXPECT_EQ(useCounts(), (std::vector<std::int32_t>{0x0001FFFF, 0x10000000, 0x7FFF0001}));
}

TEST_F(NumericSort, EightByteKeysSpanTwoFields) {
    // oldNumber (bytes 20-23) is the low half, leftLink (24-27) the high half.
    build({0, 0, 0, 0});
    const std::int64_t values[] = {-1, 1LL << 33, 5, -(1LL << 40)};
    for (std::int32_t i = 1; i <= 4; ++i) {
        NameEntry entry = entryAt(store, handle, i);
        entry.useCount = i;
        std::memcpy(&entry.oldNumber, &values[i - 1], 8);
        store.putElement(handle, i, &entry);
    }
    ArrayRequest request = byUseCount();
    request.keyOffset() = 20;
    request.keyLength = 8;
    ASSERT_EQ(store.sortElements(request), 0);
    EXPECT_EQ(useCounts(), (std::vector<std::int32_t>{4, 1, 3, 2}));
}

// Arrays of floating-point elements with a payload after the key.
template <typename T>
std::vector<T> sortFloats(const std::vector<T>& keys, std::int16_t descending) {
    struct Element {
        T key;
        std::int32_t payload;
    };
    RecordStore store;
    ArrayRequest create;
    create.elementSize = static_cast<std::int16_t>(sizeof(Element));
    create.storage = 1;
    create.elementCount = static_cast<std::int32_t>(keys.size());
    Element zero{};
    std::int16_t handle = store.createArray(&zero, create);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Element e{keys[i], static_cast<std::int32_t>(i)};
        store.putElement(handle, static_cast<std::int32_t>(i), &e);
    }
    ArrayRequest request;
    request.handle = handle;
    request.first() = 0;
    request.last = create.elementCount - 1;
    request.keyType = 1;
    request.keyOffset() = 0;
    request.keyLength = static_cast<std::int16_t>(sizeof(T));
    request.descending = descending;
    EXPECT_EQ(store.sortElements(request), 0);
    std::vector<T> out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Element e{};
        store.getElement(handle, static_cast<std::int32_t>(i), &e);
        EXPECT_EQ(e.key, keys[static_cast<std::size_t>(e.payload)]) << "whole elements move";
        out.push_back(e.key);
    }
    return out;
}

TEST(FloatSort, SinglesAndDoublesSortByValue) {
    EXPECT_EQ(sortFloats<float>({2.0f, -1.5f, 0.25f, -100.0f, 1.0f}, 0),
              (std::vector<float>{-100.0f, -1.5f, 0.25f, 1.0f, 2.0f}));
    EXPECT_EQ(sortFloats<double>({1e300, -2.5, 1e-300, -1e300, 0.0}, 0),
              (std::vector<double>{-1e300, -2.5, 0.0, 1e-300, 1e300}));
    EXPECT_EQ(sortFloats<double>({1.0, 3.0, 2.0}, 1), (std::vector<double>{3.0, 2.0, 1.0}));
}

}  // namespace
}  // namespace vc::test
