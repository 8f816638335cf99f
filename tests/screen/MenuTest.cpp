// The menu of showWindow: the moving highlight, hot keys that choose at once, the keys it
// ignores, the first selection, and Esc.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "screen/Window.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

// Runs showWindow as a menu against scripted keys and judges it by the number it leaves in the
// spec and by the colours of the item rows. A test first queues keys and checks on the console,
// then calls run(), which shows the menu and returns the result. Queued checks therefore see the
// highlight while the menu is still open, and checks after run() see what it left on the screen.
constexpr int kTop = 8;
constexpr int kLeft = 20;

// The highlight (15 on 0) and the plain text (0 on 7) differ in both colours, which highlighted()
// needs to tell a lit cell from an unlit one.
WindowSpec menuSpec(int firstItem) {
    WindowSpec spec;
    spec.kind = 2;
    spec.edgeStyle = 2;
    spec.top = kTop;
    spec.left = kLeft;
    spec.frameForeground = 14, spec.frameBackground = 7;
    spec.textForeground = 0, spec.textBackground = 7;
    spec.highlightForeground = 15, spec.highlightBackground = 0;
    spec.titleForeground = 14, spec.titleBackground = 7;
    spec.footerForeground = 14, spec.footerBackground = 7;
    // The field works both ways: it carries the first selection in, and run() reads the choice
    // from it afterwards.
    spec.result = static_cast<std::int16_t>(firstItem);
    return spec;
}

// The longest item has ten characters, the default width in highlighted(). "1.  Apple" has nine,
// so the blank that pads it must be lit as well.
const std::vector<std::string> kItems = {"1.  Apple", "2.  Banana", "3.  Cherry"};

class MenuTest : public ::testing::Test {
protected:
    // The items shown in highlight colours; every cell of an item row is checked, so a
    // half-repainted item shows up too.
    std::vector<int> highlighted(int count = 3, int width = 10) {
        std::vector<int> items;
        for (int item = 1; item <= count; ++item) {
            int lit = 0;
            // Item text starts two columns inside the window, after the edge and a blank: columns
            // 22 to 31 for a width of 10.
            for (int c = kLeft + 2; c < kLeft + 2 + width; ++c) {
                const Cell& cell = console.at(kTop + item, c);
                if (cell.fg == 15 && cell.bg == 0) ++lit;
                else EXPECT_EQ((std::pair{cell.fg, cell.bg}), (std::pair{0, 7})) << "item " << item;
            }
            if (lit == width) items.push_back(item);
            else EXPECT_EQ(lit, 0) << "item " << item << " partly highlighted";
        }
        return items;
    }

    int run(int firstItem, const std::vector<std::string>& items = kItems) {
        WindowSpec spec = menuSpec(firstItem);
        showWindow(screen, spec, items, " Fruit ", "");
        // A key left in the script would mean that the menu returned too early, and it would spill
        // into the next run() of the same test.
        EXPECT_TRUE(console.scriptDone());
        return spec.result;
    }

    VirtualConsole console;
    // Must stay below console: members are initialised in declaration order, and the screen is
    // built on the console.
    Screen screen{console};
};

TEST_F(MenuTest, ArrowsMoveTheHighlightAndEnterChooses) {
    console.check([&] { EXPECT_EQ(highlighted(), std::vector<int>{1}); })
        .key(keys::Down)
        .key(keys::Down)
        .check([&] { EXPECT_EQ(highlighted(), std::vector<int>{3}); })
        .key(keys::Up)
        .check([&] { EXPECT_EQ(highlighted(), std::vector<int>{2}); })
        .key(keys::Enter);
    EXPECT_EQ(run(1), 2);
    // The highlight stays on the chosen item after the menu has returned.
    EXPECT_EQ(highlighted(), std::vector<int>{2});
    EXPECT_EQ(console.textAt(kTop + 2, kLeft + 2, 10), "2.  Banana");
}

// The selection stops at both ends and does not wrap round: two Ups on item 1 leave 1, and Down on
// item 3 leaves 3.
TEST_F(MenuTest, UpOnTheFirstItemAndDownOnTheLastDoNothing) {
    console.key(keys::Up).key(keys::Up).check([&] { EXPECT_EQ(highlighted(), std::vector<int>{1}); }).key(keys::Enter);
    EXPECT_EQ(run(1), 1);
    console.key(keys::Down).check([&] { EXPECT_EQ(highlighted(), std::vector<int>{3}); }).key(keys::Enter);
    EXPECT_EQ(run(3), 3);
}

TEST_F(MenuTest, AHotKeyChoosesAtOnceAndItsItemStaysHighlighted) {
    // No Enter follows, so the digit alone must end the menu; the highlight still has to move from
    // item 1 to item 3 before it returns.
    console.key('3');
    EXPECT_EQ(run(1), 3);
    EXPECT_EQ(highlighted(), std::vector<int>{3});
}

TEST_F(MenuTest, LowerCaseHotKeysWorkLikeUpperCase) {
    const std::vector<std::string> items = {"Apple", "banana", "Cherry"};
    for (int key : {int('b'), int('B')}) {
        console.key(key);
        EXPECT_EQ(run(1, items), 2) << char(key);
    }
    console.key('c');
    EXPECT_EQ(run(1, items), 3);
}

TEST_F(MenuTest, EachItemTakesTheFirstCharacterNotYetAHotKey) {
    // Hot keys: A (leading blanks skipped), V, then B; "n" is no hot key.
    const std::vector<std::string> items = {"  apple", "avocado", "banana"};
    // The width is 7 here because "  apple" and "avocado" are the longest items. The a of
    // "avocado" is already taken by the first item, which is why v chooses the second.
    console.key('n').check([&] { EXPECT_EQ(highlighted(3, 7), std::vector<int>{1}); }).key('v');
    EXPECT_EQ(run(1, items), 2);
    console.key('b');
    EXPECT_EQ(run(1, items), 3);
    console.key('a');
    EXPECT_EQ(run(3, items), 1);
}

TEST_F(MenuTest, KeysThatAreNoHotKeysAreIgnored) {
    console
        .keys({'z', '9', keys::F1, keys::Left, keys::Right, keys::PageDown, keys::Home, keys::CtrlF10, 0,
               keys::Backspace, ' '})
        .check([&] { EXPECT_EQ(highlighted(), std::vector<int>{2}); })
        .key(keys::Enter);
    // Starting on the middle item leaves room on both sides, so a move in either direction would
    // show.
    EXPECT_EQ(run(2), 2);
}

TEST_F(MenuTest, AFirstItemOutOfRangeStartsOnItemOne) {
    // Zero and a negative number lie below the range and 4 is the first number past three items;
    // the run with 3 afterwards shows that the last valid number is still accepted.
    for (int first : {0, -1, 4, 100}) {
        console.check([&] { EXPECT_EQ(highlighted(), std::vector<int>{1}) << first; }).key(keys::Enter);
        EXPECT_EQ(run(first), 1) << first;
    }
    console.check([&] { EXPECT_EQ(highlighted(), std::vector<int>{3}); }).key(keys::Enter);
    EXPECT_EQ(run(3), 3);
}

TEST_F(MenuTest, EscLeavesWithMinusOne) {
    console.key(keys::Down).key(keys::Esc);
    // The result is -1 although Down had already moved the highlight to item 2, where it remains
    // on the screen.
    EXPECT_EQ(run(1), -1);
    EXPECT_EQ(highlighted(), std::vector<int>{2});
}

}  // namespace
}  // namespace vc
