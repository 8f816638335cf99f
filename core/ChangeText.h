// A change as text: a recorded change as the change review lists it, and the note a list of
// names shows after a marked name.
#pragma once

#include <cstdint>
#include <string>

#include "core/ChangeList.h"
#include "store/NameTable.h"

namespace vc {

// "OLD replaced by NEW" or "OLD to be deleted" (the 16-character fields), and a withdrawn
// change as "This change deleted", with a full stop when withStop.
std::string changeText(const NameTable& names, TableChange change, bool withStop);

// After a marked name, given its standing change (ChangeList::standingChanges): "marked"
// when none stands, "to be deleted", or "merged into NEW" with NEW's trailing blanks cut.
std::string markNote(const NameTable& names, std::int32_t standing);

}  // namespace vc
