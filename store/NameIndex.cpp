// Building the folded-name index once, and answering lookups from it. Whenever the search
// description is not the plain name search over a non-empty range, every lookup goes to
// the linear findElement instead, so refusals come out as it gives them.
#include "store/NameIndex.h"

#include <algorithm>

namespace vc {

// Folded as the name search folds: A-Z to a-z.
FoldedKey NameIndex::folded(const char* name, std::int32_t index) {
    return textKey(reinterpret_cast<const unsigned char*>(name), kNameLength, KeyFold::ToLower, index);
}

std::size_t NameIndex::hashOf(const FoldedKey& key) {
    std::uint64_t h = key.high * 0x9E3779B97F4A7C15ull ^ (key.low + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

void NameIndex::insert(const FoldedKey& key) {
    for (std::size_t at = hashOf(key) & mask_;; at = (at + 1) & mask_) {
        FoldedKey& slot = slots_[at];
        if (slot.entry < 0) {
            slot = key;
            return;
        }
        if (compare(slot, key) == 0) return;
    }
}

void NameIndex::clear() {
    indexed_ = false;
    std::vector<FoldedKey>().swap(slots_);  // its memory given back, for whoever drops the index to make room
    mask_ = 0;
}

void NameIndex::build(const RecordStore& store, const ArrayRequest& request) {
    clear();
    const bool nameSearch = request.storage == 0 && request.keyLength == kNameLength &&
                            request.keyType == kTextKey && request.exactCase == 0;
    if (!nameSearch) return;
    // Walk the range as findElement clamps it: from max(first, 0) up to last or the end of
    // the table, whichever comes first. A first element that cannot be read means the
    // request is refused (no live table, another element size, or an empty range): leave
    // that to findElement.
    const std::int32_t first = std::max<std::int32_t>(request.elementCount, 0);
    NameEntry entry{};
    if (first > request.last || store.getRecord(request.handle, first, entry) != 0) return;
    std::vector<FoldedKey> keys;
    for (std::int32_t i = first; i <= request.last; ++i) {
        if (i > first && store.getRecord(request.handle, i, entry) != 0) break;
        keys.push_back(folded(entry.name, i));
    }
    std::size_t size = 16;
    while (size < 2 * keys.size()) size *= 2;
    FoldedKey free;
    free.entry = -1;
    slots_.assign(size, free);
    mask_ = size - 1;
    for (const FoldedKey& key : keys) insert(key);  // in ascending index order
    indexed_ = true;
}

std::int32_t NameIndex::find(const RecordStore& store, const ArrayRequest& request, const NameEntry& key) const {
    if (!indexed_) return store.findElement(&key, request);
    const FoldedKey wanted = folded(key.name, 0);
    for (std::size_t at = hashOf(wanted) & mask_;; at = (at + 1) & mask_) {
        const FoldedKey& slot = slots_[at];
        if (slot.entry < 0) return -2;
        if (compare(slot, wanted) == 0) return slot.entry;
    }
}

}  // namespace vc
