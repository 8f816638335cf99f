// The groups of similar names of the name table in its order: the special name and the names
// used by nothing left out, a marked name by the count it had. Table indices, leader first,
// each member with its kind (leader, same name, look-alike) and why it is offered.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ReferenceIndex.h"
#include "similar/SimilarGroups.h"
#include "store/NameTable.h"

namespace vc {

struct TableMember {
    std::int32_t index;  // in the name table
    MemberKind kind;
    Likeness likeness;
};
using TableGroup = std::vector<TableMember>;

// What the grouping knows beyond the table.
struct GroupingFacts {
    // The census, for the kinds of field each name is used in (by an entry's oldNumber); none,
    // or one of no names, takes every name as used in every kind.
    const ReferenceIndex* references = nullptr;
    // Pairs of name texts the user said are not the same name; a text stands for every name
    // of its letters, A-Z and a-z taken as one.
    std::vector<std::pair<std::string, std::string>> notTheSame;
};

std::vector<TableGroup> similarGroupsOf(const NameTable& names, const GroupingFacts& facts);

// A table entry as the grouping sees it: its text, its count (a marked name by the count it
// had) and its kinds of field.
NameToGroup groupingNameOf(const NameEntry& entry, const GroupingFacts& facts);

}  // namespace vc
