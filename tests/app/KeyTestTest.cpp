// The key test screen: the stand-ins first, then one numbered line per key with its code and
// its name; only two Esc in a row end it.
#include <gtest/gtest.h>

#include "app/KeyTest.h"
#include "app/ProgramEnd.h"
#include "platform/KeyCodes.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

TEST(KeyTest, ShowsEachCodeAndNameUntilEscComesTwiceInARow) {
    VirtualConsole console;
    console.keys({keys::F1, 'a', keys::Esc, 130, keys::CtrlF10, keys::Esc})
        .check([&] {
            auto line = [&](int row) {
                std::string text = console.rowText(row);
                return text.substr(0, text.find_last_not_of(' ') + 1);
            };
            EXPECT_EQ(line(1), "Key test: every key shows its code and its name. Esc twice in a row ends it.");
            const char* lines[] = {"  Ctrl-D gives Ctrl+F10", "  Ctrl-X gives Alt+F5", "  Ctrl-B gives Ctrl+Left",
                                   "  Ctrl-F gives Ctrl+Right", "key 1: 0x3B00  F1", "key 2: 0x0061  a",
                                   "key 3: 0x001B  Esc", "key 4: 0x0082  \x82", "key 5: 0x6700  Ctrl+F10 (or Ctrl-D)",
                                   "key 6: 0x001B  Esc"};
            for (int i = 0; i < 10; ++i) EXPECT_EQ(line(2 + i), lines[i]);
        })
        .key(keys::Esc);
    int exitCode = -1;
    try {
        runKeyTest(console);
    } catch (const ProgramEnd& end) {
        exitCode = end.exitCode;
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(console.dump(), std::string(25, '\n')) << "the screen is left clear";
}

}  // namespace
}  // namespace vc
