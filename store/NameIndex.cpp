// Building the folded-name index once, and answering lookups from it. Whenever the search
// description is not the plain name search over a non-empty range, every lookup goes to
// the linear findElement instead, so refusals come out as it gives them.
#include "store/NameIndex.h"

#include <algorithm>

#include "platform/AsciiLetters.h"

namespace vc {

namespace {
// Room reserved for at most this many names; a larger table grows the index as it goes.
constexpr std::int64_t kNameCountReserve = 32768;
}  // namespace

// Folded as the name search folds: A-Z to a-z.
NameIndex::Folded NameIndex::folded(const char* name) {
    Folded out;
    for (int i = 0; i < kNameLength; ++i) out[static_cast<std::size_t>(i)] = lowerLetter(name[i]);
    return out;
}

void NameIndex::clear() {
    indexed_ = false;
    lowest_.clear();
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
    lowest_.reserve(static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t{request.last} - first, kNameCountReserve)) + 1);
    for (std::int32_t i = first; i <= request.last; ++i) {
        if (i > first && store.getRecord(request.handle, i, entry) != 0) break;
        lowest_.emplace(folded(entry.name), i);  // keeps the first, the lowest index
    }
    indexed_ = true;
}

std::int32_t NameIndex::find(const RecordStore& store, const ArrayRequest& request, const NameEntry& key) const {
    if (!indexed_) return store.findElement(&key, request);
    auto it = lowest_.find(folded(key.name));
    return it == lowest_.end() ? -2 : it->second;
}

}  // namespace vc
