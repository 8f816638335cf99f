// The keys one edit apart among many, found through the keys' one-deletion forms rather than
// by comparing every pair, and the hash of a key's form that both they and the grouping use.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// Keys shorter than this have no one-deletion forms: "AL" and "ED" would meet everything.
inline constexpr std::size_t kShortestDeletable = 3;

inline constexpr std::uint64_t kFormHashStart = 14695981039346656037ull;

// FNV-1a of text without its character at skip (npos: the whole text), going on from hash
// (the hash of the text before it).
std::uint64_t formHash(std::string_view text, std::size_t skip = std::string::npos, std::uint64_t hash = kFormHashStart);

// The keys alike to each key, every list in one array: those of key k are
// others[start[k]] to others[start[k + 1]].
struct AlikeKeyLists {
    std::vector<std::int32_t> start;
    std::vector<std::int32_t> others;

    std::size_t size() const { return start.empty() ? 0 : start.size() - 1; }
    std::span<const std::int32_t> of(std::size_t k) const {
        return {others.data() + start[k], others.data() + start[k + 1]};
    }
};

// For each of keys (distinct), the positions of the others one edit from it (editDistance),
// ascending: those of one length whole, or one length apart, where the longer key has at least
// kShortestDeletable characters.
AlikeKeyLists keysOneEditApart(const std::vector<std::string_view>& keys);

}  // namespace vc
