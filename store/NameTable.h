// The name table: N + 1 NameEntry elements in the record store, read and written one entry
// at a time, sorted by name or by old number, searched by name. Element 0 is all zero and
// stands for no name. The store, its request record and the one shared element buffer are
// inside: every read and write goes through that buffer, in the order the phases make them.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/NameEntry.h"
#include "store/NameIndex.h"
#include "store/RecordStore.h"

namespace vc {

class NameTable {
public:
    // Creates the table of nameCount + 1 elements, each a copy of the buffer, cleared first.
    // Returns the handle, or the store's negative code when it cannot be created.
    std::int16_t create(std::int32_t nameCount);
    // Frees the table, so that another can be created.
    void release();
    bool created() const { return handle_ > 0; }
    // N: the entries 1 to N hold names.
    std::int32_t count() const { return nameCount_; }

    // Entry index, 0 to N. An index outside the table reads nothing: the answer is then the
    // entry the buffer last held.
    NameEntry entry(std::int32_t index) const {
        store_.getRecord(handle_, index, buffer_);
        return buffer_;
    }
    // Entry index, 1 to N, becomes entry; an index outside the table is not written.
    void setEntry(std::int32_t index, const NameEntry& entry) {
        if (indexBuilt_) keepIndexFor(index, entry);
        buffer_ = entry;
        store_.putRecord(handle_, index, buffer_);
    }

    // Entries 1 to last sorted by their 16-character name, A-Z folded; the name search then
    // covers 1 to last. 0 or the sort's negative code.
    std::int16_t sortByName(std::int32_t last);
    // The name search set to 1 to last, as sortByName leaves it, for a table already in order.
    void searchByName(std::int32_t last);
    // Entries 1 to N sorted by oldNumber. 0 or the sort's negative code.
    std::int16_t sortByOldNumber();
    // The lowest index in the name search whose name equals name (cut or padded to 16
    // characters), A-Z folded; -2 when none, or the store's refusal.
    std::int32_t findName(std::string_view name) const;
    // The lowest index in 1 to last whose newNumber is number; -2 when none, -4 when last < 1.
    std::int32_t findNewNumber(std::int32_t number, std::int32_t last);
    // Frees the name index, so that a pass that needs the memory has it; the next findName
    // builds it again.
    void dropIndex();

private:
    // The description of a range over 1 to last keyed on bytes of the element.
    void describe(std::int32_t last, std::int16_t keyOffset, std::int16_t keyLength, std::int16_t keyType);
    // Drops the name index when entry would change the folded name at index.
    void keepIndexFor(std::int32_t index, const NameEntry& entry);

    RecordStore store_;
    std::int16_t handle_ = 0;
    ArrayRequest request_;
    mutable NameEntry buffer_{};
    std::int32_t nameCount_ = 0;
    // Built at the first findName after the name search is described, dropped when an
    // entry's folded name or the description changes.
    mutable NameIndex index_;
    mutable bool indexBuilt_ = false;
};

}  // namespace vc
