// The groups of similar names of the name table in its order: the special name and the names
// used by nothing left out, a marked name by the count it had. Table indices, leader first.
#pragma once

#include <cstdint>
#include <vector>

#include "store/NameTable.h"

namespace vc {

std::vector<std::vector<std::int32_t>> similarGroupsOf(const NameTable& names);

}  // namespace vc
