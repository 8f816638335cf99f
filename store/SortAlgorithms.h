// The two sorts behind sortElements, working in place on a range of stored elements: the
// quicksort with its explicit stack of exclusive upper bounds, and the comb sort.
#pragma once

#include <cstdint>
#include <span>

#include "store/KeyCompare.h"

namespace vc {

// The stored elements of one array seen through a key description.
struct SortRange {
    std::uint8_t* base = nullptr;  // element 0
    int elementSize = 0;
    KeyDescription key;

    std::uint8_t* element(std::int64_t index) const { return base + index * elementSize; }
    // The order of the sort (descending applied); an element is equal to itself.
    int compare(std::int64_t i, std::int64_t j) const;
    // Exchanges two whole elements.
    void swap(std::int64_t i, std::int64_t j) const;
};

// Sorts first..last with the given stack. False when the stack ran full: the quicksort is
// then abandoned, leaving the range partly sorted for the comb sort.
bool quickSort(const SortRange& range, std::int64_t first, std::int64_t last, std::span<std::uint32_t> stack);

// Sorts first..last with shrinking gaps; needs no workspace.
void combSort(const SortRange& range, std::int64_t first, std::int64_t last);

}  // namespace vc
