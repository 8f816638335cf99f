// Building the folded-name index once, and answering lookups from it.
#include "editing/NameIndex.h"

#include <algorithm>

namespace vc {

namespace {

std::string foldedName(const char* name) {
    std::string key(name, kNameLength);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return key;
}

}  // namespace

NameIndex::NameIndex(RunState& state) : state_(state) {
    ArrayRequest& request = state.request;
    indexed_ = request.handle == state.nameTable && request.storage == 0 && request.keyLength == kNameLength &&
               request.keyType == 2 && request.exactCase == 0;
    if (!indexed_) return;
    std::int32_t first = std::max<std::int32_t>(request.elementCount, 0);
    std::int32_t last = std::min<std::int32_t>(request.last, state.nameCount);
    NameEntry entry{};
    for (std::int32_t i = first; i <= last; ++i) {
        state.store.getElement(state.nameTable, i, &entry);
        lowest_.emplace(foldedName(entry.name), i);  // keeps the first, the lowest index
    }
}

std::int32_t NameIndex::find(const NameEntry& key) const {
    if (!indexed_) return state_.store.findElement(&key, state_.request);
    auto it = lowest_.find(foldedName(key.name));
    return it == lowest_.end() ? -2 : it->second;
}

}  // namespace vc
