// Test helper: a name table in a RecordStore built from a list of names, element 0 all zero
// and element i holding the i-th name with oldNumber i, and its read-back.
#pragma once

#include <string>
#include <vector>

#include "store/NameEntry.h"
#include "store/RecordStore.h"

namespace vc::test {

inline std::int16_t createNameTable(RecordStore& store, const std::vector<std::string>& names) {
    NameEntry zero{};
    ArrayRequest create;
    create.elementSize = kNameEntrySize;
    create.storage = 1;
    create.elementCount = static_cast<std::int32_t>(names.size()) + 1;
    std::int16_t handle = store.createArray(&zero, create);
    for (std::size_t i = 0; i < names.size(); ++i) {
        NameEntry entry{};
        setNameField(entry, names[i]);
        entry.oldNumber = static_cast<std::int32_t>(i + 1);
        store.putElement(handle, static_cast<std::int32_t>(i + 1), &entry);
    }
    return handle;
}

inline NameEntry entryAt(const RecordStore& store, std::int16_t handle, std::int32_t index) {
    NameEntry entry{};
    store.getElement(handle, index, &entry);
    return entry;
}

// Names 1..count, trailing blanks cut.
inline std::vector<std::string> namesOf(const RecordStore& store, std::int16_t handle, std::int32_t count) {
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= count; ++i) names.push_back(trimTrailingBlanks(nameField(entryAt(store, handle, i))));
    return names;
}

// oldNumbers 1..count: where each entry came from.
inline std::vector<std::int32_t> originsOf(const RecordStore& store, std::int16_t handle, std::int32_t count) {
    std::vector<std::int32_t> origins;
    for (std::int32_t i = 1; i <= count; ++i) origins.push_back(entryAt(store, handle, i).oldNumber);
    return origins;
}

// The request of the name sort: 16-character name field, A-Z folded, ascending.
inline ArrayRequest nameSort(std::int16_t handle, std::int32_t first, std::int32_t last) {
    ArrayRequest request;
    request.handle = handle;
    request.first() = first;
    request.last = last;
    request.keyOffset() = 0;
    request.keyLength = kNameLength;
    request.keyType = 2;
    request.descending = 0;
    request.exactCase = 0;
    return request;
}

}  // namespace vc::test
