// groupSimilarNames in five stages: the names that may be offered and their forms; the order
// in which they may lead; the clusters of same names, each led by its first; the look-alike
// keys of each key; and the names left alone, each joining the leader it is most like, or leading a group of its own.
#include "similar/SimilarGroups.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>
#include <unordered_set>

#include "similar/AlikeKeys.h"
#include "similar/NameKeys.h"

namespace vc {

namespace {

struct Grouping {
    std::vector<std::int64_t> uses;        // of every name
    FormStore forms;                       // of every name; none for a name never offered
    std::vector<char> wellWritten;         // of every name offered
    std::vector<std::int32_t> offered;     // the names that may be offered, best leader first
    std::vector<std::int32_t> keyOf;       // each name's distinct key, -1 when not offered
    std::vector<std::int32_t> keyStart;    // the names of key k: keyNames[keyStart[k]] to keyNames[keyStart[k + 1]]
    std::vector<std::int32_t> keyNames;    // in the list's order
    AlikeKeyLists alikeKeys;               // keys one edit apart
    std::unordered_set<std::uint64_t> apart;           // kept apart, as pairKey
    std::vector<SimilarGroup> groups;      // made when a second name joins a leader
    std::vector<std::int32_t> groupLedBy;  // each name: the group it leads, -1 (a leader alone among them)
    std::vector<std::int32_t> rank;     // each name's place in the order of leading
    std::vector<char> leadsSameNames;   // each name: whether it leads a group of same names
    std::vector<std::int32_t> alikeIn;  // each look-alike member: its leader, -1
    std::vector<char> taken;            // each name: whether it leads the look-alike it took, or is that one
    std::vector<std::int32_t> leaderThrough;  // each name in a group or able to lead: its leader

    static std::uint64_t pairKey(std::int32_t a, std::int32_t b) {
        if (a > b) std::swap(a, b);
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
    }
    bool keptApart(std::int32_t a, std::int32_t b) const { return apart.count(pairKey(a, b)) != 0; }
    // Whether name is kept apart from a member of the group that leader leads.
    bool keptApartFromGroupOf(std::int32_t name, std::int32_t leader) const {
        if (apart.empty()) return false;
        const std::int32_t g = groupLedBy[static_cast<std::size_t>(leader)];
        if (g < 0) return keptApart(name, leader);
        const SimilarGroup& group = groups[static_cast<std::size_t>(g)];
        return std::any_of(group.begin(), group.end(), [&](const GroupMember& m) { return keptApart(name, m.name); });
    }
    std::int64_t usesOf(std::int32_t i) const { return uses[static_cast<std::size_t>(i)]; }
    NameForms formOf(std::int32_t i) const { return forms[static_cast<std::size_t>(i)]; }
    std::size_t keyCount() const { return keyStart.empty() ? 0 : keyStart.size() - 1; }
    std::span<const std::int32_t> namesOfKey(std::size_t k) const {
        return {keyNames.data() + keyStart[k], keyNames.data() + keyStart[k + 1]};
    }
    std::span<const std::int32_t> namesOfKey(std::int32_t k) const { return namesOfKey(static_cast<std::size_t>(k)); }
    std::string_view keyText(std::size_t k) const { return formOf(keyNames[static_cast<std::size_t>(keyStart[k])]).key(); }

    // Stage 1: the names used by something that have a letter or a digit, and their forms;
    // of each name only its count is kept besides.
    void formNames(std::size_t count, const NameAt& nameAt) {
        uses.resize(count);
        wellWritten.assign(count, 0);
        keyOf.assign(count, -1);
        groupLedBy.assign(count, -1);
        for (std::size_t i = 0; i < count; ++i) {
            const NameToRead name = nameAt(i);
            uses[i] = name.uses;
            if (name.uses <= 0 || !hasLetterOrDigit(name.text)) {
                forms.addNone();
                continue;
            }
            forms.add(name.text, name.fieldKinds);
            wellWritten[i] = isWellWritten(name.text);
            offered.push_back(static_cast<std::int32_t>(i));
        }
        numberKeys();
    }
    std::size_t nameCount() const { return uses.size(); }

    // Each distinct key numbered in the order of its first name in the list, through a table
    // of key numbers open by hash; then the names of each key, in the list's order.
    void numberKeys() {
        std::size_t slots = 16;
        while (slots < 2 * offered.size()) slots *= 2;
        std::vector<std::int32_t> slot(slots, -1);
        std::vector<std::int32_t> firstName;  // of each key
        for (std::int32_t i : offered) {
            const std::string_view key = formOf(i).key();
            std::size_t at = static_cast<std::size_t>(formHash(key)) & (slots - 1);
            while (slot[at] >= 0 && formOf(firstName[static_cast<std::size_t>(slot[at])]).key() != key) at = (at + 1) & (slots - 1);
            if (slot[at] < 0) {
                slot[at] = static_cast<std::int32_t>(firstName.size());
                firstName.push_back(i);
            }
            keyOf[static_cast<std::size_t>(i)] = slot[at];
        }
        keyStart.assign(firstName.size() + 1, 0);
        for (std::int32_t i : offered) ++keyStart[static_cast<std::size_t>(keyOf[static_cast<std::size_t>(i)]) + 1];
        for (std::size_t k = 1; k < keyStart.size(); ++k) keyStart[k] += keyStart[k - 1];
        keyNames.resize(offered.size());
        std::vector<std::int32_t> filled(keyStart.begin(), keyStart.end() - 1);
        for (std::int32_t i : offered)
            keyNames[static_cast<std::size_t>(filled[static_cast<std::size_t>(keyOf[static_cast<std::size_t>(i)])]++)] = i;
    }

    // Stage 2: the order of leading: the well-written forms first, then by uses, then the list.
    // Counts that fit in 31 bits (every count of a table) are sorted as single words of the
    // form, the count and the name; the ties stay in the list's order, as the names offered are.
    void orderForLeading() {
        constexpr std::int64_t kWordCount = std::numeric_limits<std::int32_t>::max();
        if (std::all_of(offered.begin(), offered.end(), [&](std::int32_t i) { return usesOf(i) <= kWordCount; })) {
            std::vector<std::uint64_t> order;
            order.reserve(offered.size());
            for (std::int32_t i : offered)
                order.push_back(static_cast<std::uint64_t>(!wellWritten[static_cast<std::size_t>(i)]) << 63 |
                                static_cast<std::uint64_t>(kWordCount - usesOf(i)) << 32 | static_cast<std::uint32_t>(i));
            std::sort(order.begin(), order.end());
            for (std::size_t k = 0; k < order.size(); ++k) offered[k] = static_cast<std::int32_t>(order[k] & 0xFFFFFFFFu);
        } else {
            std::stable_sort(offered.begin(), offered.end(), [&](std::int32_t a, std::int32_t b) {
                const char wa = wellWritten[static_cast<std::size_t>(a)], wb = wellWritten[static_cast<std::size_t>(b)];
                return wa != wb ? wa > wb : usesOf(a) > usesOf(b);
            });
        }
        std::vector<char>().swap(wellWritten);
    }

    // Whether leader may lead name: it comes first in the order of leading, or it leads a group
    // of same names, which no look-alike leads.
    bool leadsBefore(std::int32_t leader, std::int32_t name) const {
        return rank[static_cast<std::size_t>(leader)] < rank[static_cast<std::size_t>(name)] ||
               leadsSameNames[static_cast<std::size_t>(leader)];
    }

    bool leadsAGroup(std::int32_t leader) const {
        const std::int32_t g = groupLedBy[static_cast<std::size_t>(leader)];
        return g >= 0 && groups[static_cast<std::size_t>(g)].size() > 1;
    }

    // member joins the group that leader leads, which is made when this is its second name.
    void join(std::int32_t leader, const GroupMember& member) {
        std::int32_t& g = groupLedBy[static_cast<std::size_t>(leader)];
        if (g < 0) {
            g = static_cast<std::int32_t>(groups.size());
            groups.push_back(SimilarGroup{GroupMember{leader, MemberKind::Leader, {}}});
        }
        groups[static_cast<std::size_t>(g)].push_back(member);
    }

    // A name that leads no group of two or more any longer.
    void leaveAlone(std::int32_t name) {
        std::int32_t& g = groupLedBy[static_cast<std::size_t>(name)];
        if (g >= 0) groups[static_cast<std::size_t>(g)].clear();
        g = -1;
    }

    // Stage 3: the same names. Each name in the order of leading joins the first cluster of its
    // spelling whose leader shares a kind of field with it, or starts one. Returns the names
    // left alone by it, in the order of leading.
    std::vector<std::int32_t> clusterSameNames() {
        std::vector<std::int32_t> alone;  // each leader, until a name joins it
        // The leaders of each key's clusters, in the order they started: one spelling has one key.
        std::vector<std::int32_t> firstLeader(keyCount(), -1), lastLeader(keyCount(), -1), nextLeader(nameCount(), -1);
        for (std::int32_t i : offered) {
            const auto key = static_cast<std::size_t>(keyOf[static_cast<std::size_t>(i)]);
            bool joined = false;
            for (std::int32_t leader = firstLeader[key]; leader >= 0; leader = nextLeader[static_cast<std::size_t>(leader)]) {
                if (formOf(leader).spelling() != formOf(i).spelling()) continue;
                const Likeness likeness = likenessOf(formOf(i), formOf(leader));
                if (likeness.offer != Offer::Same || keptApartFromGroupOf(i, leader)) continue;
                join(leader, GroupMember{i, MemberKind::Same, likeness});
                joined = true;
                break;
            }
            if (!joined) {
                alone.push_back(i);
                (lastLeader[key] < 0 ? firstLeader[key] : nextLeader[static_cast<std::size_t>(lastLeader[key])]) = i;
                lastLeader[key] = i;
            }
        }
        std::erase_if(alone, [&](std::int32_t i) { return groupLedBy[static_cast<std::size_t>(i)] >= 0; });
        return alone;
    }

    // Stage 4: for each key the keys one edit from it.
    void findAlikeKeys() {
        std::vector<std::string_view> keys;
        keys.reserve(keyCount());
        for (std::size_t k = 0; k < keyCount(); ++k) keys.push_back(keyText(k));
        alikeKeys = keysOneEditApart(keys);
    }

    // Stage 5: each name alone, in the order of leading, joins the group it looks most like
    // (the fewest letters apart, then the leader that leads first): through the leader of a
    // group of same names or a name alone before it, or through one of the same names of a
    // group, which are its leader written otherwise. Never through a look-alike: no chain.
    // A name that joins no group stays a leader.
    void joinLookAlikes(const std::vector<std::int32_t>& alone) {
        // Names only alike to others used in other fields join last, once every name that
        // looks like them in a field in common has had its turn to lead them.
        std::vector<std::int32_t> later;
        for (const bool inOtherFields : {false, true}) joinLookAlikes(inOtherFields ? later : alone, inOtherFields, later);
    }

    void joinLookAlikes(const std::vector<std::int32_t>& alone, bool inOtherFields, std::vector<std::int32_t>& later) {
        if (leaderThrough.empty()) {
            rank.assign(nameCount(), 0);
            leadsSameNames.assign(nameCount(), 0);
            for (const SimilarGroup& group : groups)
                if (group.size() > 1) leadsSameNames[static_cast<std::size_t>(group.front().name)] = 1;
            for (std::size_t r = 0; r < offered.size(); ++r) rank[static_cast<std::size_t>(offered[r])] = static_cast<std::int32_t>(r);
            alikeIn.assign(nameCount(), -1);
            taken.assign(nameCount(), 0);
            leaderThrough.assign(nameCount(), -1);
            for (const SimilarGroup& group : groups)
                if (group.size() > 1)
                    for (const GroupMember& member : group) leaderThrough[static_cast<std::size_t>(member.name)] = group.front().name;
        }
        for (std::int32_t i : alone) {
            if (leadsAGroup(i)) continue;  // leads
            const auto key = static_cast<std::size_t>(keyOf[static_cast<std::size_t>(i)]);
            std::int32_t best = -1;
            Likeness bestLikeness;
            bool deferred = false;
            auto consider = [&](std::int32_t keyIndex) {
                for (std::int32_t other : namesOfKey(keyIndex)) {
                    const std::int32_t leader = leaderThrough[static_cast<std::size_t>(other)];
                    if (other == i || leader < 0 || keptApartFromGroupOf(i, leader)) continue;
                    // In the last turn a leader that has gathered names keeps them, and may
                    // take one used in other fields that would lead it: Metz, a place, joins
                    // METZ, a name that leads (METZ), rather than stay alone.
                    if (!leadsBefore(leader, i) && !(inOtherFields && leadsAGroup(leader))) continue;
                    const Likeness likeness = likenessOf(formOf(i), formOf(other));
                    if (likeness.offer != Offer::Alike) continue;
                    if (likeness.reason == AlikeReason::OtherField && !inOtherFields) {
                        deferred = true;
                        continue;
                    }
                    if (best < 0 || likeness.edits < bestLikeness.edits ||
                        (likeness.edits == bestLikeness.edits && rank[static_cast<std::size_t>(leader)] < rank[static_cast<std::size_t>(best)])) {
                        best = leader;
                        bestLikeness = likeness;
                    }
                }
            };
            // A name of the same letters used only in other fields puts this one off to the
            // last turn, whether or not that name has had its turn.
            if (!inOtherFields)
                for (std::int32_t other : namesOfKey(key))
                    if (other != i && (formOf(i).fieldKinds & formOf(other).fieldKinds) == 0) deferred = true;
            consider(static_cast<std::int32_t>(key));
            for (std::int32_t other : alikeKeys.of(key)) consider(other);
            if (best < 0 && takeOver(i)) continue;
            if (best < 0) {  // a leader, maybe of names like it in a field in common
                if (deferred) later.push_back(i);
                leaderThrough[static_cast<std::size_t>(i)] = i;
                continue;
            }
            leaveAlone(i);
            leaderThrough[static_cast<std::size_t>(i)] = -1;
            join(best, GroupMember{i, MemberKind::Alike, bestLikeness});
            alikeIn[static_cast<std::size_t>(i)] = best;
        }
    }

    // A name like no leader takes a look-alike of another group that it looks like by its
    // letters: that look-alike leaves its group and leads the name. Its tie to the name is the
    // nearer one (a slip of it, or a variant of its own), and the name is offered.
    bool takeOver(std::int32_t i) {
        const auto key = static_cast<std::size_t>(keyOf[static_cast<std::size_t>(i)]);
        const std::span<const std::int32_t> alike = alikeKeys.of(key);
        for (std::size_t tried = 0; tried <= alike.size(); ++tried)  // the keys alike, then its own
            for (std::int32_t other : namesOfKey(tried < alike.size() ? alike[tried] : static_cast<std::int32_t>(key))) {
                const std::int32_t leader = alikeIn[static_cast<std::size_t>(other)];
                if (other == i || leader < 0 || !leadsBefore(other, i) || keptApart(i, other)) continue;
                SimilarGroup& group = groups[static_cast<std::size_t>(groupLedBy[static_cast<std::size_t>(leader)])];
                auto at = std::find_if(group.begin(), group.end(), [&](const GroupMember& m) { return m.name == other; });
                if (at == group.end() || at->kind != MemberKind::Alike || taken[static_cast<std::size_t>(other)]) continue;
                const Likeness likeness = likenessOf(formOf(i), formOf(other));
                if (likeness.offer != Offer::Alike || likeness.reason != AlikeReason::Letters) continue;
                group.erase(at);
                join(other, GroupMember{i, MemberKind::Alike, likeness});
                leaderThrough[static_cast<std::size_t>(other)] = other;
                alikeIn[static_cast<std::size_t>(other)] = -1;
                alikeIn[static_cast<std::size_t>(i)] = other;
                taken[static_cast<std::size_t>(i)] = 1;
                leaderThrough[static_cast<std::size_t>(i)] = -1;
                leaveAlone(i);
                return true;
            }
        return false;
    }

    // The groups of two or more, each in its order, in the list's order of their leaders.
    std::vector<SimilarGroup> finish() {
        std::erase_if(groups, [](const SimilarGroup& group) { return group.size() < 2; });
        for (SimilarGroup& group : groups)
            std::stable_sort(group.begin() + 1, group.end(), [&](const GroupMember& a, const GroupMember& b) {
                if (a.kind != b.kind) return a.kind < b.kind;
                const auto ua = usesOf(a.name), ub = usesOf(b.name);
                return ua != ub ? ua > ub : a.name < b.name;
            });
        std::sort(groups.begin(), groups.end(),
                  [](const SimilarGroup& a, const SimilarGroup& b) { return a.front().name < b.front().name; });
        return std::move(groups);
    }
};

}  // namespace

std::string_view memberKindText(MemberKind kind) {
    switch (kind) {
        case MemberKind::Leader: return "leader";
        case MemberKind::Same: return "same";
        case MemberKind::Alike: return "alike";
    }
    return "";
}

std::vector<SimilarGroup> groupSimilarNames(std::size_t count, const NameAt& nameAt, const std::vector<NamePair>& keptApart) {
    Grouping grouping;
    for (const NamePair& pair : keptApart) grouping.apart.insert(Grouping::pairKey(pair.a, pair.b));
    grouping.formNames(count, nameAt);
    grouping.orderForLeading();
    const std::vector<std::int32_t> alone = grouping.clusterSameNames();
    grouping.findAlikeKeys();
    grouping.joinLookAlikes(alone);
    return grouping.finish();
}

std::vector<SimilarGroup> groupSimilarNames(const std::vector<NameToGroup>& names, const std::vector<NamePair>& keptApart) {
    return groupSimilarNames(
        names.size(), [&](std::size_t i) { return NameToRead{names[i].text, names[i].uses, names[i].fieldKinds}; }, keptApart);
}

}  // namespace vc
