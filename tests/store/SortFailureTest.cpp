// The sort failure lines by result code.
#include <gtest/gtest.h>

#include "store/SortFailure.h"

namespace vc::test {
namespace {

// Checks that codes -1 to -4 each give their own line, and that codes outside that range, on
// either side of it and at the 16-bit minimum, share the unidentified error line.
TEST(SortFailure, EachCodeHasItsLineAndEveryOtherCodeTheLastOne) {
    const std::pair<int, std::string_view> cases[] = {
        {-1, "Array unsuitable for sorting."},
        {-2, "Not enough memory."},
        {-3, "Insufficient workspace allocated."},
        {-4, "Array bounds error."},
        {-5, "Unidentified error in sorting."},
        {1, "Unidentified error in sorting."},
        {-32768, "Unidentified error in sorting."},
    };
    for (const auto& [code, line] : cases) EXPECT_EQ(sortFailureMessage(code), line) << code;
}

}  // namespace
}  // namespace vc::test
