// The edit distance of the similar-name grouping: Damerau-Levenshtein in its restricted form
// (optimal string alignment), where swapping two adjacent letters is one edit.
#pragma once

#include <string_view>

namespace vc {

// The number of insertions, deletions, substitutions and swaps of adjacent characters that
// turn a into b, or limit + 1 when it is more than limit.
int editDistance(std::string_view a, std::string_view b, int limit);

}  // namespace vc
