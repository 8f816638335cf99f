// Phases 8 and 9: the table back in NAME2.DAT order, a new number for every kept name, and
// replaced and deleted names redirected by the change list.
#pragma once

#include "core/ChangeList.h"
#include "core/Progress.h"
#include "paf/RecordCounts.h"
#include "store/NameTable.h"

namespace vc {

void restoreFileOrder(Progress& progress, NameTable& names);
void assignNewNumbers(Progress& progress, const RecordCounts& counts, NameTable& names, ChangeList& changes);
void applyChangeList(const RecordCounts& counts, NameTable& names, ChangeList& changes);

}  // namespace vc
