// similarGroupsOf: the table read once, the grouping run on the names it may group with
// their kinds of field and the pairs kept apart, and the positions it answers with turned
// back into table indices.
#include "editing/TableGroups.h"

#include <cstdlib>
#include <unordered_map>

namespace vc {

// Lists the table's usable names in one pass, has groupSimilarNames group them and translates its
// answer. The grouping speaks of positions in texts, counted from 0, while callers get table
// indices, counted from 1; indexOf, filled in step with texts, links the two. Pairs kept apart
// arrive as texts and become positions through positionsOfText before the grouping runs.
std::vector<TableGroup> similarGroupsOf(const NameTable& names, const GroupingFacts& facts) {
    std::vector<NameToGroup> texts;
    std::vector<std::int32_t> indexOf;
    std::unordered_map<std::string, std::vector<std::int32_t>> positionsOfText;
    texts.reserve(static_cast<std::size_t>(names.count()));
    indexOf.reserve(static_cast<std::size_t>(names.count()));
    for (std::int32_t i = 1; i <= names.count(); ++i) {
        const NameEntry entry = names.entry(i);
        const std::string text = nameField(entry);
        if (entry.useCount == 0 || isSpecialName(text)) continue;
        std::uint8_t kinds = 0xFF;
        if (!facts.fieldKinds.empty()) {
            // A number past the end of fieldKinds, or a negative one, which the cast makes huge,
            // gets no kinds instead of reading outside the vector.
            const auto number = static_cast<std::size_t>(entry.oldNumber);
            kinds = number < facts.fieldKinds.size() ? facts.fieldKinds[number] : 0;
        }
        // Done before texts grows, so its size is the position this name is about to get.
        positionsOfText[trimTrailingBlanks(text)].push_back(static_cast<std::int32_t>(texts.size()));
        texts.push_back(NameToGroup{text, std::abs(static_cast<std::int64_t>(entry.useCount)), kinds});
        indexOf.push_back(i);
    }
    std::vector<NamePair> apart;
    for (const auto& [a, b] : facts.notTheSame) {
        auto pa = positionsOfText.find(a), pb = positionsOfText.find(b);
        if (pa == positionsOfText.end() || pb == positionsOfText.end()) continue;
        // Several entries may share one text: two entries of a and three of b give six pairs.
        for (std::int32_t x : pa->second)
            for (std::int32_t y : pb->second) apart.push_back(NamePair{x, y});
    }
    std::vector<TableGroup> groups;
    for (const SimilarGroup& group : groupSimilarNames(texts, apart)) {
        TableGroup& out = groups.emplace_back();
        for (const GroupMember& member : group)
            out.push_back(TableMember{indexOf[static_cast<std::size_t>(member.name)], member.kind, member.likeness});
    }
    return groups;
}

}  // namespace vc
