// The key-help window of a screen: over the screen at hand, a framed list of its keys, each
// with the control key that stands in for it where a terminal cannot send it. Any key (or a
// click) puts the screen back as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/Screen.h"

namespace vc {

struct KeyHelpLine {
    std::string keys;    // "PgUp, PgDn"
    std::string action;  // "the previous, the next page"
    int code = 0;        // the key's code, for its stand-in; 0 for none
};

// The text of one line: the keys (and "or Ctrl-X" where a stand-in gives the same code) in a
// column of their own, then the action.
std::string keyHelpText(const KeyHelpLine& line);

void showKeyHelp(Screen& screen, std::string_view title, const std::vector<KeyHelpLine>& lines);

}  // namespace vc
