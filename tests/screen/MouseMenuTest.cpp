// The mouse in a menu and a message box: a click on an item chooses it as its hot key does,
// a click beside the items does nothing, and a click dismisses a message box.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "screen/Window.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

// Three items at rows 9 to 11 of a window from row 8, column 20, whose text is 10 wide: the
// frame runs from column 20 to column 33.
WindowSpec menuAt8() {
    WindowSpec spec;
    spec.kind = kMenu;
    spec.top = 8;
    spec.left = 20;
    spec.result = 1;
    return spec;
}

const std::vector<std::string> kItems = {"1.  One   ", "2.  Two   ", "0.  Back  "};

TEST(MouseMenu, AClickOnAnItemChoosesIt) {
    struct Case {
        int row, column;
        int chosen;
    };
    const Case cases[] = {
        {9, 25, 1}, {10, 22, 2}, {11, 33, 3}, {10, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
        VirtualConsole console;
        Screen screen(console);
        WindowSpec spec = menuAt8();
        console.click(c.row, c.column);
        showWindow(screen, spec, kItems, " Menu ", "");
        EXPECT_EQ(spec.result, c.chosen);
        EXPECT_TRUE(console.scriptDone());
    }
}

TEST(MouseMenu, AClickBesideTheItemsDoesNothing) {
    // The title row, the bottom edge, left and right of the frame: then Down and Enter choose.
    VirtualConsole console;
    Screen screen(console);
    WindowSpec spec = menuAt8();
    console.click(8, 25).click(12, 25).click(10, 19).click(10, 34).click(1, 1, true);
    console.keys({keys::Down, keys::Enter});
    showWindow(screen, spec, kItems, " Menu ", "");
    EXPECT_EQ(spec.result, 2);
    EXPECT_TRUE(console.scriptDone());
}

TEST(MouseMenu, AClickDismissesAMessageBox) {
    VirtualConsole console;
    Screen screen(console);
    WindowSpec spec;
    spec.kind = kWaitForKey;
    spec.top = 21;
    spec.left = 23;
    console.click(3, 3);
    showWindow(screen, spec, {"Sorry"}, "", "Hit any key to continue");
    EXPECT_EQ(spec.result, keys::MouseClick);
    EXPECT_TRUE(console.scriptDone());
}

}  // namespace
}  // namespace vc::test
