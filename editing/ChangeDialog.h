// The change dialog on one name of the table: Enter asks for a new name (a change of letter
// case, a rename in place, or a replacement by another name), Ctrl-F10 asks for a deletion.
#pragma once

#include <cstdint>

#include "paf/RunState.h"

namespace vc {

// mode is keys::Enter or keys::CtrlF10; k is the table index of the highlighted name.
void openChangeDialog(RunState& state, int mode, std::int32_t k);

}  // namespace vc
