// NO_COLOR and ESCDELAY as the terminal backend reads them.
#include <gtest/gtest.h>

#include "platform/terminal/TerminalEnvironment.h"

namespace vc {
namespace {

TEST(TerminalEnvironment, NoColorSetAndNotEmptyRefusesColours) {
    EXPECT_FALSE(coloursRefused(nullptr));
    EXPECT_FALSE(coloursRefused(""));
    EXPECT_TRUE(coloursRefused("1"));
    EXPECT_TRUE(coloursRefused("0"));  // any value at all
}

TEST(TerminalEnvironment, EscDelayIsANumberOfMillisecondsOrTheDefault) {
    const std::pair<const char*, int> cases[] = {
        {nullptr, 25}, {"", 25}, {"0", 0}, {"100", 100}, {"99999", 99999}, {"100000", 25},
        {"-5", 25},    {"5ms", 25}, {" 5", 25}, {"1000", 1000},
    };
    for (auto [value, ms] : cases) EXPECT_EQ(escapeDelayMs(value), ms) << (value ? value : "unset");
}

}  // namespace
}  // namespace vc
