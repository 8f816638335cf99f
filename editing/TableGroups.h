// The groups of similar names of the name table in its order: the special name and the names
// used by nothing left out, a marked name by the count it had. Table indices, leader first,
// each member with its kind (leader, same name, look-alike) and why it is offered.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
    // The kinds of field each name is used in (a FieldKindMask), by NAME2.DAT record number
    // (an entry's oldNumber). Empty: not known, every name taken as used in every kind.
    std::vector<std::uint8_t> fieldKinds;
    // Pairs of name texts (without trailing blanks) the user said are not the same name.
    std::vector<std::pair<std::string, std::string>> notTheSame;
};

std::vector<TableGroup> similarGroupsOf(const NameTable& names, const GroupingFacts& facts);

}  // namespace vc
