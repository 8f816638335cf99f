// The name table's lookup by name: gives the same answer as the linear findElement of its
// search description (the lowest index in the range whose name equals the key, A-Z folded),
// from a folded-name index built once. It holds while the order and folded names do not change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "store/NameEntry.h"
#include "store/RecordStore.h"

namespace vc {

class NameIndex {
public:
    // Indexes the range of the request when it is the plain name search of a live array of
    // NameEntry elements; otherwise every lookup goes to findElement.
    void build(const RecordStore& store, const ArrayRequest& request);
    void clear();
    // The index found, or what findElement answers (-2 when none).
    std::int32_t find(const RecordStore& store, const ArrayRequest& request, const NameEntry& key) const;

private:
    // A name field folded, kept in place (a 16-byte std::string would be one allocation each).
    using Folded = std::array<char, kNameLength>;
    struct FoldedHash {
        std::size_t operator()(const Folded& name) const {
            return std::hash<std::string_view>{}(std::string_view(name.data(), name.size()));
        }
    };
    static Folded folded(const char* name);

    bool indexed_ = false;  // false: the description is not the plain name search, so search linearly
    std::unordered_map<Folded, std::int32_t, FoldedHash> lowest_;
};

}  // namespace vc
