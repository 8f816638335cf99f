// The names a record of INDIV2.DAT or MARR2.DAT uses: the numbers 1 to N in its reference
// fields, in field order, none for a deleted record. The one census of the program and the
// tools counts these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "paf/PafFiles.h"

namespace vc {

inline constexpr std::size_t kMostReferences = individualRefOffsets.size();
static_assert(marriageRefOffsets.size() <= kMostReferences);

using NameReferences = std::array<std::int16_t, kMostReferences>;

// Gathers into numbers the fields at refOffsets that name one of 1 to nameCount, in field
// order, and returns how many there are; 0 for a deleted record. The offsets are a template
// argument, so that the loop over them is laid out with each offset in place.
template <const auto& refOffsets>
std::size_t gatherNameReferences(const std::uint8_t* record, RecordKind kind, std::int32_t nameCount,
                                 NameReferences& numbers) {
    static_assert(refOffsets.size() <= kMostReferences);
    if (isDeleted(record, kind)) return 0;
    // Gathered without a branch per field: which fields are empty varies from record to
    // record, and a branch that guesses wrong for every other field costs more than the
    // counting itself.
    std::size_t count = 0;
    for (int offset : refOffsets) {
        const std::int16_t number = decodeNumber(record + offset);
        numbers[count] = number;
        count += static_cast<std::size_t>((number >= 1) & (number <= nameCount));
    }
    return count;
}

}  // namespace vc
