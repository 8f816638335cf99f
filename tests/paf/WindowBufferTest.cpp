// The windows kept for reuse: a window given back is the next one taken, with the bytes its
// last user left; a handful are kept and no more; one larger than the kept size is freed
// rather than kept; a moved window is given back once; and freeKept lets them all go.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "paf/WindowBuffer.h"

namespace vc::test {
namespace {

TEST(WindowBuffer, AWindowGivenBackIsTheNextOneTaken) {
    WindowBuffer::freeKept();
    const std::uint8_t* first = nullptr;
    {
        WindowBuffer window(1000);
        ASSERT_TRUE(window);
        first = window.get();
        window.get()[WindowBuffer::kKeptBytes - 1] = 7;  // the whole kept size is there
        EXPECT_EQ(WindowBuffer::keptCount(), 0u);
    }
    EXPECT_EQ(WindowBuffer::keptCount(), 1u);
    WindowBuffer again(WindowBuffer::kKeptBytes);
    EXPECT_EQ(WindowBuffer::keptCount(), 0u);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again.get()[WindowBuffer::kKeptBytes - 1], 7) << "the bytes as the last user left them";
    WindowBuffer other(10);
    EXPECT_NE(other.get(), first) << "one window is not handed out twice";
}

TEST(WindowBuffer, AHandfulAreKeptAndALargerOneIsNot) {
    WindowBuffer::freeKept();
    {
        std::vector<WindowBuffer> windows;
        for (int k = 0; k < 6; ++k) windows.emplace_back(4096);
    }
    EXPECT_EQ(WindowBuffer::keptCount(), 4u) << "four are kept, the others freed";
    {
        WindowBuffer large(WindowBuffer::kKeptBytes + 1);
        ASSERT_TRUE(large);
        large.get()[WindowBuffer::kKeptBytes] = 1;
        EXPECT_EQ(WindowBuffer::keptCount(), 4u) << "a large window is not taken from the kept ones";
    }
    EXPECT_EQ(WindowBuffer::keptCount(), 4u);
    WindowBuffer::freeKept();
    {
        WindowBuffer large(WindowBuffer::kKeptBytes + 1);
    }
    EXPECT_EQ(WindowBuffer::keptCount(), 0u) << "nor kept when given back";
}

TEST(WindowBuffer, AMovedWindowIsGivenBackOnce) {
    WindowBuffer::freeKept();
    {
        WindowBuffer window(100);
        const std::uint8_t* bytes = window.get();
        WindowBuffer moved(std::move(window));
        WindowBuffer assigned;
        assigned = std::move(moved);
        EXPECT_EQ(assigned.get(), bytes);
        EXPECT_FALSE(moved);
        EXPECT_FALSE(window);
        WindowBuffer replaced(100);
        replaced = std::move(assigned);  // the window replaced is given back at once
        EXPECT_EQ(WindowBuffer::keptCount(), 1u);
        EXPECT_EQ(replaced.get(), bytes);
    }
    EXPECT_EQ(WindowBuffer::keptCount(), 2u);
    WindowBuffer::freeKept();
    EXPECT_EQ(WindowBuffer::keptCount(), 0u);
}

}  // namespace
}  // namespace vc::test
