// The sorts on packed keys against the plain algorithms on whole elements, on many random
// tables full of keys that are equal once folded: the store's sort (quicksort, comb sort when
// the stack runs full or there is no workspace) and the Shell sort of the kept names must
// leave every element where the plain steps leave it, ties included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/AsciiLetters.h"
#include "store/FoldedKeySort.h"
#include "store/KeyCompare.h"
#include "store/NameEntry.h"
#include "store/RecordStore.h"
#include "store/SortAlgorithms.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes that make many keys equal once folded, and the six between the two alphabets that
// order differently folded down and folded up.
constexpr unsigned char kAlphabet[] = {'a', 'A', 'b', 'B', 'z', 'Z', '[', '_', '`', '^', ' ', 0xE9, 0x80, '0'};

struct SortCase {
    const char* label;
    int elementSize;
    std::int16_t keyType;
    std::int16_t keyOffset;
    std::int16_t keyLength;
    std::int16_t exactCase;
    std::int16_t descending;
};

constexpr SortCase kCases[] = {
    {"the name sort", 36, kTextKey, 0, 16, 0, 0},
    {"names, descending", 36, kTextKey, 0, 16, 0, 1},
    {"names, exact case", 36, kTextKey, 0, 16, 1, 0},
    {"a short text key inside", 20, kTextKey, 3, 5, 0, 0},
    {"a one-byte text key", 9, kTextKey, 8, 1, 0, 1},
    {"a text key by default length", 12, kTextKey, 2, 0, 0, 0},
    {"the old-number sort", 36, kIntegerKey, 20, 4, 0, 0},
    {"a 2-byte integer, descending", 10, kIntegerKey, 4, 2, 0, 1},
    {"an 8-byte integer", 16, kIntegerKey, 8, 8, 0, 0},
    {"another key type reads as an integer", 8, 7, 0, 8, 0, 0},
};

void PrintTo(const SortCase& c, std::ostream* out) { *out << c.label; }

// count elements of random bytes; the key bytes drawn from few values so that ties abound.
Bytes randomElements(std::mt19937& random, const SortCase& c, int count) {
    Bytes bytes(static_cast<std::size_t>(count * c.elementSize));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    const int keyLength = c.keyLength ? c.keyLength : c.elementSize - c.keyOffset;
    for (int i = 0; i < count; ++i) {
        std::uint8_t* key = bytes.data() + i * c.elementSize + c.keyOffset;
        const int used = static_cast<int>(random() % static_cast<unsigned>(keyLength + 1));
        for (int k = 0; k < keyLength; ++k) {
            if (c.keyType == kTextKey)
                key[k] = k < used ? kAlphabet[random() % std::size(kAlphabet)] : ' ';
            else
                key[k] = k < used ? static_cast<std::uint8_t>(random() % 3 == 0 ? 0xFF : random() % 3) : 0;
        }
    }
    return bytes;
}

ArrayRequest requestOf(const SortCase& c, std::int16_t handle, std::int32_t first, std::int32_t last) {
    ArrayRequest request;
    request.handle = handle;
    request.first() = first;
    request.last = last;
    request.keyOffset() = c.keyOffset;
    request.keyLength = c.keyLength;
    request.keyType = c.keyType;
    request.exactCase = c.exactCase;
    request.descending = c.descending;
    return request;
}

// What sortElements did before the keys were packed: the quicksort with the workspace of its
// size, or the comb sort without one or when the stack runs full, on the elements themselves.
void plainSort(Bytes& bytes, const SortCase& c, std::int64_t first, std::int64_t last, bool denied) {
    KeyDescription key;
    ASSERT_TRUE(describeKey(requestOf(c, 0, 0, 0), c.elementSize, key));
    const SortRange range{bytes.data(), c.elementSize, key};
    const std::int64_t capacity = std::max<std::int64_t>(last - first, 2080) / 4;
    if (denied || capacity >= 65536) {
        combSort(range, first, last);
        return;
    }
    std::vector<std::uint32_t> stack(static_cast<std::size_t>(capacity));
    if (!quickSort(range, first, last, stack)) combSort(range, first, last);
}

Bytes storedBytes(const RecordStore& store, std::int16_t handle, const SortCase& c, int count) {
    Bytes bytes(static_cast<std::size_t>(count * c.elementSize));
    for (int i = 0; i < count; ++i) store.getElement(handle, i, bytes.data() + i * c.elementSize);
    return bytes;
}

// The store's sort on a table of these bytes, read back whole.
Bytes storeSort(const Bytes& bytes, const SortCase& c, std::int32_t first, std::int32_t last, bool denied) {
    const int count = static_cast<int>(bytes.size()) / c.elementSize;
    RecordStore store;
    store.denyWorkspace(denied);
    ArrayRequest create;
    create.elementSize = static_cast<std::int16_t>(c.elementSize);
    create.storage = 1;
    create.elementCount = count;
    const Bytes zero(static_cast<std::size_t>(c.elementSize), 0);
    const std::int16_t handle = store.createArray(zero.data(), create);
    EXPECT_GT(handle, 0);
    for (int i = 0; i < count; ++i) store.putElement(handle, i, bytes.data() + i * c.elementSize);
    EXPECT_EQ(store.sortElements(requestOf(c, handle, first, last)), 0);
    return storedBytes(store, handle, c, count);
}

class PackedKeySort : public ::testing::TestWithParam<SortCase> {};

TEST_P(PackedKeySort, LeavesEveryElementWhereThePlainStepsLeaveIt) {
    const SortCase& c = GetParam();
    std::mt19937 random(20261225);
    for (int round = 0; round < 150; ++round) {
        const int count = 2 + static_cast<int>(random() % (round < 100 ? 60 : 3000));
        const Bytes bytes = randomElements(random, c, count);
        // Most rounds sort a range inside the table, so the elements around it must stay put.
        const auto first = static_cast<std::int32_t>(random() % 3);
        const auto last = static_cast<std::int32_t>(count - 1 - static_cast<int>(random() % 2));
        if (first >= last) continue;
        const bool denied = round % 7 == 3;
        Bytes expected = bytes;
        plainSort(expected, c, first, last, denied);
        ASSERT_EQ(storeSort(bytes, c, first, last, denied), expected)
            << c.label << ", round " << round << ", " << count << " elements";
    }
}

TEST_P(PackedKeySort, AStackThatRunsFullEndsInTheSameCombSort) {
    // Long runs of equal keys nest the quicksort one level per element: with 700 elements
    // the stack of 520 entries runs full, and the comb sort starts from where it stopped.
    const SortCase& c = GetParam();
    std::mt19937 random(7);
    Bytes bytes = randomElements(random, c, 700);
    for (int i = 0; i < 700; ++i)
        if (i % 9 != 0)
            std::memcpy(bytes.data() + i * c.elementSize + c.keyOffset, bytes.data() + c.keyOffset,
                        static_cast<std::size_t>(c.keyLength ? c.keyLength : c.elementSize - c.keyOffset));
    Bytes expected = bytes;
    plainSort(expected, c, 0, 699, false);
    EXPECT_EQ(storeSort(bytes, c, 0, 699, false), expected) << c.label;
}

TEST(PackedKeySortPlacement, DistinctConsecutiveNumbersEndAsThePlainSortOrdersThem) {
    // The old numbers 1 to N, shuffled as the alphabetising leaves them, are put in place in
    // one pass; a run from a negative start, descending, and a run with one number twice (which
    // has ties, so it goes through the steps) must end as the plain sort leaves them too.
    struct Run {
        SortCase sort;
        std::int32_t start;
        bool duplicate;
    };
    const Run runs[] = {{kCases[6], 1, false}, {{"descending from -40", 36, kIntegerKey, 20, 4, 0, 1}, -40, false},
                        {kCases[6], 1, true}, {{"2-byte numbers", 10, kIntegerKey, 4, 2, 0, 0}, -300, false}};
    std::mt19937 random(32767);
    for (const Run& run : runs)
        for (int round = 0; round < 20; ++round) {
            const int count = 2 + static_cast<int>(random() % 2000);
            Bytes bytes = randomElements(random, run.sort, count);
            std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = run.start + i;
            std::shuffle(numbers.begin(), numbers.end(), random);
            if (run.duplicate) numbers[0] = numbers[1];
            for (int i = 0; i < count; ++i) {
                const std::int64_t value = numbers[static_cast<std::size_t>(i)];
                std::memcpy(bytes.data() + i * run.sort.elementSize + run.sort.keyOffset, &value,
                            static_cast<std::size_t>(run.sort.keyLength));
            }
            Bytes expected = bytes;
            plainSort(expected, run.sort, 0, count - 1, false);
            ASSERT_EQ(storeSort(bytes, run.sort, 0, count - 1, false), expected) << run.sort.label << ", round " << round;
        }
}

INSTANTIATE_TEST_SUITE_P(Keys, PackedKeySort, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SortCase>& p) {
                             std::string name = p.param.label;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The Shell sort of the kept names as its steps are written: whole entries compared with
// a-z folded to A-Z, swapped in the table.
void plainShellSort(std::vector<NameEntry>& entries) {
    const auto n = static_cast<std::int32_t>(entries.size()) - 1;  // entries[0] unused
    for (std::int32_t gap = n / 2; gap > 0; gap /= 2)
        for (std::int32_t i = gap; i <= n - 1; ++i)
            for (std::int32_t j = i - gap + 1; j >= 1; j -= gap) {
                auto* a = reinterpret_cast<const unsigned char*>(entries[static_cast<std::size_t>(j)].name);
                auto* b = reinterpret_cast<const unsigned char*>(entries[static_cast<std::size_t>(j + gap)].name);
                if (compareFolded<Fold::ToUpper>(a, b, kNameLength) <= 0) break;
                std::swap(entries[static_cast<std::size_t>(j)], entries[static_cast<std::size_t>(j + gap)]);
            }
}

TEST(ShellSortPass, KeysFoldedOnceEndAsTheEntriesOfThePlainShellSort) {
    std::mt19937 random(1994);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(random() % (round < 150 ? 80 : 4000));
        std::vector<NameEntry> entries(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            std::string name;
            for (int k = static_cast<int>(random() % 6); k > 0; --k) name += static_cast<char>(kAlphabet[random() % std::size(kAlphabet)]);
            setNameField(entries[static_cast<std::size_t>(i)], name);
            entries[static_cast<std::size_t>(i)].oldNumber = i;
        }
        std::vector<FoldedKey> keys;
        for (int i = 1; i <= n; ++i)
            keys.push_back(textKey(reinterpret_cast<const unsigned char*>(entries[static_cast<std::size_t>(i)].name),
                                   kNameLength, KeyFold::ToUpper, i));
        for (std::int32_t gap = n / 2; gap > 0; gap /= 2) shellSortPass(keys, gap);

        std::vector<NameEntry> expected = entries;
        plainShellSort(expected);
        for (int i = 1; i <= n; ++i)
            ASSERT_EQ(keys[static_cast<std::size_t>(i - 1)].entry, expected[static_cast<std::size_t>(i)].oldNumber)
                << "round " << round << ", " << n << " names, place " << i;
    }
}

}  // namespace
}  // namespace vc::test
