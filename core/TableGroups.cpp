// similarGroupsOf: the table read once, the grouping run on the names it may group, and the
// positions it answers with turned back into table indices.
#include "core/TableGroups.h"

#include <cstdlib>

#include "similar/SimilarGroups.h"

namespace vc {

std::vector<std::vector<std::int32_t>> similarGroupsOf(const NameTable& names) {
    std::vector<NameToGroup> texts;
    std::vector<std::int32_t> indexOf;
    texts.reserve(static_cast<std::size_t>(names.count()));
    indexOf.reserve(static_cast<std::size_t>(names.count()));
    for (std::int32_t i = 1; i <= names.count(); ++i) {
        const NameEntry entry = names.entry(i);
        const std::string text = nameField(entry);
        if (entry.useCount == 0 || isSpecialName(text)) continue;
        texts.push_back(NameToGroup{text, std::abs(static_cast<std::int64_t>(entry.useCount))});
        indexOf.push_back(i);
    }
    std::vector<std::vector<std::int32_t>> groups;
    for (const SimilarGroup& group : groupSimilarNames(texts)) {
        std::vector<std::int32_t>& out = groups.emplace_back();
        for (std::int32_t position : group) out.push_back(indexOf[static_cast<std::size_t>(position)]);
    }
    return groups;
}

}  // namespace vc
