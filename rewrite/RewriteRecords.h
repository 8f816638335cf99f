// Phases 10 and 11: INDIV2.NEW and MARR2.NEW, with every name reference of a live record
// translated to its new number and the placeholders cleared.
#pragma once

#include <cstdint>

#include "core/Database.h"
#include "core/Progress.h"
#include "paf/RecordCounts.h"
#include "rewrite/NewFiles.h"
#include "store/NameTable.h"

namespace vc {

std::int32_t newNumberOf(const RecordCounts& counts, NameTable& names, std::int32_t oldNumber);
// Each leaves its .NEW file written and open in newFiles, for the sync before the rotation.
void rewriteIndividuals(Progress& progress, const Database& database, NewFiles& newFiles);
void rewriteMarriages(Progress& progress, const Database& database, NewFiles& newFiles);

}  // namespace vc
