// The key description of a range operation, checked against the element, and the three
// key comparisons: text (A-Z folded unless exact case), signed integer and floating point.
#include "store/KeyCompare.h"

#include <bit>
#include <cstring>

#include "platform/AsciiLetters.h"

namespace vc {

namespace {

bool lengthAllowed(int keyType, int length) {
    switch (keyType) {
    case kTextKey: return length >= 1;
    case kFloatingKey: return length == 4 || length == 8;
    default: return length == 2 || length == 4 || length == 8;
    }
}

// Element images are little-endian, as is the host, so a key is read by copying its bytes.
static_assert(std::endian::native == std::endian::little);

template <typename T>
T readKey(const std::uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <typename T>
int order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Byte by byte, the first difference decides, as unsigned numbers (memcmp's order).
int compareText(const std::uint8_t* a, const std::uint8_t* b, int length, bool exactCase) {
    const auto bytes = static_cast<std::size_t>(length);
    if (exactCase) {
        const int result = std::memcmp(a, b, bytes);
        return result < 0 ? -1 : (result > 0 ? 1 : 0);
    }
    return compareFolded<Fold::ToLower>(a, b, bytes);
}

}  // namespace

bool describeKey(const ArrayRequest& request, int elementSize, KeyDescription& out) {
    KeyDescription key;
    key.keyOffset = request.storage;  // the keyOffset word
    key.keyType = request.keyType == kFloatingKey || request.keyType == kTextKey ? request.keyType : kIntegerKey;
    key.keyLength = request.keyLength;
    if (key.keyLength == 0) key.keyLength = key.keyType == kTextKey ? elementSize - key.keyOffset : elementSize;
    key.exactCase = request.exactCase != 0;
    key.descending = request.descending != 0;
    if (!lengthAllowed(key.keyType, key.keyLength)) return false;
    if (key.keyOffset < 0 || key.keyOffset + key.keyLength > elementSize) return false;
    out = key;
    return true;
}

int compareKeys(const KeyDescription& key, const std::uint8_t* a, const std::uint8_t* b) {
    a += key.keyOffset;
    b += key.keyOffset;
    switch (key.keyType) {
    case kTextKey: return compareText(a, b, key.keyLength, key.exactCase);
    case kFloatingKey:
        return key.keyLength == 4 ? order(readKey<float>(a), readKey<float>(b))
                                  : order(readKey<double>(a), readKey<double>(b));
    default:
        switch (key.keyLength) {
        case 2: return order(readKey<std::int16_t>(a), readKey<std::int16_t>(b));
        case 4: return order(readKey<std::int32_t>(a), readKey<std::int32_t>(b));
        default: return order(readKey<std::int64_t>(a), readKey<std::int64_t>(b));
        }
    }
}

}  // namespace vc
