// findElement, the linear search of a range for the first element whose key equals a
// record's key, and removeElements, which closes a gap by shifting a range down.
#include <algorithm>
#include <cstring>

#include "store/KeyCompare.h"
#include "store/RecordStore.h"

namespace vc {

namespace {

// The range of a request clamped to the array; the request itself keeps its values.
struct Range {
    std::int64_t first;
    std::int64_t last;
};

Range clampedRange(const ArrayRequest& request, std::uint32_t count) {
    const std::int64_t first = std::max<std::int64_t>(request.elementCount, 0);
    const std::int64_t last = request.last >= static_cast<std::int64_t>(count) ? std::int64_t{count} - 1 : request.last;
    return {first, last};
}

}  // namespace

std::int32_t RecordStore::findElement(const void* record, const ArrayRequest& request) const {
    const Array* array = live(request.handle);
    if (!array) return -1;
    KeyDescription key;
    if (!describeKey(request, array->elementSize, key)) return -1;
    const Range range = clampedRange(request, array->count);
    if (range.last < range.first) return -4;
    const auto* wanted = static_cast<const std::uint8_t*>(record);
    for (std::int64_t i = range.first; i <= range.last; ++i)
        if (compareKeys(key, array->element(static_cast<std::uint32_t>(i)), wanted) == 0)
            return static_cast<std::int32_t>(i);
    return -2;
}

std::int16_t RecordStore::removeElements(const ArrayRequest& request) {
    Array* array = live(request.handle);
    if (!array) return -1;
    const Range range = clampedRange(request, array->count);
    if (range.last < range.first) return -4;
    // The removeCount word is read unsigned, as the element size is at creation.
    std::int64_t k = static_cast<std::uint16_t>(request.elementSize);
    if (k == 0) return 0;
    if (range.first + k > range.last) {
        k = range.last - range.first;
        if (k <= 0) return -4;
    }
    const auto size = static_cast<std::size_t>(array->elementSize);
    for (std::int64_t i = range.first + k; i <= range.last; ++i)
        std::memcpy(array->element(static_cast<std::uint32_t>(i - k)), array->element(static_cast<std::uint32_t>(i)), size);
    // Elements last - k + 1 to last keep their old contents.
    return 0;
}

}  // namespace vc
