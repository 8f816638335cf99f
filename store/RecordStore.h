// The record array store: up to nine arrays of fixed-size elements, handed out one element
// at a time by copy, with in-place sort, linear search and removal over a range.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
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

struct KeyDescription;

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
    // The same for a record type of the array's element size; -3 when the sizes differ.
    template <class Record>
    std::int16_t getRecord(std::int16_t handle, std::int32_t index, Record& record) const;
    template <class Record>
    std::int16_t putRecord(std::int16_t handle, std::int32_t index, const Record& record);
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
    static bool sortByPackedKeys(Array& array, const KeyDescription& key, std::int64_t first, std::int64_t last,
                                 std::span<std::uint32_t> stack);
    std::unique_ptr<Array> slots_[kSlots];
    bool denyWorkspace_ = false;
};

// The storage of one live array: its element size, count and the contiguous bytes.
struct RecordStore::Array {
    int elementSize = 0;
    std::uint32_t count = 0;
    std::vector<std::uint8_t> bytes;

    std::uint8_t* element(std::uint32_t index) { return bytes.data() + static_cast<std::size_t>(index) * elementSize; }
    const std::uint8_t* element(std::uint32_t index) const {
        return bytes.data() + static_cast<std::size_t>(index) * elementSize;
    }
};

inline RecordStore::Array* RecordStore::live(std::int16_t handle) const {
    int high = (handle >> 8) & 0xFF;
    int low = handle & 0xFF;
    if (handle <= 0 || ((high + low) & 0xFF) != 0) return nullptr;
    if (high < 1 || high > kSlots) return nullptr;
    return slots_[high - 1].get();
}

// Element access is inline: the census, the rewrite and the sorts of a run make millions of
// these calls. The typed copies take the record's own size, which must be the array's.
inline std::int16_t RecordStore::getElement(std::int16_t handle, std::int32_t index, void* record) const {
    const Array* array = live(handle);
    if (!array) return -1;
    if (static_cast<std::uint32_t>(index) >= array->count) return -2;
    std::memcpy(record, array->element(static_cast<std::uint32_t>(index)), static_cast<std::size_t>(array->elementSize));
    return 0;
}

inline std::int16_t RecordStore::putElement(std::int16_t handle, std::int32_t index, const void* record) {
    Array* array = live(handle);
    if (!array) return -1;
    if (static_cast<std::uint32_t>(index) >= array->count) return -2;
    std::memcpy(array->element(static_cast<std::uint32_t>(index)), record, static_cast<std::size_t>(array->elementSize));
    return 0;
}

template <class Record>
std::int16_t RecordStore::getRecord(std::int16_t handle, std::int32_t index, Record& record) const {
    const Array* array = live(handle);
    if (!array) return -1;
    if (static_cast<std::uint32_t>(index) >= array->count) return -2;
    if (array->elementSize != static_cast<int>(sizeof(Record))) return -3;
    std::memcpy(&record, array->element(static_cast<std::uint32_t>(index)), sizeof(Record));
    return 0;
}

// A caller sets single 4-byte fields of the record it then puts (the census adds 1 to the
// use count). A copy that read those bytes 16 at a time, right after such a store, would
// wait for the store to reach the cache; read 4 at a time, each is passed on at once.
template <class Record>
std::int16_t RecordStore::putRecord(std::int16_t handle, std::int32_t index, const Record& record) {
    Array* array = live(handle);
    if (!array) return -1;
    if (static_cast<std::uint32_t>(index) >= array->count) return -2;
    if (array->elementSize != static_cast<int>(sizeof(Record))) return -3;
    std::uint8_t* out = array->element(static_cast<std::uint32_t>(index));
    const auto* in = reinterpret_cast<const std::uint8_t*>(&record);
    if constexpr (sizeof(Record) % 4 == 0) {
        for (std::size_t at = 0; at < sizeof(Record); at += 4) {
            std::uint32_t word;
            std::memcpy(&word, in + at, 4);
            std::memcpy(out + at, &word, 4);
        }
    } else {
        std::memcpy(out, in, sizeof(Record));
    }
    return 0;
}

}  // namespace vc
