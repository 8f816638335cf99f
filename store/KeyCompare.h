// The key of a range operation: the description taken from the request record, checked
// against the element size, and the comparison of two keys by that description.
#pragma once

#include <cstdint>

#include "store/RecordStore.h"

namespace vc {

struct KeyDescription {
    int keyOffset = 0;       // byte offset of the key inside the element
    int keyLength = 0;       // bytes of the key, the default already applied
    int keyType = 0;         // 0 signed integer, 1 floating point, 2 text (other values read as 0)
    bool exactCase = false;  // text keys byte for byte; otherwise A-Z count as a-z
    bool descending = false; // reversed order; compareKeys leaves this to its caller
};

// Reads the key description of a request for elements of elementSize bytes. False when the
// key type does not allow the key length, or the key does not lie inside the element.
bool describeKey(const ArrayRequest& request, int elementSize, KeyDescription& out);

// Compares the keys of two elements (or of an element and a caller's record); a and b point
// to the first byte of the element, not of the key. Negative, 0 or positive as a's key is
// less than, equal to or greater than b's, in ascending order whatever `descending` says.
int compareKeys(const KeyDescription& key, const std::uint8_t* a, const std::uint8_t* b);

}  // namespace vc
