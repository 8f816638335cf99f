// "Who uses a name", opened by F4 in the name browser and in the similar names: every
// reference to the highlighted name, one to a row, the individuals first, then the
// marriages; a name that nothing uses gets a box instead.
#pragma once

#include <cstdint>

#include "core/ChangeList.h"
#include "editing/ListEnd.h"
#include "editing/ListKeys.h"
#include "editing/RunContext.h"
#include "store/NameTable.h"

namespace vc {

// The keys of who uses a name: its dispatch, its F1 window and its lines of --help.
const ListKeys& usesScreenKeys();

// index: the name's place in the table. Returns on Esc, or after the box; Abandon on Alt-F5.
ListEnd runUsesScreen(RunContext& run, NameTable& names, ChangeList& changes, std::int32_t index);

}  // namespace vc
