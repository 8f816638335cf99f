// The name table's lookup by name: gives the same answer as the linear findElement of its
// search description (the lowest index in the range whose name equals the key, A-Z folded),
// from a folded-name index built once. It holds while the order and folded names do not change.
#pragma once

#include <cstdint>
#include <vector>

#include "store/FoldedKeySort.h"
#include "store/NameEntry.h"
#include "store/RecordStore.h"

namespace vc {

class NameIndex {
public:
    // Indexes the range of the request when it is the plain name search of a live array of
    // NameEntry elements; otherwise every lookup goes to findElement.
    void build(const RecordStore& store, const ArrayRequest& request);
    void clear();  // and gives its memory back
    // The index found, or what findElement answers (-2 when none).
    std::int32_t find(const RecordStore& store, const ArrayRequest& request, const NameEntry& key) const;

private:
    // An open-addressed table of the folded names (A-Z to a-z, packed in two numbers) with
    // the lowest index of each; a free slot has the entry -1. At most half full.
    static FoldedKey folded(const char* name, std::int32_t index);
    static std::size_t hashOf(const FoldedKey& key);
    void insert(const FoldedKey& key);  // keeps the first, the lowest index

    bool indexed_ = false;  // false: the description is not the plain name search, so search linearly
    std::vector<FoldedKey> slots_;
    std::size_t mask_ = 0;
};

}  // namespace vc
