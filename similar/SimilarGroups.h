// The groups of names that are probably one name written in different ways, each around a
// leading name: the most used, on a tie the first in the list's order. Pure logic over texts
// and counts, for the similar-names screen and the --similar tool alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct NameToGroup {
    std::string text;   // as the list shows it, trailing blanks allowed
    std::int64_t uses;  // how often it is used; names of 0 uses are never grouped
};

// One group: positions in the list given to groupSimilarNames, the leader first, then the
// others by uses, most first (ties in the list's order).
using SimilarGroup = std::vector<std::int32_t>;

// The groups of two or more names among names (in the list's order), in the order of their
// leaders. Every member of a group is similar to its leader; no chain of similar names makes
// a group by itself.
std::vector<SimilarGroup> groupSimilarNames(const std::vector<NameToGroup>& names);

// The rule of probably one name, on two texts: equal keys (letters folded, punctuation out);
// or one edit that keeps the phonetic code; or two edits that keep it between longer names;
// or one edit between longer names whatever their codes.
bool namesLookAlike(std::string_view a, std::string_view b);

}  // namespace vc
