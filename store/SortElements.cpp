// sortElements: the request checks, the choice between the quicksort and the comb sort by
// the size of the workspace, and the comb sort when the quicksort's stack runs full; on
// packed keys where the key allows it, else on the elements themselves.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "store/RecordStore.h"
#include "store/FoldedKeySort.h"
#include "store/KeyCompare.h"
#include "store/SortAlgorithms.h"

namespace vc {

namespace {

// Workspace entries: max(last - first, 2080) div 4; from this many on, no quicksort.
constexpr std::int64_t kWorkspaceLimit = 65536;

// Text keys of up to 16 bytes and integer keys pack into a FoldedKey.
bool packable(const KeyDescription& key) {
    return (key.keyType == kTextKey && key.keyLength <= 16) || key.keyType == kIntegerKey;
}

// Integer keys that are n distinct consecutive numbers (the old numbers 1 to N are) have
// one order only, whatever the steps of a sort: each key is put straight into its place.
// False, having changed nothing, for any other keys.
bool placeDistinctRun(std::span<FoldedKey> keys) {
    std::uint64_t lowest = keys[0].high, highest = keys[0].high;
    for (const FoldedKey& key : keys) {
        lowest = std::min(lowest, key.high);
        highest = std::max(highest, key.high);
    }
    if (highest - lowest != keys.size() - 1) return false;
    std::vector<FoldedKey> placed(keys.size());
    std::vector<bool> taken(keys.size(), false);
    for (const FoldedKey& key : keys) {
        const auto at = static_cast<std::size_t>(key.high - lowest);
        if (taken[at]) return false;
        taken[at] = true;
        placed[at] = key;
    }
    std::copy(placed.begin(), placed.end(), keys.begin());
    return true;
}

}  // namespace

// The same sort on keys taken out once: the quicksort (or the comb sort, without a stack or
// when the stack runs full) moves 24-byte keys instead of whole elements, comparing two
// numbers instead of folding bytes; then each element is moved once to where its key went.
// False, having changed nothing, when the room for the keys cannot be had.
bool RecordStore::sortByPackedKeys(Array& array, const KeyDescription& key, std::int64_t first, std::int64_t last,
                                   std::span<std::uint32_t> stack) {
    const auto n = static_cast<std::size_t>(last - first + 1);
    const auto size = static_cast<std::size_t>(array.elementSize);
    std::unique_ptr<FoldedKey[]> keys(new (std::nothrow) FoldedKey[n]);
    std::unique_ptr<std::uint8_t[]> moved(new (std::nothrow) std::uint8_t[n * size]);
    if (!keys || !moved) return false;
    const KeyFold fold = key.exactCase ? KeyFold::None : KeyFold::ToLower;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* at = array.element(static_cast<std::uint32_t>(first + static_cast<std::int64_t>(i))) + key.keyOffset;
        const auto entry = static_cast<std::int32_t>(i);
        FoldedKey packed = key.keyType == kTextKey ? textKey(at, key.keyLength, fold, entry) : integerKey(at, key.keyLength, entry);
        keys[i] = key.descending ? reversed(packed) : packed;
    }
    const std::span<FoldedKey> all{keys.get(), n};
    if (key.keyType != kIntegerKey || !placeDistinctRun(all))
        if (stack.empty() || !quickSortKeys(all, stack)) combSortKeys(all);

    std::uint8_t* range = array.element(static_cast<std::uint32_t>(first));
    std::memcpy(moved.get(), range, n * size);
    for (std::size_t i = 0; i < n; ++i)
        std::memcpy(range + i * size, moved.get() + static_cast<std::size_t>(keys[i].entry) * size, size);
    return true;
}

std::int16_t RecordStore::sortElements(const ArrayRequest& request) {
    Array* array = live(request.handle);
    if (!array) return -1;
    KeyDescription key;
    if (!describeKey(request, array->elementSize, key)) return -1;
    // The range, clamped to the array; the request itself keeps its values.
    const std::int64_t count = array->count;
    const std::int64_t first = std::max<std::int64_t>(request.elementCount, 0);
    const std::int64_t last = request.last >= count ? count - 1 : request.last;
    if (last < first) return -4;
    if (first == last) return 0;

    const std::int64_t capacity = std::max<std::int64_t>(last - first, 2080) / 4;
    std::unique_ptr<std::uint32_t[]> workspace;
    if (capacity < kWorkspaceLimit && !denyWorkspace_)
        workspace.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(capacity)]);
    const std::span<std::uint32_t> stack{workspace.get(), workspace ? static_cast<std::size_t>(capacity) : 0};
    if (packable(key) && sortByPackedKeys(*array, key, first, last, stack)) return 0;

    const SortRange range{array->bytes.data(), array->elementSize, key};
    if (!workspace || !quickSort(range, first, last, stack)) combSort(range, first, last);
    return 0;
}

}  // namespace vc
