// ZORBIK.DCT, the letter cases the user chose by hand in earlier runs: replayed onto the
// name table after alphabetising, and extended by the change dialog.
#pragma once

#include <string_view>

#include "paf/RunState.h"

namespace vc {

void replayCaseDictionary(RunState& state);
void appendCaseDictionary(RunState& state, std::string_view name);

}  // namespace vc
