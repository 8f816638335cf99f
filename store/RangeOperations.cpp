// Placeholder until findElement and removeElements are built (sortElements is in
// SortElements.cpp); delete this file when they arrive.
#include "store/RecordArray.h"

namespace vc {

std::int32_t RecordStore::findElement(const void*, const ArrayRequest&) const { return -1; }
std::int16_t RecordStore::removeElements(const ArrayRequest&) { return -1; }

}  // namespace vc
