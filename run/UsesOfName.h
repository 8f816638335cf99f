// The uses of one name in the run's database: the scan of INDIV2.DAT and MARR2.DAT for its
// number, the files read by record number as the census reads them, when a screen asks.
#pragma once

#include <cstdint>
#include <vector>

#include "paf/NameUses.h"
#include "paf/RecordCounts.h"
#include "run/RunContext.h"

namespace vc {

// number: the name's number in NAME2.DAT (its entry's oldNumber).
std::vector<NameUse> findUsesOfName(RunContext& run, const RecordCounts& counts, std::int32_t number);

}  // namespace vc
