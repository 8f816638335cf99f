// The nine array slots, their handles, creation with its failure codes, and release (the
// element copies are inline in the header).
#include "store/RecordStore.h"

#include <cstring>
#include <new>

namespace vc {

// Creation takes the first empty slot, checks the request and fills the new array before storing
// it, so a refusal leaves the slots as they were. The returned handle carries the slot number,
// which live() decodes for release and the element copies. A released slot is free for a later
// creation, which then returns the same handle value.
RecordStore::RecordStore() = default;
RecordStore::~RecordStore() = default;

namespace {

// Slot 1 gives 256 + 255 = 511, bytes 1 and 255. The two bytes add up to 0 mod 256, which live()
// checks.
std::int16_t handleOfSlot(int slot) { return static_cast<std::int16_t>(slot * 256 + (256 - slot) % 256); }

}  // namespace

std::int16_t RecordStore::createArray(const void* initialRecord, const ArrayRequest& request) {
    int slot = 0;
    while (slot < kSlots && slots_[slot]) ++slot;
    if (slot == kSlots) return -4;

    auto array = std::make_unique<Array>();
    std::uint32_t size = static_cast<std::uint16_t>(request.elementSize);  // the word is unsigned here
    if (size == 0 || size > 32768) return -2;
    std::uint32_t count = static_cast<std::uint32_t>(request.elementCount);
    std::uint64_t total = static_cast<std::uint64_t>(count) * size;
    if (total > 0xFFFFFFFFull) return -1;
    if (request.storage == 0) return -2;
    try {
        array->bytes.resize(static_cast<std::size_t>(total));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    array->elementSize = static_cast<int>(size);
    array->count = count;
    for (std::uint32_t i = 0; i < count; ++i)
        std::memcpy(array->bytes.data() + static_cast<std::size_t>(i) * array->elementSize, initialRecord,
                    static_cast<std::size_t>(array->elementSize));
    slots_[slot] = std::move(array);
    return handleOfSlot(slot + 1);
}

std::int16_t RecordStore::releaseArray(std::int16_t handle) {
    if (!live(handle)) return -1;
    slots_[((handle >> 8) & 0xFF) - 1].reset();
    return 0;
}

}  // namespace vc
