// findElement and removeElements: the request checks in their order, the lowest matching
// index over a clamped range, keys compared at the record's own key offset, and the shift
// of removeElements with its shortened count and stale tail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/RecordStore.h"
#include "tests/support/NameTableBuilder.h"

namespace vc::test {
namespace {

using Values = std::vector<std::int32_t>;

// The entry is zeroed first, so the fields beside the name are 0; the tests that compare more than
// the name depend on that.
NameEntry keyOf(const std::string& name) {
    NameEntry key{};
    setNameField(key, name);
    return key;
}

class FindElement : public testing::Test {
protected:
    void SetUp() override {
        // Alphabetised already: the case duplicates BROWN and Brown compare equal.
        handle = createNameTable(store, {"Adams", "BROWN", "Brown", "Clark", "Mcdonald"});
    }
    // Returns the index found or a negative code: -2 when nothing in the range matches, -4 for a
    // bad range, -1 for a refused handle or key. The names start at element 1, so Adams is 1 and
    // Mcdonald is 5.
    std::int32_t find(const std::string& name, std::int32_t first, std::int32_t last, std::int16_t exactCase = 0) {
        ArrayRequest request = nameSort(handle, first, last);
        request.exactCase = exactCase;
        NameEntry key = keyOf(name);
        return store.findElement(&key, request);
    }

    RecordStore store;
    std::int16_t handle = 0;
};

TEST_F(FindElement, TheLowestIndexInTheRange) {
    // The two Browns show the search order: from 1 the answer is 2, from 3 it is 3, and from 4
    // neither is left in the range, so -2.
    const struct {
        const char* name;
        std::int32_t first, last;
        std::int16_t exactCase;
        std::int32_t expected;
    } cases[] = {
        {"Clark", 1, 5, 0, 4},
        {"CLARK", 1, 5, 0, 4},
        {"brown", 1, 5, 0, 2},     // the lower of the two case duplicates
        {"brown", 3, 5, 0, 3},
        {"brown", 4, 5, 0, -2},
        {"Brown", 1, 5, 1, 3},     // exact case tells them apart
        {"BROWN", 1, 5, 1, 2},
        {"brown", 1, 5, 1, -2},
        {"Brown", 2, 2, 0, 2},     // a range of one element compares that element
        {"Brown", 1, 1, 0, -2},
        {"Adams", 1, 1, 0, 1},
        {"Smith", 1, 5, 0, -2},
        {"Mcdonal", 1, 5, 0, -2},  // blank padded: a prefix is not equal
        {"Mcdonald", -7, 5, 0, 5}, // first below 0 counts as 0
        {"Mcdonald", 1, 99, 0, 5}, // last beyond the end counts as the last element
        {"", 0, 5, 0, -2},         // element 0 holds NULs, not blanks
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.name, c.first, c.last, c.exactCase), c.expected)
            << c.name << " " << c.first << ".." << c.last << " exact " << c.exactCase;
}

TEST_F(FindElement, ElementZeroIsFoundByAZeroKeyFromANegativeFirst) {
    // First -1 is taken as 0, which brings element 0 into the range; its NULs equal the zeroed
    // key. The clamped value must not be written back to the caller's request.
    ArrayRequest request = nameSort(handle, -1, 3);
    NameEntry zero{};
    EXPECT_EQ(store.findElement(&zero, request), 0);
    EXPECT_EQ(request.first(), -1) << "the request keeps its values";
    EXPECT_EQ(request.last, 3);
}

TEST_F(FindElement, RefusalsInTheirOrder) {
    NameEntry key = keyOf("Adams");
    // The cases with handle 511 rely on the fixture's table having that handle. Where two things
    // are wrong the expected code shows which check comes first: a key past the element together
    // with range 5..4 gives -1, not -4. For -3..-1, first rises to 0 and last is still below it,
    // hence -4.
    const struct {
        const char* what;
        std::int16_t handle;
        std::int16_t keyType, keyOffset, keyLength;
        std::int32_t first, last;
        std::int32_t expected;
    } cases[] = {
        {"not a handle", 512, 2, 0, 16, 1, 5, -1},
        {"free slot", 766, 2, 0, 16, 1, 5, -1},
        {"key past the element", 511, 2, 30, 16, 1, 5, -1},
        {"key offset negative", 511, 2, -1, 16, 1, 5, -1},
        {"integer key of 3 bytes", 511, 0, 16, 3, 1, 5, -1},
        {"floating key of 2 bytes", 511, 1, 16, 2, 1, 5, -1},
        {"bad key before bad range", 511, 2, 30, 16, 5, 4, -1},
        {"last below first", 511, 2, 0, 16, 5, 4, -4},
        {"first beyond the end", 511, 2, 0, 16, 6, 99, -4},
        {"both negative", 511, 2, 0, 16, -3, -1, -4},
    };
    for (const auto& c : cases) {
        ArrayRequest request = nameSort(c.handle, c.first, c.last);
        // Set after nameSort, so that these values replace the name key it prepared.
        request.keyType = c.keyType;
        request.keyOffset() = c.keyOffset;
        request.keyLength = c.keyLength;
        EXPECT_EQ(store.findElement(&key, request), c.expected) << c.what;
    }
}

TEST_F(FindElement, TheRecordsKeyIsTakenAtTheKeyOffset) {
    // Integer key: oldNumber, 4 bytes at offset 20. Entry 4 came from record 4.
    ArrayRequest request = nameSort(handle, 1, 5);
    // From here the search compares a 4-byte integer in place of the name, at the same offset in
    // the given record and in each element.
    request.keyType = 0;
    request.keyOffset() = 20;
    request.keyLength = 4;
    NameEntry record = keyOf("not compared");
    record.oldNumber = 4;
    EXPECT_EQ(store.findElement(&record, request), 4);
    record.oldNumber = 6;
    // The table has five names, so no element carries number 6.
    EXPECT_EQ(store.findElement(&record, request), -2);
    request.descending = 1;
    record.oldNumber = 2;
    EXPECT_EQ(store.findElement(&record, request), 2) << "descending does not change equality";
}

TEST_F(FindElement, KeyLengthZeroComparesTheRestOfTheElement) {
    ArrayRequest request = nameSort(handle, 1, 5);
    request.keyLength = 0;  // text from offset 0 to the end: name and all numbers
    // The small c shows that case is still ignored in the name part, while the numbers after it
    // must be equal too. keyOf leaves oldNumber at 0 and element 4 has 4, so the first search
    // fails and the second succeeds.
    NameEntry record = keyOf("clark");
    EXPECT_EQ(store.findElement(&record, request), -2) << "oldNumber 0 differs";
    record.oldNumber = 4;
    EXPECT_EQ(store.findElement(&record, request), 4);
}

// Arrays of 4-byte values for the removal: element i holds 10 * i.
class RemoveElements : public testing::Test {
protected:
    void SetUp() override {
        // The value handed to createArray by address; the loop below then writes all ten elements.
        const std::int32_t zero = 0;
        ArrayRequest create;
        create.elementSize = 4;
        create.storage = 1;
        create.elementCount = 10;
        handle = store.createArray(&zero, create);
        for (std::int32_t i = 0; i < 10; ++i) {
            std::int32_t value = 10 * i;
            store.putElement(handle, i, &value);
        }
    }
    // h of 0 stands for the fixture's own array, so handle 0 itself cannot be tried through this
    // helper.
    std::int16_t remove(std::int32_t first, std::int32_t last, std::int16_t count, std::int16_t h = 0) {
        ArrayRequest request;
        request.handle = h ? h : handle;
        request.first() = first;
        request.last = last;
        request.removeCount() = count;
        std::int16_t code = store.removeElements(request);
        // Checked here so that each removal, refused or not, shows that clamping and cutting leave
        // the caller's range alone.
        EXPECT_EQ(request.first(), first) << "the request keeps its values";
        EXPECT_EQ(request.last, last);
        return code;
    }
    Values contents() const {
        Values values;
        for (std::int32_t i = 0; i < 10; ++i) {
            // Set anew for each element, so a read that stores nothing shows as -1 and not as the
            // value before it.
            std::int32_t value = -1;
            store.getElement(handle, i, &value);
            values.push_back(value);
        }
        return values;
    }

    RecordStore store;
    std::int16_t handle = 0;
};

TEST_F(RemoveElements, ShiftsDownAndLeavesAStaleTail) {
    // The count k is cut to last - first, then elements first + k to last move down to first, and
    // the places behind them keep their old values. Two from 2..8: 40 to 80 move to places 2 to 6,
    // and 7 and 8 still hold 70 and 80. Ten from 2..5 is cut to 3, so only 50 moves. A range of
    // one element is refused with -4, and so is a bad range even when k is 0.
    const Values untouched = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const struct {
        const char* what;
        std::int32_t first, last;
        std::int16_t count;
        std::int16_t code;
        Values after;
    } cases[] = {
        {"one from 5..7", 5, 7, 1, 0, {0, 10, 20, 30, 40, 60, 70, 70, 80, 90}},
        {"two from 2..8", 2, 8, 2, 0, {0, 10, 40, 50, 60, 70, 80, 70, 80, 90}},
        {"three from 2..8", 2, 8, 3, 0, {0, 10, 50, 60, 70, 80, 60, 70, 80, 90}},
        {"first + k = last", 2, 5, 3, 0, {0, 10, 50, 30, 40, 50, 60, 70, 80, 90}},
        {"k cut to last - first", 2, 5, 10, 0, {0, 10, 50, 30, 40, 50, 60, 70, 80, 90}},
        {"k cut to 1", 5, 6, 4, 0, {0, 10, 20, 30, 40, 60, 60, 70, 80, 90}},
        {"the whole array", -3, 50, 1, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 90}},
        {"removeCount -1 reads as 65535", 2, 5, -1, 0, {0, 10, 50, 30, 40, 50, 60, 70, 80, 90}},
        {"k = 0", 2, 8, 0, 0, untouched},
        {"a single element", 7, 7, 1, -4, untouched},
        {"k = 0 on a bad range: the range is checked first", 8, 7, 0, -4, untouched},
        {"first beyond the end", 10, 12, 1, -4, untouched},
    };
    for (const auto& c : cases) {
        // Each case needs the values 0 to 90 afresh, since the removal before it has shifted them;
        // the array is released at the end of the turn.
        SetUp();
        EXPECT_EQ(remove(c.first, c.last, c.count), c.code) << c.what;
        EXPECT_EQ(contents(), c.after) << c.what;
        store.releaseArray(handle);
    }
}

TEST_F(RemoveElements, ANameThatIsNoHandleIsRefused) {
    EXPECT_EQ(remove(1, 5, 1, 512), -1);
    EXPECT_EQ(remove(1, 5, 1, 766), -1);
    // The refused calls must not have touched the fixture's array either.
    EXPECT_EQ(contents(), (Values{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST_F(RemoveElements, WholeElementsOfTheNameTableMove) {
    // A store of its own, because the fixture's array holds plain integers and this test needs
    // name entries.
    RecordStore names;
    std::int16_t table = createNameTable(names, {"Adams", "Brown", "Clark", "Evans"});
    ArrayRequest request;
    request.handle = table;
    request.first() = 1;
    request.last = 4;
    request.removeCount() = 2;
    // Elements 3 and 4 move down to 1 and 2 and also remain where they were, so Clark and Evans
    // appear twice. Reading on makes sense only if the call succeeded, hence ASSERT.
    ASSERT_EQ(names.removeElements(request), 0);
    EXPECT_EQ(namesOf(names, table, 4), (std::vector<std::string>{"Clark", "Evans", "Clark", "Evans"}));
    // The record numbers must travel with the names: 3 and 4 beside the moved Clark and Evans show
    // that whole elements were copied, not just the name field.
    EXPECT_EQ(originsOf(names, table, 4), (Values{3, 4, 3, 4}));
}

}  // namespace
}  // namespace vc::test
