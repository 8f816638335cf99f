// What the list-screen core gives the name browser and the change review: a click on an item
// highlights it, a double click acts as Enter, a click beside the items does nothing, and F1
// shows the screen's keys with their stand-ins, after which any key leaves the screen as it was.
#include <gtest/gtest.h>

#include <vector>

#include "platform/KeyCodes.h"
#include "tests/editing/ListScreenRig.h"

namespace vc::test {
namespace {

std::vector<Cell> cellsOf(const VirtualConsole& console) {
    std::vector<Cell> cells;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) cells.push_back(console.at(row, column));
    return cells;
}

TEST(ListMouse, AClickOnANameInTheBrowserHighlightsIt) {
    struct Case {
        int names;
        int row, column;
        std::string highlight;
    };
    const Case cases[] = {
        {100, 5, 21, "5,21"},   // the first character of a cell
        {100, 20, 80, "20,61"}, // the last column of the last cell
        {100, 3, 39, "3,21"},   // the count of a name belongs to its cell
        {30, 15, 21, "1,1"},    // beyond the last name: nothing
        {100, 22, 10, "1,1"},   // the help lines: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.names << " names, " << c.row << "," << c.column);
        ListScreenRig world;
        world.makeNumberedTable(c.names);
        world.console.click(c.row, c.column).check([&] { EXPECT_EQ(world.cellHighlight(), c.highlight); });
        world.console.key(keys::Esc);
        EXPECT_EQ(world.run(ListScreenRig::browse), -1);
        EXPECT_TRUE(world.console.scriptDone());
    }
}

TEST(ListMouse, ADoubleClickInTheBrowserOpensTheChangeDialogOnThatName) {
    ListScreenRig world;
    world.makeNumberedTable(100);
    world.console.click(3, 41, true).check([&] {
        EXPECT_TRUE(world.console.contains("New Name:")) << world.console.dump();
        EXPECT_TRUE(world.console.contains(ListScreenRig::numberedName(43))) << world.console.dump();
    });
    world.console.key(keys::Enter).check([&] { EXPECT_EQ(world.cellHighlight(), "3,41"); });
    world.console.key(keys::Esc);
    EXPECT_EQ(world.run(ListScreenRig::browse), -1);
    EXPECT_TRUE(world.console.scriptDone());
}

TEST(ListMouse, AClickOrADoubleClickOnAChangeInTheReviewHighlightsIt) {
    ListScreenRig world;
    world.recordChanges(25);
    world.console.click(5, 10).check([&] { EXPECT_EQ(world.rowHighlight(), "5"); });
    world.console.click(3, 70, true).check([&] { EXPECT_EQ(world.rowHighlight(), "3"); });
    world.console.click(23, 5).check([&] { EXPECT_EQ(world.rowHighlight(), "3"); });
    world.console.key(keys::PageDown).click(6, 1).check([&] { EXPECT_EQ(world.rowHighlight(), "1"); });
    world.console.click(5, 1).check([&] {
        EXPECT_EQ(world.rowHighlight(), "5");
        EXPECT_EQ(world.changesShown(), "21-25");
    });
    world.console.key(keys::Esc);
    EXPECT_EQ(world.run(ListScreenRig::review), -1);
    EXPECT_TRUE(world.console.scriptDone());
}

struct HelpCase {
    const char* what;
    void (*phase)(RunState&);
    std::vector<std::string> shown;
};

TEST(ListHelp, F1ShowsTheScreensKeysAndAnyKeyReturnsToTheScreenAsItWas) {
    const HelpCase cases[] = {
        {"browser", ListScreenRig::browse,
         {" Keys of the name list ", "Ctrl+F10 or Ctrl-D", "delete the highlighted name", "Alt+F5 or Ctrl-X",
          "change the highlighted name", "PgUp, PgDn", "double click: Enter"}},
        {"review", ListScreenRig::review,
         {" Keys of the change review ", "Ctrl+F10 or Ctrl-D", "withdraw the highlighted change", "Alt+F5 or Ctrl-X"}},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.what);
        ListScreenRig world;
        world.recordChanges(25);
        std::vector<Cell> before;
        world.console.key(keys::Down).check([&] { before = cellsOf(world.console); });
        world.console.key(keys::F1).check([&] {
            for (const std::string& text : c.shown) EXPECT_TRUE(world.console.contains(text)) << text;
            EXPECT_NE(cellsOf(world.console), before);
        });
        // The key that closes the window does nothing else: Esc would leave the screen.
        world.console.key(keys::Esc).check([&] { EXPECT_TRUE(cellsOf(world.console) == before) << world.console.dump(); });
        world.console.key(keys::Esc);
        EXPECT_EQ(world.run(c.phase), -1);
        EXPECT_TRUE(world.console.scriptDone());
    }
}

}  // namespace
}  // namespace vc::test
