// The groups of names that are probably one name written in different ways, each around a
// leading name: its same names (one key merges them) and its look-alikes (a merge that asks
// first). Pure logic over texts, counts and kinds of field, for the similar-names screen and
// the --similar tool alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "similar/Likeness.h"

namespace vc {

enum class MemberKind : std::uint8_t { Leader, Same, Alike };

// "leader", "same" or "alike".
std::string_view memberKindText(MemberKind kind);

struct GroupMember {
    std::int32_t name;  // a position in the list given to groupSimilarNames
    MemberKind kind;
    Likeness likeness;  // to the leader; why a look-alike is offered
};

// One group: the leader first, then its same names, then its look-alikes, each by uses, most
// first (ties in the list's order).
using SimilarGroup = std::vector<GroupMember>;

// Pairs of names (positions in the list) that are never offered together: names the user
// said are not the same.
struct NamePair {
    std::int32_t a, b;
    friend bool operator==(const NamePair&, const NamePair&) = default;
};

// The groups of two or more names among names (in the list's order), in the list's order of
// their leaders. The leader is the best-written form (no brackets, quotes, question marks or
// marks at its ends), then the most used, then the first in the list; a group of same names
// is led by one of them. Every member is the same name as its leader or looks like it; no
// chain of look-alikes makes a group, and a name left alone stays alone.
std::vector<SimilarGroup> groupSimilarNames(const std::vector<NameToGroup>& names,
                                            const std::vector<NamePair>& keptApart = {});

// A name as the grouping reads it: its text seen where it lies, for as long as the grouping
// looks at this name.
struct NameToRead {
    std::string_view text;
    std::int64_t uses;
    std::uint8_t fieldKinds;
};

// The same of count names read one at a time through nameAt (a position in the list), each
// once: the grouping keeps of each only its forms and its count.
using NameAt = std::function<NameToRead(std::size_t)>;
std::vector<SimilarGroup> groupSimilarNames(std::size_t count, const NameAt& nameAt, const std::vector<NamePair>& keptApart = {});

}  // namespace vc
