// The kinds of field a name reference stands in: the five names of an individual, the
// places (the four references after each dated event of an individual, and the marriage's
// four), and each single reference field as a kind of its own. A name used in no kind of
// field in common with another is not the same name, whatever its letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "paf/PafFiles.h"

namespace vc {

enum class FieldKind : std::uint8_t {
    Name,              // individual references 1 to 5
    Place,             // individual references 6 to 21, marriage references 1 to 4
    IndividualSingle1, // the reference after the first short date (offset 62)
    IndividualSingle2, // after the second (offset 67)
    IndividualSingle3, // after the third (offset 72)
    MarriageSingle,    // the marriage's last reference (offset 21)
};
inline constexpr std::size_t kFieldKindCount = 6;

// One bit per FieldKind.
using FieldKindMask = std::uint8_t;
inline constexpr FieldKindMask fieldKindBit(FieldKind kind) {
    return static_cast<FieldKindMask>(1u << static_cast<unsigned>(kind));
}

// The kind of each reference, in the order of individualRefOffsets and marriageRefOffsets.
inline constexpr std::array<FieldKind, individualRefOffsets.size()> individualFieldKinds = [] {
    std::array<FieldKind, individualRefOffsets.size()> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = i < 5 ? FieldKind::Name : FieldKind::Place;
    kinds[21] = FieldKind::IndividualSingle1;
    kinds[22] = FieldKind::IndividualSingle2;
    kinds[23] = FieldKind::IndividualSingle3;
    return kinds;
}();
inline constexpr std::array<FieldKind, marriageRefOffsets.size()> marriageFieldKinds = {
    FieldKind::Place, FieldKind::Place, FieldKind::Place, FieldKind::Place, FieldKind::MarriageSingle};

}  // namespace vc
