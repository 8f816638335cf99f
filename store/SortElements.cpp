// sortElements: the request checks, the choice between the quicksort and the comb sort by
// the size of the workspace, and the comb sort when the quicksort's stack runs full.
#include <algorithm>
#include <memory>
#include <new>

#include "store/RecordStore.h"
#include "store/SortAlgorithms.h"

namespace vc {

namespace {

// Workspace entries: max(last - first, 2080) div 4; from this many on, no quicksort.
constexpr std::int64_t kWorkspaceLimit = 65536;

}  // namespace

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

    const SortRange range{array->bytes.data(), array->elementSize, key};
    const std::int64_t capacity = std::max<std::int64_t>(last - first, 2080) / 4;
    std::unique_ptr<std::uint32_t[]> workspace;
    if (capacity < kWorkspaceLimit && !denyWorkspace_)
        workspace.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(capacity)]);
    if (!workspace || !quickSort(range, first, last, {workspace.get(), static_cast<std::size_t>(capacity)}))
        combSort(range, first, last);
    return 0;
}

}  // namespace vc
