// Placeholder until the range operations are built.
#include "store/RecordArray.h"

namespace vc {

std::int16_t RecordStore::sortElements(const ArrayRequest&) { return -1; }
std::int32_t RecordStore::findElement(const void*, const ArrayRequest&) const { return -1; }
std::int16_t RecordStore::removeElements(const ArrayRequest&) { return -1; }

}  // namespace vc
