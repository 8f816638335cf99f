// "Similar names", opened by F3 in the name browser: the groups of names that are probably one
// name, each name with its count; Enter merges a name into the first of its group, Ins makes
// it the first, F4 shows who uses it, F1 shows the keys, Esc returns to the browser, Alt-F5
// asks to abandon the run.
#pragma once

#include "core/ChangeList.h"
#include "editing/ListEnd.h"
#include "editing/ListKeys.h"
#include "editing/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The similar names' keys: their dispatch, their F1 window and their lines of --help.
const ListKeys& similarNamesKeys();

// Returns on Esc (at once, after a message, when no names look alike), or Abandon on Alt-F5.
ListEnd runSimilarNames(RunContext& run, NameTable& names, ChangeList& changes);

}  // namespace vc
