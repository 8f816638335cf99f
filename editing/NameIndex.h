// A lookup of the name table by its search description that gives the same answer as the
// linear findElement: the lowest index in the range whose name equals the key, A-Z folded.
// It holds while the table's order and folded names do not change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "store/NameTable.h"

namespace vc {

class NameIndex {
public:
    explicit NameIndex(const NameTable& names);
    // The index found, or what findElement answers (-2 when none).
    std::int32_t find(const NameEntry& key) const;

private:
    // A name field folded, kept in place (a 16-byte std::string would be one allocation each).
    using Folded = std::array<char, kNameLength>;
    struct FoldedHash {
        std::size_t operator()(const Folded& name) const {
            return std::hash<std::string_view>{}(std::string_view(name.data(), name.size()));
        }
    };
    static Folded folded(const char* name);

    const NameTable& names_;
    bool indexed_ = false;  // false: the description is not the plain name search, so search linearly
    std::unordered_map<Folded, std::int32_t, FoldedHash> lowest_;
};

}  // namespace vc
