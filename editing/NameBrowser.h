// Phase 6: the name browser, 80 names to a page with their counts; Enter or Ctrl-F10 opens
// the change dialog, Esc goes on, Alt-F5 asks to abandon the run.
#pragma once

#include "core/ChangeList.h"
#include "editing/ListEnd.h"
#include "editing/ListKeys.h"
#include "editing/RunContext.h"
#include "paf/RecordCounts.h"
#include "store/NameTable.h"

namespace vc {

// The browser's keys: its dispatch, its F1 window and its lines of --help.
const ListKeys& nameBrowserKeys();

ListEnd runNameBrowser(RunContext& run, const RecordCounts& counts, NameTable& names, ChangeList& changes);

}  // namespace vc
