// The storage of one live array: its element size, count and the contiguous bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "store/RecordStore.h"

namespace vc {

struct RecordStore::Array {
    int elementSize = 0;
    std::uint32_t count = 0;
    std::vector<std::uint8_t> bytes;

    std::uint8_t* element(std::uint32_t index) { return bytes.data() + static_cast<std::size_t>(index) * elementSize; }
    const std::uint8_t* element(std::uint32_t index) const {
        return bytes.data() + static_cast<std::size_t>(index) * elementSize;
    }
};

}  // namespace vc
