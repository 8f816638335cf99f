// The change dialog on one name of the table: Enter asks for a new name (a change of letter
// case, a rename in place, or a replacement by another name), Ctrl-F10 asks for a deletion.
#pragma once

#include <cstdint>

#include "core/ChangeList.h"
#include "editing/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// mode is keys::Enter or keys::CtrlF10; k is the table index of the highlighted name.
void openChangeDialog(RunContext& run, NameTable& names, ChangeList& changes, int mode, std::int32_t k);

}  // namespace vc
