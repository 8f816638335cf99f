// Phase 7: the review of the recorded changes, 20 to a page; Ctrl-F10 withdraws one, Esc
// goes on to the rewrite, Alt-F5 asks to abandon the run.
#pragma once

#include "core/ChangeList.h"
#include "editing/ListEnd.h"
#include "editing/ListKeys.h"
#include "editing/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The review's keys: its dispatch, its F1 window and its lines of --help.
const ListKeys& changeReviewKeys();

ListEnd runChangeReview(RunContext& run, NameTable& names, ChangeList& changes);

}  // namespace vc
