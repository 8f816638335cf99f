// The key-help window of a screen: over the screen at hand, a framed list of its keys, each
// with the control key that stands in for it where a terminal cannot send it. Any key (or a
// click) puts the screen back as it was.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "screen/Screen.h"

namespace vc {

struct KeyHelpLine {
    std::string keys;        // "PgUp, PgDn"
    std::string help;        // "the previous, the next page"
    std::vector<int> codes;  // the keys' codes, for their stand-ins
};

// The keys of one screen, as a key table gives them.
struct ScreenKeys {
    std::string place;  // "name list"
    std::vector<KeyHelpLine> lines;
};

// The text of one line: the keys (and "or Ctrl-X" where a stand-in gives one of their codes)
// in a column of keyColumn characters (more when they need it), then what they do.
std::string keyHelpText(const KeyHelpLine& line, std::size_t keyColumn = 22);

// The help window's title: " Keys of the name list ".
std::string keyHelpTitle(const ScreenKeys& keys);

void showKeyHelp(Screen& screen, const ScreenKeys& keys);

}  // namespace vc
