// Test helper: the one way tests build a name table (element 0 all zero, element i holding
// the i-th name with oldNumber i and the count given), read it back or write an entry; and
// the same for a bare record store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/NameTable.h"

namespace vc::test {

struct TableRow {
    std::string name;
    std::int32_t useCount = 0;
};

inline void storeEntry(NameTable& table, std::int32_t index, const NameEntry& entry) { table.setEntry(index, entry); }

inline NameEntry entryAt(const NameTable& table, std::int32_t index) { return table.entry(index); }

// A new table of these rows (an earlier one is released first). Returns the handle.
inline std::int16_t buildNameTable(NameTable& table, const std::vector<TableRow>& rows) {
    table.release();
    const std::int16_t handle = table.create(static_cast<std::int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        NameEntry entry{};
        setNameField(entry, rows[i].name);
        entry.useCount = rows[i].useCount;
        entry.oldNumber = static_cast<std::int32_t>(i + 1);
        storeEntry(table, static_cast<std::int32_t>(i + 1), entry);
    }
    return handle;
}

inline std::int16_t buildNameTable(NameTable& table, const std::vector<std::string>& names) {
    std::vector<TableRow> rows;
    for (const std::string& name : names) rows.push_back(TableRow{name, 0});
    return buildNameTable(table, rows);
}

// Names 1..count, trailing blanks cut.
inline std::vector<std::string> namesOf(const NameTable& table, std::int32_t count) {
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= count; ++i) names.push_back(trimTrailingBlanks(nameField(entryAt(table, i))));
    return names;
}

// oldNumbers 1..count: where each entry came from.
inline std::vector<std::int32_t> originsOf(const NameTable& table, std::int32_t count) {
    std::vector<std::int32_t> origins;
    for (std::int32_t i = 1; i <= count; ++i) origins.push_back(entryAt(table, i).oldNumber);
    return origins;
}

// The same at the level of the record store, for the tests of the store itself.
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
    request.keyType = kTextKey;
    request.descending = 0;
    request.exactCase = 0;
    return request;
}

}  // namespace vc::test
