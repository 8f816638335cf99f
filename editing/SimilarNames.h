// "Similar names", opened by F3 in the name browser: the groups of names that are probably one
// "Similar names", opened by F3 in the name browser: the groups of names that are probably one
// name, each name with its count and its kind; Enter merges a name into the first of its group
// (a look-alike after a question), Del marks it not the same, F6 merges every same name, Ins
// makes it the first, F4 shows who uses it, F1 shows the keys, Esc returns to the browser,
// Alt-F5 abandons the run.
#pragma once

#include "core/ReferenceIndex.h"
#include "editing/ListKeys.h"
#include "paf/RecordCounts.h"
#include "run/ChangeList.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The similar names' keys: their dispatch, their F1 window and their lines of --help.
const ListKeys& similarNamesKeys();

// Returns on Esc (at once, after a message, when no names look alike); not after Alt-F5.
void runSimilarNames(RunContext& run, const RecordCounts& counts, NameTable& names, ChangeList& changes,
                     const ReferenceIndex& references);

}  // namespace vc
