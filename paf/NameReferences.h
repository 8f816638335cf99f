// The name numbers of a record of INDIV2.DAT or MARR2.DAT gathered from its reference
// fields, as many as the record with the most fields has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "paf/PafFiles.h"

namespace vc {

inline constexpr std::size_t kMostReferences = individualRefOffsets.size();
static_assert(marriageRefOffsets.size() <= kMostReferences);

using NameReferences = std::array<std::int16_t, kMostReferences>;

}  // namespace vc
