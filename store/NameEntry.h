// NameEntry, the 36-byte element of the name table, and the small text helpers that the
// editing and rewrite steps share: blank trimming, A-Z folding and the special name test.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/AsciiLetters.h"

namespace vc {

struct NameEntry {
    char name[16];             // code page 437 bytes, blank padded
    std::int32_t useCount;     // census count; negative: marked for replacement or deletion
    std::int32_t oldNumber;    // record number in NAME2.DAT as loaded
    std::int32_t leftLink;     // new number of the left child in the rebuilt tree
    std::int32_t rightLink;    // new number of the right child
    std::int32_t newNumber;    // record number in the rewritten name file; 0 = dropped
};

// The element image is the struct's memory: little-endian two's complement, no padding.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(NameEntry) == 36);
static_assert(offsetof(NameEntry, useCount) == 16);
static_assert(offsetof(NameEntry, oldNumber) == 20);
static_assert(offsetof(NameEntry, leftLink) == 24);
static_assert(offsetof(NameEntry, rightLink) == 28);
static_assert(offsetof(NameEntry, newNumber) == 32);

inline constexpr std::int16_t kNameEntrySize = 36;
inline constexpr int kNameLength = 16;

// The 16-character name field as a string, trailing blanks included.
inline std::string nameField(const NameEntry& entry) { return std::string(entry.name, kNameLength); }

// Stores text in the name field, cut to 16 characters or padded with blanks.
inline void setNameField(NameEntry& entry, std::string_view text) {
    for (int i = 0; i < kNameLength; ++i)
        entry.name[i] = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
}

// A text without its trailing blanks (code 32 only).
inline std::string trimTrailingBlanks(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// The root of the name tree: a name that reads "NAME" once trimmed and upper-cased.
inline bool isSpecialName(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    return end == 3 && equalLetters(name.substr(0, 4), "NAME");
}

}  // namespace vc
