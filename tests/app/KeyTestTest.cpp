// The key test screen: one numbered line per key with its code; only two Esc in a row end it.
#include <gtest/gtest.h>

#include "app/KeyTest.h"
#include "platform/KeyCodes.h"
#include "platform/ProgramEnd.h"
#include "tests/support/VirtualConsole.h"

namespace vc {
namespace {

TEST(KeyTest, ShowsEachCodeUntilEscComesTwiceInARow) {
    VirtualConsole console;
    console.keys({keys::F1, 'a', keys::Esc, 130, keys::Esc})
        .check([&] {
            EXPECT_EQ(console.textAt(2, 1, 13), "key 1: 0x3B00");
            EXPECT_EQ(console.textAt(3, 1, 13), "key 2: 0x0061");
            EXPECT_EQ(console.textAt(4, 1, 13), "key 3: 0x001B");
            EXPECT_EQ(console.textAt(5, 1, 13), "key 4: 0x0082");
            EXPECT_EQ(console.textAt(6, 1, 13), "key 5: 0x001B");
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
