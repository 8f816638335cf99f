// The three capitalisation switches chosen in the rules menu (stored truth is -1, false 0),
// and the line that says each switch's state, as under the menu and in the change log.
#pragma once

#include <cstdint>

namespace vc {

struct CaseRules {
    std::int16_t alwaysCapitalFirst = 0;
    std::int16_t capitalAfterMc = 0;
    std::int16_t capitalAfterMac = 0;
};

inline const char* firstLetterLine(const CaseRules& rules) {
    return rules.alwaysCapitalFirst ? "First letter ALWAYS capitialized" : "First letter case remains as is";
}
inline const char* afterMcLine(const CaseRules& rules) {
    return rules.capitalAfterMc ? "The letter following Mc is capitalized" : "The letter following Mc is NOT capitalized";
}
inline const char* afterMacLine(const CaseRules& rules) {
    return rules.capitalAfterMac ? "The letter following Mac is capitalized"
                                 : "The letter following Mac is NOT capitalized";
}

}  // namespace vc
