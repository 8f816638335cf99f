// The record array store: up to nine arrays of fixed-size elements, handed out one element
// at a time by copy, with in-place sort, linear search and removal over a range.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vc {

// ArrayRequest::keyType.
inline constexpr std::int16_t kIntegerKey = 0;
inline constexpr std::int16_t kFloatingKey = 1;
inline constexpr std::int16_t kTextKey = 2;

// The request record, filled by the caller before createArray and the range operations.
// Fields it does not set keep their last values.
struct ArrayRequest {
    std::int16_t exactCase = 0;     // nonzero: text keys byte for byte; 0: A-Z folded to a-z
    std::int16_t elementSize = 0;   // create: bytes per element; remove: removeCount
    std::int16_t storage = 0;       // create: storage selector (1 = main memory); sort/find: keyOffset
    std::int16_t keyType = kIntegerKey;  // kIntegerKey (signed), kFloatingKey or kTextKey
    std::int16_t descending = 0;    // nonzero: reversed order
    std::int16_t handle = 0;
    std::int16_t keyLength = 0;     // 0 = default
    std::int32_t elementCount = 0;  // create: number of elements; range operations: first
    std::int32_t last = 0;          // last index of the range, inclusive

    // The second meanings of the shared words.
    std::int16_t& removeCount() { return elementSize; }
    std::int16_t& keyOffset() { return storage; }
    std::int32_t& first() { return elementCount; }
};

class RecordStore {
public:
    static constexpr int kSlots = 9;

    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // A new handle (slot s gives s * 256 + (256 - s) mod 256), or -1 to -4.
    std::int16_t createArray(const void* initialRecord, const ArrayRequest& request);
    // 0, -1 (not a live handle) or -2 (index out of range, negative included).
    std::int16_t getElement(std::int16_t handle, std::int32_t index, void* record) const;
    std::int16_t putElement(std::int16_t handle, std::int32_t index, const void* record);
    // Frees a slot; 0 or -1.
    std::int16_t releaseArray(std::int16_t handle);

    // Range operations.
    std::int16_t sortElements(const ArrayRequest& request);
    // Lowest index in first..last whose key equals the record's key, -2 when none, -1/-4 refused.
    std::int32_t findElement(const void* record, const ArrayRequest& request) const;
    std::int16_t removeElements(const ArrayRequest& request);

    // For tests and benchmarks: make the quicksort workspace unobtainable.
    void denyWorkspace(bool deny) { denyWorkspace_ = deny; }

private:
    struct Array;
    Array* live(std::int16_t handle) const;
    std::unique_ptr<Array> slots_[kSlots];
    bool denyWorkspace_ = false;
};

}  // namespace vc
