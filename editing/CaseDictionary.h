// ZORBIK.DCT, the letter cases the user chose by hand in earlier runs: replayed onto the
// name table after alphabetising, and extended by the change dialog.
#pragma once

#include <string_view>

#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void replayCaseDictionary(const RunContext& run, NameTable& names);
void appendCaseDictionary(const RunContext& run, std::string_view name);

}  // namespace vc
