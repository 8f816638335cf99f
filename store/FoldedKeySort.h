// Sorting on keys taken out once: each element's key (up to 16 bytes, letters folded as the
// comparison folds them, or an integer with its sign turned into order) packed into two
// numbers that compare as the keys do, beside the element's place. The sorts below take the
// steps of the store's quicksort, comb sort and halving-gap Shell sort on these keys, so that
// equal keys end in the same order; the caller then moves each element once.
#pragma once

#include <cstdint>
#include <span>

#include "platform/AsciiLetters.h"

namespace vc {

struct FoldedKey {
    std::uint64_t high = 0, low = 0;  // the key's bytes 0-7 and 8-15, first byte highest
    std::int32_t entry = 0;           // where the element stood before the sort, from 0

    friend int compare(const FoldedKey& a, const FoldedKey& b) {
        if (a.high != b.high) return a.high < b.high ? -1 : 1;
        if (a.low != b.low) return a.low < b.low ? -1 : 1;
        return 0;
    }
};

// The key of a text of length bytes (at most 16), letters folded one way or not at all;
// bytes beyond the length count as 0 in both of two keys, so they never decide.
enum class KeyFold { None, ToLower, ToUpper };
FoldedKey textKey(const unsigned char* text, int length, KeyFold fold, std::int32_t entry);
// The key of a signed little-endian integer of 2, 4 or 8 bytes.
FoldedKey integerKey(const unsigned char* bytes, int length, std::int32_t entry);
// The key that orders the other way round (for a descending sort); equal stays equal.
inline FoldedKey reversed(FoldedKey key) {
    key.high = ~key.high;
    key.low = ~key.low;
    return key;
}

// The quicksort of the store (pivot in the middle, the two scans, the two-element rule, the
// stack of exclusive upper bounds) on keys[0..n-1]. False when the stack ran full: the keys
// are then left as far as the quicksort got, for the comb sort.
bool quickSortKeys(std::span<FoldedKey> keys, std::span<std::uint32_t> stack);
// The comb sort of the store (gaps shrunk by 16/21, 9 and 10 made 11).
void combSortKeys(std::span<FoldedKey> keys);
// One pass of the halving-gap Shell sort over keys[0..n-1] (keys[0] is entry 1): for each i
// from gap to n - 1, the key at i - gap + 1 (1-based) moves down by gap while the one before
// it is greater. Equal keys are never swapped.
void shellSortPass(std::span<FoldedKey> keys, std::int32_t gap);

}  // namespace vc
