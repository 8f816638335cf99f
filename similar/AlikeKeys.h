// The keys one edit apart among many, found through the keys' one-deletion forms rather than
// by comparing every pair, and the hash of a key's form that both they and the grouping use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// Keys shorter than this have no one-deletion forms: "AL" and "ED" would meet everything.
inline constexpr std::size_t kShortestDeletable = 3;

// FNV-1a of text without its character at skip (npos: the whole text).
std::uint64_t formHash(std::string_view text, std::size_t skip = std::string::npos);

// For each of keys (distinct), the positions of the others one edit from it (editDistance),
// ascending: those of one length whole, or one length apart, where the longer key has at least
// kShortestDeletable characters.
std::vector<std::vector<std::int32_t>> keysOneEditApart(const std::vector<std::string_view>& keys);

}  // namespace vc
