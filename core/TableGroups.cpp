// similarGroupsOf: the table read once, the grouping run on the names it may group with
// their kinds of field and the pairs kept apart (by their texts, letters folded, so that the
// recasing of a run and the texts of the file as --similar reads them find the same names),
// and the positions it answers with turned back into table indices.
#include "core/TableGroups.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "similar/NameKeys.h"

namespace vc {

namespace {

// A table made without a census (in the tests) knows no kinds: every kind is taken.
FieldKindMask kindsOf(const NameEntry& entry, const GroupingFacts& facts) {
    const bool known = facts.references && facts.references->nameCount() > 0;
    return known ? facts.references->fieldKinds(entry.oldNumber) : FieldKindMask{0xFF};
}

std::string_view fieldOf(const NameEntry& entry) { return {entry.name, static_cast<std::size_t>(kNameLength)}; }

}  // namespace

NameToGroup groupingNameOf(const NameEntry& entry, const GroupingFacts& facts) {
    return NameToGroup{nameField(entry), std::abs(static_cast<std::int64_t>(entry.useCount)), kindsOf(entry, facts)};
}

std::vector<TableGroup> similarGroupsOf(const NameTable& names, const GroupingFacts& facts) {
    std::vector<std::int32_t> indexOf;  // of each name grouped: its table index
    // Positions are kept only for the texts of the pairs kept apart, which are few.
    std::unordered_map<std::string, std::vector<std::int32_t>> positionsOfText;
    for (const auto& [a, b] : facts.notTheSame) {
        positionsOfText.try_emplace(foldedName(a));
        positionsOfText.try_emplace(foldedName(b));
    }
    indexOf.reserve(static_cast<std::size_t>(names.count()));
    for (std::int32_t i = 1; i <= names.count(); ++i) {
        const NameEntry entry = names.entry(i);
        if (entry.useCount == 0 || isSpecialName(fieldOf(entry))) continue;
        if (!positionsOfText.empty())
            if (auto at = positionsOfText.find(foldedName(fieldOf(entry))); at != positionsOfText.end())
                at->second.push_back(static_cast<std::int32_t>(indexOf.size()));
        indexOf.push_back(i);
    }
    std::vector<NamePair> apart;
    for (const auto& [a, b] : facts.notTheSame) {
        auto pa = positionsOfText.find(foldedName(a)), pb = positionsOfText.find(foldedName(b));
        if (pa == positionsOfText.end() || pb == positionsOfText.end()) continue;
        for (std::int32_t x : pa->second)
            for (std::int32_t y : pb->second)
                if (x != y) apart.push_back(NamePair{x, y});
    }
    // The grouping reads each name once from the table, and each group is freed as it is turned.
    NameEntry read{};
    std::vector<SimilarGroup> found = groupSimilarNames(
        indexOf.size(),
        [&](std::size_t k) {
            read = names.entry(indexOf[k]);
            return NameToRead{fieldOf(read), std::abs(static_cast<std::int64_t>(read.useCount)), kindsOf(read, facts)};
        },
        apart);
    std::vector<TableGroup> groups(found.size());
    for (std::size_t g = 0; g < found.size(); ++g) {
        groups[g].reserve(found[g].size());
        for (const GroupMember& member : found[g])
            groups[g].push_back(TableMember{indexOf[static_cast<std::size_t>(member.name)], member.kind, member.likeness});
        SimilarGroup().swap(found[g]);
    }
    return groups;
}

}  // namespace vc
