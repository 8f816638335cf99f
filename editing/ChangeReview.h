// Phase 7: the review of the recorded changes, 20 to a page; Ctrl-F10 withdraws one, Esc
// goes on to the rewrite, Alt-F5 abandons the run.
#pragma once

#include "editing/ListKeys.h"
#include "run/ChangeList.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The review's keys: its dispatch, its F1 window and its lines of --help.
const ListKeys& changeReviewKeys();

void runChangeReview(RunContext& run, NameTable& names, ChangeList& changes);

}  // namespace vc
