// What the benchmarks share to write their databases: a header record of a chosen length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vc::bench {

// A blank, the count's digits, blanks to the record's end.
inline std::vector<std::uint8_t> headerRecord(std::int64_t count, int recordLength) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(recordLength), ' ');
    std::string digits = std::to_string(count);
    std::copy(digits.begin(), digits.end(), bytes.begin() + 1);
    return bytes;
}

}  // namespace vc::bench
