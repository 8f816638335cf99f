// The browser's name cell: the three-column counts, the wide counts ending in the 19th
// character, and "***" when name and digits do not fit.
#include <gtest/gtest.h>

#include <climits>

#include "editing/NameCell.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

// The braces zero the whole entry before the name and the count are set, so no field holds a
// leftover value.
NameEntry named(const std::string& name, std::int32_t count) {
    NameEntry e{};
    setNameField(e, name);
    e.useCount = count;
    return e;
}

// The count ends in the 19th character. A count wider than three characters runs left into the
// blanks after a short name, and stars replace it when the blanks run out: 15 letters leave four
// places, enough for 1000 but not for -1000. VAN DER BERG with -123456 is the exact fit, 12 + 7 =
// 19. INT_MIN has no positive counterpart in 32 bits, so its digits need care.
TEST(NameCell, FormatsEveryCountRange) {
    struct Case {
        std::string name;
        std::int32_t count;
        std::string cell;
    } cases[] = {
        {"SMITH", 5, "SMITH             5"},
        {"SMITH", -5, "SMITH            -5"},
        {"SMITH", 0, "SMITH             0"},
        {"SMITH", 999, "SMITH           999"},
        {"SMITH", -99, "SMITH           -99"},
        {"SMITH", 1000, "SMITH          1000"},
        {"SMITH", -100, "SMITH          -100"},
        {"SMITH", INT_MIN, "SMITH   -2147483648"},
        {"ABCDEFGHIJKLMNOP", 1000, "ABCDEFGHIJKLMNOP***"},
        {"ABCDEFGHIJKLMNOP", 999, "ABCDEFGHIJKLMNOP999"},
        {"ABCDEFGHIJKLMNO", 1000, "ABCDEFGHIJKLMNO1000"},
        {"ABCDEFGHIJKLMNO", -1000, "ABCDEFGHIJKLMNO ***"},
        {"VAN DER BERG", -123456, "VAN DER BERG-123456"},
        {"", 12345, "              12345"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNameCell(named(c.name, c.count)), c.cell) << c.name << " " << c.count;
        EXPECT_EQ(formatNameCell(named(c.name, c.count)).size(), 19u);
    }
}

// The 19 characters start in column 21 and end in column 39, so the print position is left at
// column 40 of the same row. Column 40 keeps its old background, as nothing is printed there.
TEST(NameCell, PrintsAtThePrintPositionWithoutEndingTheLine) {
    VirtualConsole console;
    Screen screen(console);
    screen.color(7, 1);
    screen.locate(4, 21);
    printNameCell(screen, named("SMITH", 1000));
    EXPECT_EQ(console.textAt(4, 21, 19), "SMITH          1000");
    EXPECT_EQ(screen.row(), 4);
    EXPECT_EQ(screen.column(), 40);
    EXPECT_EQ(console.at(4, 39).bg, 1);
    EXPECT_EQ(console.at(4, 40).bg, 0);
}

}  // namespace
}  // namespace vc
