// The uses of one name in the database worked on: the scan of INDIV2.DAT and MARR2.DAT for its
// number, the files read by record number as the census reads them, when a screen asks. The
// reference index keeps the counts and kinds; the records themselves are found here.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Database.h"
#include "paf/NameUses.h"

namespace vc {

// number: the name's number in NAME2.DAT (its entry's oldNumber).
std::vector<NameUse> findUsesOfName(const Database& database, std::int32_t number);

}  // namespace vc
