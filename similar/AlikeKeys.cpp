// keysOneEditApart: the keys blocked one length at a time (a key meets only forms of its own
// length: the keys of that length whole and the one-deletion forms of those a character
// longer), each block sorted as single words of hash and key, the keys that share a hash
// then checked by their edit distance.
#include "similar/AlikeKeys.h"

#include <algorithm>

#include "similar/EditDistance.h"

namespace vc {

namespace {

struct Blocks {
    const std::vector<std::string_view>& keys;
    std::vector<std::vector<std::int32_t>>& alike;
    int idBits = 1;  // an entry is a hash with the key's position in its low idBits bits
    std::vector<std::uint64_t> entries;

    void add(std::uint64_t hash, std::int32_t id) { entries.push_back((hash << idBits) | static_cast<std::uint64_t>(id)); }

    // The keys one edit apart among those that share a hash in entries.
    void pairUp() {
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        const std::uint64_t idMask = (std::uint64_t{1} << idBits) - 1;
        for (std::size_t start = 0, end; start < entries.size(); start = end) {
            for (end = start + 1; end < entries.size() && (entries[end] >> idBits) == (entries[start] >> idBits);) ++end;
            for (std::size_t x = start; x < end; ++x)
                for (std::size_t y = x + 1; y < end; ++y) {
                    const auto a = static_cast<std::int32_t>(entries[x] & idMask);
                    const auto b = static_cast<std::int32_t>(entries[y] & idMask);
                    if (a == b) continue;
                    if (editDistance(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)], 1) > 1)
                        continue;  // a hash shared by chance
                    alike[static_cast<std::size_t>(a)].push_back(b);
                    alike[static_cast<std::size_t>(b)].push_back(a);
                }
        }
    }
};

}  // namespace

std::uint64_t formHash(std::string_view text, std::size_t skip) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != skip) hash = (hash ^ static_cast<unsigned char>(text[i])) * 1099511628211ull;
    return hash;
}

std::vector<std::vector<std::int32_t>> keysOneEditApart(const std::vector<std::string_view>& keys) {
    std::vector<std::vector<std::int32_t>> alike(keys.size());
    std::vector<std::vector<std::int32_t>> keysOfLength;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keysOfLength.size() <= keys[k].size() + 1) keysOfLength.resize(keys[k].size() + 2);
        keysOfLength[keys[k].size()].push_back(static_cast<std::int32_t>(k));
    }
    Blocks blocks{keys, alike, 1, {}};
    while ((std::size_t{1} << blocks.idBits) < keys.size()) ++blocks.idBits;
    for (std::size_t length = 0; length + 1 < keysOfLength.size(); ++length) {
        blocks.entries.clear();
        for (std::int32_t id : keysOfLength[length]) blocks.add(formHash(keys[static_cast<std::size_t>(id)]), id);
        if (length + 1 >= kShortestDeletable)
            for (std::int32_t id : keysOfLength[length + 1]) {
                const std::string_view key = keys[static_cast<std::size_t>(id)];
                for (std::size_t at = 0; at < key.size(); ++at)
                    if (at == 0 || key[at] != key[at - 1]) blocks.add(formHash(key, at), id);
            }
        blocks.pairUp();
    }
    for (std::vector<std::int32_t>& others : alike) {
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
    }
    return alike;
}

}  // namespace vc
