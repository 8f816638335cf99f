// The five files one fuzz run hands to the program: the three PAF files and the two text
// files of the program's own. An absent file is std::nullopt, an empty one an empty vector.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "paf/FileNames.h"

namespace vc::fuzz {

using Bytes = std::vector<std::uint8_t>;

enum FileSlot : std::size_t { kNameFile, kIndividualFile, kMarriageFile, kPrefixFile, kDictionaryFile };

inline constexpr std::array<const char*, 5> kSlotFileNames = {kNameFileName, kIndividualFileName, kMarriageFileName,
                                                              kPrefixFileName, kDictionaryFileName};

struct DatabaseFiles {
    std::array<std::optional<Bytes>, 5> files;

    const std::optional<Bytes>& operator[](FileSlot slot) const { return files[slot]; }
    std::optional<Bytes>& operator[](FileSlot slot) { return files[slot]; }
};

}  // namespace vc::fuzz
