// The three capitalisation switches chosen in the rules menu; stored truth is -1, false 0.
#pragma once

#include <cstdint>

namespace vc {

struct CaseRules {
    std::int16_t alwaysCapitalFirst = 0;
    std::int16_t capitalAfterMc = 0;
    std::int16_t capitalAfterMac = 0;
};

}  // namespace vc
