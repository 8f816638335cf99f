// The keys of every screen that has a key table, in the order a run meets them: what
// --help prints and the documentation is checked against.
#pragma once

#include <vector>

#include "screen/KeyHelp.h"

namespace vc {

std::vector<ScreenKeys> screenKeys();

}  // namespace vc
