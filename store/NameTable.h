// The name table: the record store's array of N + 1 NameEntry elements, with the one shared
// element buffer that every read and write goes through, and the search description that
// the alphabetising leaves behind for the lookups after it. Element 0 is all zero and
// stands for no name.
#pragma once

#include <cstdint>

#include "store/NameEntry.h"
#include "store/RecordStore.h"

namespace vc {

class NameTable {
public:
    // Creates the table of nameCount + 1 elements, each a copy of the (all-zero) buffer.
    // Returns the handle, or the store's negative code when it cannot be created.
    std::int16_t create(std::int32_t nameCount);
    // Frees the table, so that another can be created.
    void release();
    bool created() const { return handle_ > 0; }
    std::int32_t nameCount() const { return nameCount_; }

    // The shared element buffer.
    NameEntry& buffer() { return buffer_; }
    const NameEntry& buffer() const { return buffer_; }
    // Element index into the buffer, and the buffer into element index; 0 or the store's code.
    std::int16_t get(std::int32_t index) { return store_.getElement(handle_, index, &buffer_); }
    std::int16_t put(std::int32_t index) { return store_.putElement(handle_, index, &buffer_); }
    // Element index into entry, leaving the buffer alone; 0 or the store's code.
    std::int16_t peek(std::int32_t index, NameEntry& entry) const { return store_.getElement(handle_, index, &entry); }

    // Elements 1 to last sorted by their 16-character name, A-Z folded; the search
    // description is then the name search over 1 to last. 0 or the sort's negative code.
    std::int16_t sortByName(std::int32_t last);
    // The search description set to the name search over 1 to last, as sortByName leaves it.
    void describeNameSearch(std::int32_t last);
    // Elements 1 to nameCount sorted by oldNumber. 0 or the sort's negative code.
    std::int16_t sortByOldNumber();
    // The lowest index in the described range whose name equals key's, A-Z folded; -2 when
    // none, or the store's refusal.
    std::int32_t findName(const NameEntry& key) const { return store_.findElement(&key, request_); }
    // The lowest index in 1 to last whose newNumber is number; -2 when none, -4 when last < 1.
    std::int32_t findNewNumber(std::int32_t number, std::int32_t last);

    // The search description as the last operation left it.
    const ArrayRequest& search() const { return request_; }
    std::int16_t handle() const { return handle_; }
    // For tests and benchmarks: make the sort's workspace unobtainable.
    void denyWorkspace(bool deny) { store_.denyWorkspace(deny); }
    // For tests: the store and the request record themselves, to fill the store's slots or
    // leave a request as an earlier operation could have left it.
    RecordStore& storeForTest() { return store_; }
    ArrayRequest& searchForTest() { return request_; }

private:
    // The description of a range over 1 to last keyed on bytes of the element.
    void describe(std::int32_t last, std::int16_t keyOffset, std::int16_t keyLength, std::int16_t keyType);

    RecordStore store_;
    std::int16_t handle_ = 0;
    ArrayRequest request_;
    NameEntry buffer_{};
    std::int32_t nameCount_ = 0;
};

}  // namespace vc
