// Building the folded-name index once, and answering lookups from it. Whenever the search
// description is not the plain name search over a non-empty range, every lookup goes to
// the linear findElement instead, so refusals come out as it gives them.
#include "editing/NameIndex.h"

#include <algorithm>

#include "platform/AsciiLetters.h"

namespace vc {

// Folded as the name search folds: A-Z to a-z.
NameIndex::Folded NameIndex::folded(const char* name) {
    Folded out;
    for (int i = 0; i < kNameLength; ++i) out[static_cast<std::size_t>(i)] = lowerLetter(name[i]);
    return out;
}

NameIndex::NameIndex(const NameTable& names) : names_(names) {
    const ArrayRequest& request = names.search();
    const bool nameSearch = request.handle == names.handle() && request.storage == 0 &&
                            request.keyLength == kNameLength && request.keyType == kTextKey && request.exactCase == 0;
    if (!nameSearch) return;
    // Walk the range as findElement clamps it: from max(first, 0) up to last or the end of
    // the table, whichever comes first. A first element that cannot be read means the
    // request is refused (no live table, or an empty range): leave that to findElement.
    const std::int32_t first = std::max<std::int32_t>(request.elementCount, 0);
    NameEntry entry{};
    if (first > request.last || names.peek(first, entry) != 0) return;
    lowest_.reserve(static_cast<std::size_t>(std::min<std::int64_t>(std::int64_t{request.last} - first, names.nameCount())) + 1);
    for (std::int32_t i = first; i <= request.last; ++i) {
        if (i > first && names.peek(i, entry) != 0) break;
        lowest_.emplace(folded(entry.name), i);  // keeps the first, the lowest index
    }
    indexed_ = true;
}

std::int32_t NameIndex::find(const NameEntry& key) const {
    if (!indexed_) return names_.findName(key);
    auto it = lowest_.find(folded(key.name));
    return it == lowest_.end() ? -2 : it->second;
}

}  // namespace vc
