// The comb sort of the store, once for every kind of range: gaps shrunk by 16/21 (9 and 10
// made 11) until a pass at gap 1 swaps nothing. The order of equal keys follows from these
// exact steps, so the sorts on whole elements and on packed keys share them.
#pragma once

#include <cstdint>

namespace vc {

// Sorts first..last; greater(i, j) compares two places, swap(i, j) exchanges them.
template <typename Greater, typename Swap>
void combSortSteps(std::int64_t first, std::int64_t last, Greater greater, Swap swap) {
    std::int64_t gap = last - first + 1;
    bool swapped = false;
    do {
        gap = gap * 16 / 21;
        if (gap == 0) gap = 1;
        if (gap == 9 || gap == 10) gap = 11;
        swapped = false;
        for (std::int64_t i = first; i <= last - gap; ++i) {
            if (greater(i, i + gap)) {
                swap(i, i + gap);
                swapped = true;
            }
        }
    } while (swapped || gap > 1);
}

}  // namespace vc
