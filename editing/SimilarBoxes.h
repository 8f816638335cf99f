// The texts of the boxes of the similar names: the question before a look-alike is merged,
// the question before every same name is merged, and where a merged name went.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

inline constexpr std::string_view kMergeFooter = " F1 merges, any other key leaves ";

// "Replace Joan (40 uses) by John (126 uses)?" and "The 40 references to Joan will go to John."
std::vector<std::string> lookAlikeQuestion(std::string_view name, std::int64_t uses, std::string_view leader,
                                           std::int64_t leaderUses);

// How many same names F6 merges into their leaders and how many uses move.
std::vector<std::string> everySameNameQuestion(std::int64_t names, std::int64_t uses);

// "Joan is merged into John."
std::vector<std::string> mergedIntoLines(std::string_view name, std::string_view into);

}  // namespace vc
