// The key tables of the screens: no key bound twice on a screen (the second row would never
// be reached), every row named and explained, and every line of the F1 window within it, the
// window itself within the screen.
#include <gtest/gtest.h>

#include <set>

#include "editing/ScreenKeys.h"
#include "platform/Console.h"

namespace vc {
namespace {

TEST(ScreenKeys, EachKeyOfAScreenIsBoundOnceAndEveryLineFitsTheHelpWindow) {
    const std::vector<ScreenKeys> screens = screenKeys();
    std::set<std::string> places;
    for (const ScreenKeys& screen : screens) {
        SCOPED_TRACE(screen.place);
        EXPECT_TRUE(places.insert(screen.place).second) << "two screens of one name";
        // The rows and the frame's two.
        EXPECT_LE(screen.lines.size() + 2, static_cast<std::size_t>(Console::kRows));
        std::set<int> bound;
        for (const KeyHelpLine& line : screen.lines) {
            EXPECT_FALSE(line.keys.empty());
            EXPECT_FALSE(line.help.empty()) << line.keys;
            // The window keeps a frame and a blank on either side.
            EXPECT_LE(keyHelpText(line).size(), static_cast<std::size_t>(Console::kColumns - 4)) << line.keys;
            for (int code : line.codes) EXPECT_TRUE(bound.insert(code).second) << line.keys << " binds a key again";
        }
    }
    EXPECT_GE(places.size(), 3u);
}

}  // namespace
}  // namespace vc
