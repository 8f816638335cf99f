// The name table's operations: creation, the three searches it is keyed on (the name, the
// old number, the new number), each described exactly as the one request record holds it,
// and the name index that answers the name search.
#include "store/NameTable.h"

#include <cstddef>

#include "platform/AsciiLetters.h"

namespace vc {

namespace {
constexpr std::int16_t kMainMemory = 1;
}

std::int16_t NameTable::create(std::int32_t nameCount) {
    dropIndex();
    buffer_ = NameEntry{};
    nameCount_ = nameCount;
    request_.elementSize = kNameEntrySize;
    request_.storage = kMainMemory;
    // One element more than there are names, because element 0 stands for no name: 500 names take
    // 501 elements, numbered 0 to 500.
    request_.elementCount = nameCount + 1;
    std::int16_t result = store_.createArray(&buffer_, request_);
    // A refused creation leaves handle_ as it was, though nameCount_ already holds the new count.
    if (result > 0) handle_ = result;
    return result;
}

void NameTable::release() {
    dropIndex();
    if (handle_ > 0) store_.releaseArray(handle_);
    handle_ = 0;
    nameCount_ = 0;
}

void NameTable::describe(std::int32_t last, std::int16_t keyOffset, std::int16_t keyLength, std::int16_t keyType) {
    // The index answers for the range and key in request_, so it must go before either changes.
    dropIndex();
    request_.handle = handle_;
    // The range's first element shares the elementCount word, and keyOffset the storage word, so
    // the values create put there are overwritten.
    request_.first() = 1;
    request_.last = last;
    request_.keyOffset() = keyOffset;
    request_.keyLength = keyLength;
    request_.keyType = keyType;
    request_.descending = 0;
    request_.exactCase = 0;
}

void NameTable::searchByName(std::int32_t last) {
    describe(last, offsetof(NameEntry, name), kNameLength, kTextKey);
}

std::int16_t NameTable::sortByName(std::int32_t last) {
    searchByName(last);
    std::int16_t result = store_.sortElements(request_);
    searchByName(last);
    return result;
}

std::int16_t NameTable::sortByOldNumber() {
    // request_ stays keyed on oldNumber afterwards, so searchByName or sortByName must run before
    // the next findName.
    describe(nameCount_, offsetof(NameEntry, oldNumber), sizeof(NameEntry::oldNumber), kIntegerKey);
    return store_.sortElements(request_);
}

std::int32_t NameTable::findName(std::string_view name) const {
    NameEntry key{};
    setNameField(key, name);
    if (!indexBuilt_) {
        index_.build(store_, request_);
        // Set even when build declines the description; index_.find then searches linearly, and
        // build is not tried again on every lookup.
        indexBuilt_ = true;
    }
    return index_.find(store_, request_, key);
}

std::int32_t NameTable::findNewNumber(std::int32_t number, std::int32_t last) {
    describe(last, offsetof(NameEntry, newNumber), sizeof(NameEntry::newNumber), kIntegerKey);
    // Tested after describe, so even this early return has replaced the name search.
    if (last < 1) return -4;
    NameEntry key{};
    key.newNumber = number;
    return store_.findElement(&key, request_);
}

void NameTable::keepIndexFor(std::int32_t index, const NameEntry& entry) {
    NameEntry stored{};
    if (store_.getRecord(handle_, index, stored) != 0) return;  // nothing will be written
    // Eight bytes at a time: the replay of ZORBIK.DCT sets thousands of names a run.
    if (compareFolded<Fold::ToLower>(reinterpret_cast<const unsigned char*>(stored.name),
                                     reinterpret_cast<const unsigned char*>(entry.name), kNameLength) != 0)
        dropIndex();
}

void NameTable::dropIndex() {
    index_.clear();
    indexBuilt_ = false;
}

}  // namespace vc
