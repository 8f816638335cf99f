// The quicksort and the comb sort of sortElements. The order in which equal keys end up
// follows from these exact steps (pivot choice, scans, two-element rule), and every later
// lookup of a name depends on it, so the steps must not be "improved".
#include "store/SortAlgorithms.h"

#include <algorithm>
#include <cstring>

#include "store/CombSort.h"

namespace vc {

int SortRange::compare(std::int64_t i, std::int64_t j) const {
    if (i == j) return 0;
    int result = compareKeys(key, element(i), element(j));
    return key.descending ? -result : result;
}

// Sixteen bytes at a time through a small buffer, the rest byte by byte.
void SortRange::swap(std::int64_t i, std::int64_t j) const {
    std::uint8_t* a = element(i);
    std::uint8_t* b = element(j);
    if (a == b) return;
    int k = 0;
    for (; k + 16 <= elementSize; k += 16) {
        std::uint8_t held[16];
        std::memcpy(held, a + k, 16);
        std::memcpy(a + k, b + k, 16);
        std::memcpy(b + k, held, 16);
    }
    std::swap_ranges(a + k, a + elementSize, b + k);
}

bool quickSort(const SortRange& range, std::int64_t first, std::int64_t last, std::span<std::uint32_t> stack) {
    std::size_t depth = 0;
    std::int64_t lo = first;
    stack[depth++] = static_cast<std::uint32_t>(last + 1);
    std::int64_t hi = stack[depth - 1];
    for (;;) {
        if (hi - lo >= 3) {
            // Partition lo..hi-1 around the middle element, which stays put during the scans.
            const std::int64_t p = (lo + hi - 1) / 2;
            std::int64_t i = lo - 1;
            std::int64_t j = hi;
            auto scanUp = [&] {
                for (;;) {
                    if (++i == j) return false;
                    if (range.compare(i, p) > 0) return true;
                }
            };
            auto scanDown = [&] {
                for (;;) {
                    if (--j == i) return false;
                    if (range.compare(j, p) < 0) return true;
                }
            };
            while (scanUp() && scanDown()) range.swap(i, j);
            if (p < i) --i;
            if (p != i) range.swap(p, i);
            // The pivot rests at i; the part left of it comes first.
            if (depth == stack.size()) return false;
            stack[depth++] = static_cast<std::uint32_t>(i);
            hi = i;
            continue;
        }
        if (hi - lo == 2 && range.compare(lo, lo + 1) > 0) range.swap(lo, lo + 1);
        // Done with lo..hi-1: go on right of the pivot that bounds it.
        lo = static_cast<std::int64_t>(stack[--depth]) + 1;
        if (depth == 0) return true;
        hi = stack[depth - 1];
    }
}

void combSort(const SortRange& range, std::int64_t first, std::int64_t last) {
    combSortSteps(
        first, last, [&](std::int64_t i, std::int64_t j) { return range.compare(i, j) > 0; },
        [&](std::int64_t i, std::int64_t j) { range.swap(i, j); });
}

}  // namespace vc
