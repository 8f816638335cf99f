// Phase 6: the name browser, 80 names to a page with their counts; Enter or Ctrl-F10 opens
// the change dialog, Esc goes on, Alt-F5 abandons the run.
#pragma once

#include "core/ReferenceIndex.h"
#include "editing/ListKeys.h"
#include "paf/RecordCounts.h"
#include "run/ChangeList.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The browser's keys: its dispatch, its F1 window and its lines of --help.
const ListKeys& nameBrowserKeys();

void runNameBrowser(RunContext& run, const RecordCounts& counts, NameTable& names, ChangeList& changes,
                    const ReferenceIndex& references);

}  // namespace vc
