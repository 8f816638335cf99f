// The key description checks (allowed lengths, defaults, key inside the element) and the
// text, integer and floating-point comparisons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/KeyCompare.h"

namespace vc::test {
namespace {

// Pins down how a key description is resolved and how two elements are then ordered by it. The
// first tests turn an ArrayRequest and an element size into a KeyDescription through describeKey;
// the later ones fill a KeyDescription by hand and pass it with two raw byte buffers to
// compareKeys, so a failure there does not depend on describeKey. Small builders lay out the
// buffers, and results are reduced to a sign, since only less, equal or greater counts. The tests
// share no state.
struct DescribeCase {
    int elementSize;
    std::int16_t keyType;
    std::int16_t keyOffset;
    // 0 asks for the default, the bytes from the offset to the element's end: size 36 with offset
    // 20 resolves to 16.
    std::int16_t keyLength;
    bool allowed;
    // This and resolvedLength are read for allowed rows only; the zeros in refused rows are
    // fillers.
    int resolvedType;
    int resolvedLength;
};

// The end of the key may touch the element's end but not pass it: 35 + 1 = 36 is accepted, 20 + 17
// = 37 is refused. A default length must still suit the type, so an integer key over 36 bytes
// fails while one over a 4-byte element passes.
TEST(DescribeKey, AllowsOnlyTheLengthsOfEachKeyTypeInsideTheElement) {
    const DescribeCase cases[] = {
        {36, 2, 0, 16, true, 2, 16},   // the name field
        {36, 2, 0, 0, true, 2, 36},    // text default: the rest of the element
        {36, 2, 20, 0, true, 2, 16},
        {36, 2, 35, 1, true, 2, 1},
        {36, 2, 20, 17, false, 0, 0},  // runs past the element
        {36, 2, 36, 0, false, 0, 0},   // default of no bytes
        {36, 2, -1, 4, false, 0, 0},
        {36, 2, 0, -1, false, 0, 0},
        {36, 0, 16, 4, true, 0, 4},    // useCount
        {36, 0, 20, 2, true, 0, 2},
        {36, 0, 28, 8, true, 0, 8},
        {36, 0, 0, 3, false, 0, 0},    // integers are 2, 4 or 8 bytes
        {36, 0, 0, 0, false, 0, 0},    // integer default: the whole element, 36 bytes
        {4, 0, 0, 0, true, 0, 4},
        {36, 0, 32, 8, false, 0, 0},   // beyond the element
        {8, 1, 0, 0, true, 1, 8},      // a double element
        {12, 1, 4, 4, true, 1, 4},
        {36, 1, 0, 2, false, 0, 0},    // floating keys are 4 or 8 bytes
        {36, 1, 0, 0, false, 0, 0},
        {36, 7, 16, 2, true, 0, 2},    // any other type reads as integer
        {36, -1, 0, 3, false, 0, 0},
    };
    for (const DescribeCase& c : cases) {
        ArrayRequest request;
        request.keyType = c.keyType;
        request.keyOffset() = c.keyOffset;
        request.keyLength = c.keyLength;
        KeyDescription key;
        SCOPED_TRACE(testing::Message() << "size " << c.elementSize << " type " << c.keyType << " offset "
                                        << c.keyOffset << " length " << c.keyLength);
        // ASSERT leaves the whole test at the first mismatch, so later rows do not run; the trace
        // above tells which row it was.
        ASSERT_EQ(describeKey(request, c.elementSize, key), c.allowed);
        if (!c.allowed) continue;
        EXPECT_EQ(key.keyType, c.resolvedType);
        EXPECT_EQ(key.keyLength, c.resolvedLength);
        EXPECT_EQ(key.keyOffset, c.keyOffset);
    }
}

// 5 and -1 show that each nonzero switch value counts as true, not just 1.
TEST(DescribeKey, CarriesTheCaseAndDirectionSwitches) {
    ArrayRequest request;
    request.keyType = 2;
    request.keyLength = 16;
    request.exactCase = 5;
    request.descending = -1;
    KeyDescription key;
    ASSERT_TRUE(describeKey(request, 36, key));
    EXPECT_TRUE(key.exactCase);
    EXPECT_TRUE(key.descending);
    request.exactCase = 0;
    request.descending = 0;
    // The same key is reused on purpose: describeKey has to clear both flags left true by the
    // first call, not merely set them.
    ASSERT_TRUE(describeKey(request, 36, key));
    EXPECT_FALSE(key.exactCase);
    EXPECT_FALSE(key.descending);
}

int sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

KeyDescription textKey(int length, bool exactCase) {
    KeyDescription key;
    key.keyType = 2;
    key.keyLength = length;
    key.exactCase = exactCase;
    return key;
}

// Blank-fills to the fixed field width, so shorter text compares as if followed by code 32; text
// beyond length is cut by the min, which also keeps the copy inside the buffer.
std::vector<std::uint8_t> padded(const std::string& text, std::size_t length) {
    std::vector<std::uint8_t> bytes(length, ' ');
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), length));
    return bytes;
}

struct TextCase {
    std::string a;
    std::string b;
    bool exactCase;
    int expected;
};

// The '_' and '[' rows fix the direction of the fold: they lie between Z (90) and a (97), so
// folding up instead of down would reverse their results. "\x81" is a separate literal because the
// escape would otherwise take the following 'b' and 'e' as hex digits.
TEST(CompareKeys, TextComparesUnsignedBytesFoldingOnlyAToZ) {
    const TextCase cases[] = {
        {"Brown", "BROWN", false, 0},   // only letter case differs
        {"Brown", "BROWN", true, 1},    // 'r' 114 above 'R' 82
        {"_Lee", "Adams", false, -1},   // 95 below 'a' 97
        {"_Lee", "Adams", true, 1},     // 95 above 'A' 65
        {"[Lee", "adams", false, -1},   // 91 below 'a' 97
        {"SMITH", "SMITHE", false, -1}, // blank 32 below E
        {"Zed", "\x81" "ber", false, -1},        // code 129 after every letter
        {"zed", "\x81" "ber", false, -1},
        {"\x8E", "\x84", false, 1},     // accented capitals are never folded
        {"\xE1", "\x41", false, 1},     // unsigned: 225 above 65
        {"abc", "abd", false, -1},
        {"abc", "abc", true, 0},
    };
    for (const TextCase& c : cases) {
        auto a = padded(c.a, 16);
        auto b = padded(c.b, 16);
        KeyDescription key = textKey(16, c.exactCase);
        EXPECT_EQ(sign(compareKeys(key, a.data(), b.data())), c.expected) << c.a << " / " << c.b;
        // Swapping the operands must negate the result, an antisymmetry that sorting relies on.
        EXPECT_EQ(sign(compareKeys(key, b.data(), a.data())), -c.expected) << c.b << " / " << c.a;
    }
}

TEST(CompareKeys, TextReadsOnlyTheKeyBytesAtTheOffset) {
    // Elements differ before the key and after it, not inside it.
    std::vector<std::uint8_t> a = {'z', 'A', 'b', 'c', '1'};
    // Offset 1, length 3 reads "Abc" against "aBC", equal once folded. Length 4 adds '1' (49)
    // against '9' (57), hence less; starting at byte 0 would give greater, 'z' against 'a'.
    std::vector<std::uint8_t> b = {'a', 'a', 'B', 'C', '9'};
    KeyDescription key = textKey(3, false);
    key.keyOffset = 1;
    EXPECT_EQ(compareKeys(key, a.data(), b.data()), 0);
    key.keyLength = 4;
    EXPECT_LT(compareKeys(key, a.data(), b.data()), 0);
}

// The 0xAA filler before the value is the same in both operands, so a compare that ignored the
// offset would see equal bytes. The value is copied in host byte order, and memcpy permits odd
// offsets.
template <typename T>
std::vector<std::uint8_t> element(T value, int offset = 0) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(offset) + sizeof(T), 0xAA);
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return bytes;
}

// keyType must suit T, 0 for integers and 1 for floating values; the key length follows from
// sizeof(T).
template <typename T>
int compareNumbers(int keyType, T a, T b, int offset = 0) {
    KeyDescription key;
    key.keyType = keyType;
    key.keyOffset = offset;
    key.keyLength = static_cast<int>(sizeof(T));
    auto x = element(a, offset);
    auto y = element(b, offset);
    return sign(compareKeys(key, x.data(), y.data()));
}

TEST(CompareKeys, IntegersAreSignedLittleEndianOfTwoFourOrEightBytes) {
    EXPECT_EQ(compareNumbers<std::int32_t>(0, -1, 0), -1);
    EXPECT_EQ(compareNumbers<std::int32_t>(0, 0, 1), -1);
    EXPECT_EQ(compareNumbers<std::int32_t>(0, 65535, 65536), -1);  // low byte FF against 00
    EXPECT_EQ(compareNumbers<std::int32_t>(0, 7, 7, 16), 0);
    // The extremes rule out comparing by 32-bit subtraction: the true difference, -4294967295,
    // would wrap to 1 and turn the order round.
    EXPECT_EQ(compareNumbers<std::int32_t>(0, -2147483647 - 1, 2147483647), -1);
    EXPECT_EQ(compareNumbers<std::int16_t>(0, -32768, 32767), -1);
    // An unaligned key: bytes 00 01 against FF 00, where the second, more significant byte
    // decides.
    EXPECT_EQ(compareNumbers<std::int16_t>(0, 256, 255, 3), 1);
    EXPECT_EQ(compareNumbers<std::int64_t>(0, 1LL << 40, (1LL << 40) + 1), -1);
    EXPECT_EQ(compareNumbers<std::int64_t>(0, -(1LL << 40), 1), -1);
}

TEST(CompareKeys, FloatingKeysCompareByNumericValue) {
    EXPECT_EQ(compareNumbers<float>(1, -1.5f, 0.25f), -1);
    EXPECT_EQ(compareNumbers<float>(1, 2.0f, 1.0f), 1);  // bytes alone would say less
    EXPECT_EQ(compareNumbers<float>(1, -0.0f, 0.0f), 0);
    // Read as integers, the bit patterns of negative doubles order the other way, the larger
    // magnitude ranking higher.
    EXPECT_EQ(compareNumbers<double>(1, -1e300, -1e299), -1);
    EXPECT_EQ(compareNumbers<double>(1, 3.5, 3.5, 8), 0);
    // The difference is about 3.3e-8, so it would vanish if it were converted to int.
    EXPECT_EQ(compareNumbers<double>(1, 1.0 / 3.0, 0.3333333), 1);
}

// With descending set, 1 against 2 must still give less; were compareKeys to reverse it as well, a
// caller that applies the direction would end up ascending.
TEST(CompareKeys, LeavesDescendingToTheCaller) {
    KeyDescription key;
    key.keyType = 0;
    key.keyLength = 4;
    key.descending = true;
    auto a = element<std::int32_t>(1);
    auto b = element<std::int32_t>(2);
    EXPECT_LT(compareKeys(key, a.data(), b.data()), 0);
}

}  // namespace
}  // namespace vc::test
