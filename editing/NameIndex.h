// A lookup of the name table by its search description that gives the same answer as the
// linear findElement: the lowest index in the range whose name equals the key, A-Z folded.
// It holds while the table's order and folded names do not change.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "store/NameTable.h"

namespace vc {

class NameIndex {
public:
    explicit NameIndex(const NameTable& names);
    // The index found, or what findElement answers (-2 when none).
    std::int32_t find(const NameEntry& key) const;

private:
    const NameTable& names_;
    bool indexed_ = false;  // false: the description is not the plain name search, so search linearly
    std::unordered_map<std::string, std::int32_t> lowest_;
};

}  // namespace vc
