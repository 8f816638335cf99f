// The names of the reference fields of INDIV2 and MARR2 records, as PAF 2 shows them: the
// individual's name parts, the four levels of the place of each dated event, the temples of
// the ordinances after the short dates; and a short name per field for a line of counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "paf/PafFiles.h"

namespace vc {

// The field's name, by its place in individualRefOffsets or marriageRefOffsets:
// "surname", "birth place 1", "baptism temple", "marriage place 4".
std::string_view fieldName(RecordKind kind, std::size_t field);

// The short names, one for all fields of the same sort: "name part 2" for the second name
// reference, "place part 1" for the first level of any place, "baptism" for the temple of
// the baptism. In the order of the fields, so that a line of counts always reads alike.
inline constexpr std::size_t kShortFieldCount = 13;
std::size_t shortFieldOf(RecordKind kind, std::size_t field);
std::string_view shortFieldName(std::size_t shortField);

}  // namespace vc
