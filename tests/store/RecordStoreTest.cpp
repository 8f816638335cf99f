// The record array store: the nine slots and their handles, createArray with its codes and
// the slot released on failure, getElement/putElement with the unsigned index check, the
// NameEntry image byte by byte, and release.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "store/NameEntry.h"
#include "store/RecordStore.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Exercises RecordStore through its public calls: arrays are made from a request and an initial
// record, then read and written one element at a time as raw bytes. This helper builds the request
// and elementOf reads an element back, so a typical test creates, writes or provokes a refusal,
// and compares what is stored. Stores are local to a test or a table row, which is why the first
// array made in one is expected at handle 511. Element sizes travel in a signed 16-bit field, so
// sizes above 32767 are passed as negative numbers.
ArrayRequest creation(std::int32_t count, std::int16_t elementSize, std::int16_t storage = 1) {
    ArrayRequest request;
    request.elementSize = elementSize;
    request.storage = storage;
    request.elementCount = count;
    return request;
}

// The 0xEE filler makes bytes that getElement did not write show up in the caller's comparison.
// The size must be the array's element size, since the buffer has exactly that much room.
Bytes elementOf(const RecordStore& store, std::int16_t handle, std::int32_t index, std::size_t size) {
    Bytes bytes(size, 0xEE);
    EXPECT_EQ(store.getElement(handle, index, bytes.data()), 0) << "index " << index;
    return bytes;
}

TEST(RecordStoreCreate, HandlesOfTheNineSlotsInOrder) {
    RecordStore store;
    // Slot s has s in the high byte and 256 - s in the low byte, which is 255 * s + 256. Slot 3
    // gives 768 + 253 = 1021, and neighbouring handles differ by 255.
    const std::int16_t expected[9] = {511, 766, 1021, 1276, 1531, 1786, 2041, 2296, 2551};
    const std::uint8_t zero[4] = {};
    for (std::int16_t handle : expected) EXPECT_EQ(store.createArray(zero, creation(2, 4)), handle);
    EXPECT_EQ(expected[0], 0x01FF);
    EXPECT_EQ(expected[1], 0x02FE);
    EXPECT_EQ(expected[8], 0x09F7);
}

TEST(RecordStoreCreate, EveryElementStartsAsTheInitialRecord) {
    RecordStore store;
    const Bytes initial = {1, 2, 3, 4, 5};
    std::int16_t handle = store.createArray(initial.data(), creation(4, 5));
    ASSERT_GT(handle, 0);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(elementOf(store, handle, i, 5), initial) << i;
}

TEST(RecordStoreCreate, ACountOfOneHoldsOneZeroElement) {
    RecordStore store;
    NameEntry zero{};
    std::int16_t handle = store.createArray(&zero, creation(1, kNameEntrySize));
    ASSERT_EQ(handle, 511);
    EXPECT_EQ(elementOf(store, handle, 0, 36), Bytes(36, 0));
    Bytes record(36, 0xAB);
    // Index 1 equals the count, so it is the first one past the end.
    EXPECT_EQ(store.getElement(handle, 1, record.data()), -2);
    EXPECT_EQ(record, Bytes(36, 0xAB)) << "the record is left unchanged";
}

TEST(RecordStoreCreate, RefusalsAndTheirCodes) {
    // Rows that break two rules at once pin the order of the checks: element size, then total,
    // then storage. The count is taken as unsigned, so -1 means 4294967295 and with 2-byte
    // elements asks for 8589934590 bytes. The row of exactly 2^32 bytes marks the limit: that
    // total is already too large.
    const struct {
        const char* what;
        std::int32_t count;
        std::int16_t elementSize;
        std::int16_t storage;
        std::int16_t code;
    } cases[] = {
        {"element size 0", 1, 0, 1, -2},
        {"element size 32769", 1, static_cast<std::int16_t>(32769), 1, -2},
        {"element size 65535", 1, -1, 1, -2},
        {"storage 0", 1, 36, 0, -2},
        {"total beyond 32 bits", 0x7FFFFFFF, 36, 1, -1},
        {"count 4294967295 of 2 bytes", -1, 2, 1, -1},
        {"count 2^31 of 2 bytes is exactly 2^32", -2147483647 - 1, 2, 1, -1},
        {"size 32769 is refused before the total", 0x7FFFFFFF, static_cast<std::int16_t>(32769), 1, -2},
        {"total too large and storage 0: the total is checked first", 0x7FFFFFFF, 36, 0, -1},
        {"element size 0 and storage 0", 1, 0, 0, -2},
    };
    for (const auto& c : cases) {
        RecordStore store;
        // As large as the biggest size in the table, 65535 when read as unsigned, so the initial
        // record covers whatever size a row claims.
        Bytes initial(65536, 0);
        EXPECT_EQ(store.createArray(initial.data(), creation(c.count, c.elementSize, c.storage)), c.code) << c.what;
        // The failed attempt left no trace: the next creation takes slot 1.
        EXPECT_EQ(store.createArray(initial.data(), creation(1, 4)), 511) << c.what;
    }
}

TEST(RecordStoreCreate, TheLargestElementSizeIsAllowed) {
    RecordStore store;
    Bytes initial(32768, 0x5A);
    // 32768 becomes -32768 in the 16-bit field and must be read back as unsigned. Element 1 then
    // starts at byte 32768, so reading it also checks the offset calculation.
    std::int16_t handle = store.createArray(initial.data(), creation(2, static_cast<std::int16_t>(32768)));
    ASSERT_EQ(handle, 511);
    EXPECT_EQ(elementOf(store, handle, 1, 32768), initial);
}

TEST(RecordStoreCreate, ATenthArrayIsRefusedAndChangesNothing) {
    RecordStore store;
    std::vector<std::int16_t> handles;
    for (std::uint8_t s = 1; s <= 9; ++s) {
        // Filling each array with its own slot number lets the later loop tell which array was
        // damaged if the refused creations wrote anywhere.
        const std::uint8_t initial[3] = {s, s, s};
        handles.push_back(store.createArray(initial, creation(3, 3)));
    }
    const std::uint8_t other[3] = {0xFF, 0xFF, 0xFF};
    EXPECT_EQ(store.createArray(other, creation(3, 3)), -4);
    // Element size 0 alone would give -2, so -4 here proves that the search for a free slot
    // precedes the size check.
    EXPECT_EQ(store.createArray(other, creation(3, 0)), -4) << "the slots are looked at first";
    for (std::uint8_t s = 1; s <= 9; ++s)
        for (std::int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(elementOf(store, handles[s - 1], i, 3), Bytes(3, s)) << "slot " << int(s);

    // Releasing slot 4 frees exactly that slot for the next creation.
    EXPECT_EQ(store.releaseArray(1276), 0);
    // 1276 is slot 4, 4 * 255 + 256. Getting it back, and -4 straight after, shows that one
    // release makes room for one array.
    EXPECT_EQ(store.createArray(other, creation(1, 3)), 1276);
    EXPECT_EQ(store.createArray(other, creation(1, 3)), -4);
}

TEST(RecordStoreAccess, HandlesThatNameNoLiveArray) {
    RecordStore store;
    const std::uint8_t zero[4] = {};
    ASSERT_EQ(store.createArray(zero, creation(2, 4)), 511);
    ASSERT_EQ(store.createArray(zero, creation(2, 4)), 766);
    // Handles fail here in different ways. 512 is 0x0200, where slot 2 needs 0xFE as its low byte.
    // 1021 and 2551 are well formed but their slots are empty. 0xFF01 also passes the byte test,
    // as 256 - 255 is 1, and must be refused because there is no slot 255.
    const struct {
        std::int16_t handle;
        const char* what;
    } cases[] = {
        {512, "low byte not the negation of the high byte"},
        {767, "0x02FF"},
        {510, "0x01FE"},
        {1021, "slot 3, free"},
        {2551, "slot 9, free"},
        {2806, "slot 10 would be 0x0AF6"},
        {0, "zero"},
        {-1, "a failure code"},
        {-4, "a failure code"},
        {static_cast<std::int16_t>(0xFF01), "slot 255"},
        {255, "0x00FF"},
    };
    for (const auto& c : cases) {
        std::uint8_t record[4] = {9, 9, 9, 9};
        EXPECT_EQ(store.getElement(c.handle, 0, record), -1) << c.handle << " " << c.what;
        EXPECT_EQ(store.putElement(c.handle, 0, record), -1) << c.handle << " " << c.what;
        EXPECT_EQ(store.releaseArray(c.handle), -1) << c.handle << " " << c.what;
    }
    // The refused puts carried nines, so zeros here show that none of them reached a live array.
    EXPECT_EQ(elementOf(store, 511, 0, 4), Bytes(4, 0));
    EXPECT_EQ(elementOf(store, 766, 0, 4), Bytes(4, 0));
}

TEST(RecordStoreAccess, IndicesOutsideTheArrayAreRefusedWithNothingCopied) {
    RecordStore store;
    const Bytes initial = {1, 2, 3, 4};
    std::int16_t handle = store.createArray(initial.data(), creation(5, 4));
    // Read as unsigned, -1 is 4294967295 and the lowest value is 2147483648, so a single
    // comparison with the count of 5 refuses negative indices too.
    for (std::int32_t index : {-1, 5, 6, -2147483647 - 1, 2147483647}) {
        Bytes record = {7, 7, 7, 7};
        EXPECT_EQ(store.getElement(handle, index, record.data()), -2) << index;
        EXPECT_EQ(record, (Bytes{7, 7, 7, 7})) << index;
        EXPECT_EQ(store.putElement(handle, index, record.data()), -2) << index;
    }
    for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(elementOf(store, handle, i, 4), initial) << i;
    Bytes last = {8, 8, 8, 8};
    EXPECT_EQ(store.putElement(handle, 4, last.data()), 0) << "count - 1 is the last index";
    EXPECT_EQ(elementOf(store, handle, 4, 4), last);
}

TEST(RecordStoreAccess, PutThenGetGivesTheIdentical36Bytes) {
    RecordStore store;
    NameEntry zero{};
    std::int16_t handle = store.createArray(&zero, creation(4, kNameEntrySize));
    // A blank-padded name with unusual bytes after it, and every number field in use.
    std::uint8_t image[36];
    // The values rise by 3 from 128 to 233 without wrapping, so no two are equal and a shifted or
    // swapped byte would show. The text then replaces the first 6 only, without a terminator.
    for (int b = 0; b < 36; ++b) image[b] = static_cast<std::uint8_t>(0x80 + b * 3);
    std::memcpy(image, "Abc   ", 6);
    ASSERT_EQ(store.putElement(handle, 2, image), 0);
    std::uint8_t back[36] = {};
    ASSERT_EQ(store.getElement(handle, 2, back), 0);
    EXPECT_EQ(std::memcmp(back, image, 36), 0);
    EXPECT_EQ(elementOf(store, handle, 1, 36), Bytes(36, 0)) << "the neighbours are untouched";
    EXPECT_EQ(elementOf(store, handle, 3, 36), Bytes(36, 0));
    EXPECT_EQ(elementOf(store, handle, 0, 36), Bytes(36, 0)) << "element 0 stays zero";
}

TEST(NameEntryLayout, ByteByByteAgainstAHandBuiltImage) {
    NameEntry entry{};
    setNameField(entry, "McDonald");
    entry.useCount = -3;
    entry.oldNumber = 700;
    entry.leftLink = 0x01020304;
    entry.rightLink = 65536;
    entry.newNumber = -2147483647 - 1;
    // Sixteen name bytes and five 4-byte integers make 36, with no padding between them. Integers
    // are stored low byte first: 700 is 0x02BC, hence BC 02 00 00.
    const std::array<std::uint8_t, 36> expected = {
        'M', 'c', 'D', 'o', 'n', 'a', 'l', 'd', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',  // name, blank padded
        0xFD, 0xFF, 0xFF, 0xFF,                                                          // useCount -3
        0xBC, 0x02, 0x00, 0x00,                                                          // oldNumber 700
        0x04, 0x03, 0x02, 0x01,                                                          // leftLink
        0x00, 0x00, 0x01, 0x00,                                                          // rightLink 65536
        0x00, 0x00, 0x00, 0x80,                                                          // newNumber -2^31
    };

    RecordStore store;
    NameEntry zero{};
    std::int16_t handle = store.createArray(&zero, creation(2, kNameEntrySize));
    ASSERT_EQ(store.putElement(handle, 1, &entry), 0);
    std::array<std::uint8_t, 36> stored{};
    ASSERT_EQ(store.getElement(handle, 1, stored.data()), 0);
    EXPECT_EQ(stored, expected);

    // And the other way: the image read into a NameEntry gives the fields.
    ASSERT_EQ(store.putElement(handle, 1, expected.data()), 0);
    NameEntry read{};
    ASSERT_EQ(store.getElement(handle, 1, &read), 0);
    EXPECT_EQ(nameField(read), "McDonald        ");
    EXPECT_EQ(read.useCount, -3);
    EXPECT_EQ(read.oldNumber, 700);
    EXPECT_EQ(read.leftLink, 0x01020304);
    EXPECT_EQ(read.rightLink, 65536);
    EXPECT_EQ(read.newNumber, -2147483647 - 1);
}

TEST(NameEntryLayout, TheNameFieldIsCutOrPaddedTo16) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", "                "},
        {"Ann", "Ann             "},
        {"VANDERWESTHUIZEN", "VANDERWESTHUIZEN"},
        {"VANDERWESTHUIZENX", "VANDERWESTHUIZEN"},
        {"A VERY LONG PLACE NAME INDEED", "A VERY LONG PLAC"},
    };
    for (const auto& c : cases) {
        NameEntry entry{};
        // useCount directly follows the name at byte 16, so a seventeenth character or a
        // terminator written by setNameField would change this pattern.
        entry.useCount = 0x11111111;
        setNameField(entry, c.text);
        EXPECT_EQ(nameField(entry), c.field) << c.text;
        EXPECT_EQ(entry.useCount, 0x11111111) << "the field ends at 16";
    }
}

TEST(RecordStoreRelease, FreesTheSlotAndItsContents) {
    RecordStore store;
    const std::uint8_t ones[2] = {1, 1};
    const std::uint8_t twos[2] = {2, 2};
    ASSERT_EQ(store.createArray(ones, creation(3, 2)), 511);
    ASSERT_EQ(store.createArray(ones, creation(3, 2)), 766);
    EXPECT_EQ(store.releaseArray(511), 0);
    std::uint8_t record[2] = {};
    EXPECT_EQ(store.getElement(511, 0, record), -1);
    EXPECT_EQ(store.releaseArray(511), -1) << "released twice";
    EXPECT_EQ(elementOf(store, 766, 2, 2), (Bytes{1, 1})) << "the other array lives on";
    // The slot comes back new, with the new initial record and count.
    EXPECT_EQ(store.createArray(twos, creation(1, 2)), 511);
    EXPECT_EQ(elementOf(store, 511, 0, 2), (Bytes{2, 2}));
    // Index 1 was valid in the old array of three, so its refusal shows that the count was
    // replaced along with the contents.
    EXPECT_EQ(store.getElement(511, 1, record), -2);
}

}  // namespace
}  // namespace vc::test
