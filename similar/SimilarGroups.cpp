// groupSimilarNames: the names reduced to distinct keys; candidate pairs of keys only where
// they meet in a block (a shared one-deletion form of the key, or one Soundex code with the
// first letter taken by its class), never all pairs; then leaders in the order of their uses,
// each taking the names like it that no earlier leader took.
#include "similar/SimilarGroups.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <unordered_map>

#include "similar/EditDistance.h"
#include "similar/NameKeys.h"
#include "similar/Soundex.h"

namespace vc {

namespace {

// Lengths of keys (letters and digits) from which the rules that need longer names apply.
constexpr std::size_t kOneEditAnyCode = 5;
constexpr std::size_t kTwoEdits = 5;
// Keys shorter than this have no one-deletion forms: "AL" and "ED" would meet everything.
constexpr std::size_t kShortestDeletable = 3;

// How often each byte of a key occurs, the bytes taken modulo 64: an edit changes these
// counts by 2 at most (a swap by none), so keys whose counts differ by more than 4 in all
// are more than two edits apart, whatever their order.
using ByteCounts = std::array<std::uint8_t, 64>;

struct KeyInfo {
    std::string key;
    std::string code;
    std::string digits;  // the digits of the key in their order: 4th and 5th are two names
    ByteCounts counts;
};

bool withinTwoEditsByCounts(const ByteCounts& a, const ByteCounts& b) {
    int difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference += std::abs(a[i] - b[i]);
    return difference <= 4;
}

bool keysLookAlike(const KeyInfo& a, const KeyInfo& b) {
    if (a.key == b.key) return true;
    if (a.digits != b.digits || !withinTwoEditsByCounts(a.counts, b.counts)) return false;
    const std::size_t shorter = std::min(a.key.size(), b.key.size());
    const bool sameCode = soundexAgrees(a.code, b.code);
    const int d = editDistance(a.key, b.key, 2);
    if (d == 1) return sameCode || shorter >= kOneEditAnyCode;
    if (d == 2) return a.code == b.code && shorter >= kTwoEdits;
    return false;
}

KeyInfo infoOf(std::string_view text) {
    KeyInfo info{nameKey(text), {}, {}, {}};
    for (char c : info.key) ++info.counts[static_cast<unsigned char>(c) % 64];
    info.code = soundex(info.key);
    for (char c : info.key)
        if (c >= '0' && c <= '9') info.digits.push_back(c);
    return info;
}

// FNV-1a of a block's kind and form: the text without its character at skip (npos: whole).
std::uint64_t formHash(char kind, std::string_view text, std::size_t skip) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&](char c) { hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull; };
    add(kind);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != skip) add(text[i]);
    return hash;
}

// The block of the phonetic code: the digits and the class of the first letter.
std::string codeBlock(const std::string& code) {
    if (code.empty()) return code;
    return static_cast<char>('0' + soundexClass(code[0])) + code.substr(1);
}

}  // namespace

bool namesLookAlike(std::string_view a, std::string_view b) { return keysLookAlike(infoOf(a), infoOf(b)); }

std::vector<SimilarGroup> groupSimilarNames(const std::vector<NameToGroup>& names) {
    // Distinct keys, and the names of each.
    std::vector<KeyInfo> keys;
    std::vector<std::vector<std::int32_t>> namesOfKey;
    std::vector<std::int32_t> keyOfName(names.size(), -1);
    {
        std::unordered_map<std::string, std::int32_t> keyIndex;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].uses <= 0) continue;
            KeyInfo info = infoOf(names[i].text);
            auto [it, added] = keyIndex.emplace(info.key, static_cast<std::int32_t>(keys.size()));
            if (added) {
                keys.push_back(std::move(info));
                namesOfKey.emplace_back();
            }
            keyOfName[i] = it->second;
            namesOfKey[static_cast<std::size_t>(it->second)].push_back(static_cast<std::int32_t>(i));
        }
    }

    // The blocks: each key under its one-deletion forms (itself included) and under its code
    // block, each form by a hash of it; keys that meet in a block are compared, so a hash
    // shared by chance only costs a comparison.
    std::vector<std::pair<std::uint64_t, std::int32_t>> forms;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string& key = keys[k].key;
        const auto id = static_cast<std::int32_t>(k);
        forms.emplace_back(formHash('d', key, std::string::npos), id);
        if (key.size() >= kShortestDeletable)
            for (std::size_t at = 0; at < key.size(); ++at) {
                if (at > 0 && key[at] == key[at - 1]) continue;  // the same form as the deletion before
                forms.emplace_back(formHash('d', key, at), id);
            }
        if (key.size() >= kTwoEdits && !keys[k].code.empty())
            forms.emplace_back(formHash('p', codeBlock(keys[k].code), std::string::npos), id);
    }
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());

    // The similar keys of each key, from the pairs that meet in a block.
    std::vector<std::vector<std::int32_t>> alike(keys.size());
    for (std::size_t start = 0, end; start < forms.size(); start = end) {
        for (end = start + 1; end < forms.size() && forms[end].first == forms[start].first;) ++end;
        for (std::size_t x = start; x < end; ++x)
            for (std::size_t y = x + 1; y < end; ++y) {
                const std::int32_t a = forms[x].second, b = forms[y].second;
                if (keysLookAlike(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)])) {
                    alike[static_cast<std::size_t>(a)].push_back(b);
                    alike[static_cast<std::size_t>(b)].push_back(a);
                }
            }
    }
    for (std::vector<std::int32_t>& others : alike) {
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
    }

    // Leaders by uses, then by the list's order; each takes the names of its own key and of
    // the keys like it that are still free.
    std::vector<std::int32_t> byPriority;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (keyOfName[i] >= 0) byPriority.push_back(static_cast<std::int32_t>(i));
    std::stable_sort(byPriority.begin(), byPriority.end(), [&](std::int32_t a, std::int32_t b) {
        return names[static_cast<std::size_t>(a)].uses > names[static_cast<std::size_t>(b)].uses;
    });
    // Each name in turn joins the leader most like it (the fewest edits, then the earlier
    // leader) among the leaders before it, or leads a group of its own when none is like it.
    std::vector<std::int32_t> leaderOfKey(keys.size(), -1);  // the group a key's leader leads
    std::vector<SimilarGroup> groups;
    std::vector<std::int32_t> groupOf(names.size(), -1);
    for (std::int32_t name : byPriority) {
        const auto key = static_cast<std::size_t>(keyOfName[static_cast<std::size_t>(name)]);
        std::int32_t best = leaderOfKey[key];
        int bestDistance = 0;
        if (best < 0)
            for (std::int32_t other : alike[key]) {
                const std::int32_t group = leaderOfKey[static_cast<std::size_t>(other)];
                if (group < 0) continue;
                const int d = editDistance(keys[key].key, keys[static_cast<std::size_t>(other)].key, 2);
                if (best < 0 || d < bestDistance || (d == bestDistance && group < best)) {
                    best = group;
                    bestDistance = d;
                }
            }
        if (best < 0) {
            best = static_cast<std::int32_t>(groups.size());
            leaderOfKey[key] = best;
            groups.emplace_back();
        }
        groups[static_cast<std::size_t>(best)].push_back(name);
        groupOf[static_cast<std::size_t>(name)] = best;
    }
    std::vector<std::int32_t> alone;  // leaders that found no name like them
    for (SimilarGroup& group : groups)
        if (group.size() == 1) {
            alone.push_back(group[0]);
            groupOf[static_cast<std::size_t>(group[0])] = -1;
        }

    // A name left alone because the names like it were taken by other leaders joins the group
    // of the one most like it (the fewest edits, then the most used): one step from a member,
    // never more, so no chain grows.
    for (std::int32_t name : alone) {
        const auto key = static_cast<std::size_t>(keyOfName[static_cast<std::size_t>(name)]);
        std::int32_t best = -1;
        int bestDistance = 3;
        for (std::int32_t other : alike[key]) {
            const KeyInfo& info = keys[static_cast<std::size_t>(other)];
            const int d = editDistance(keys[key].key, info.key, 2);
            for (std::int32_t candidate : namesOfKey[static_cast<std::size_t>(other)]) {
                if (groupOf[static_cast<std::size_t>(candidate)] < 0) continue;
                if (best < 0 || d < bestDistance ||
                    (d == bestDistance && names[static_cast<std::size_t>(candidate)].uses > names[static_cast<std::size_t>(best)].uses)) {
                    best = candidate;
                    bestDistance = d;
                }
            }
        }
        if (best >= 0) groups[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(best)])].push_back(name);
    }

    std::erase_if(groups, [](const SimilarGroup& group) { return group.size() < 2; });
    for (SimilarGroup& group : groups)
        std::stable_sort(group.begin() + 1, group.end(), [&](std::int32_t a, std::int32_t b) {
            const auto ua = names[static_cast<std::size_t>(a)].uses, ub = names[static_cast<std::size_t>(b)].uses;
            return ua != ub ? ua > ub : a < b;
        });
    std::sort(groups.begin(), groups.end(), [](const SimilarGroup& a, const SimilarGroup& b) { return a[0] < b[0]; });
    return groups;
}

}  // namespace vc
