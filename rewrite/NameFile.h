// Phases 14 and 15: NAME2.NEW written, and the closing report. The rotation that follows
// NAME2.NEW is in rewrite/Rotation.h.
#pragma once

#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void writeNameFile(RunContext& run, NameTable& names, std::int32_t keptCount);
void showClosingReport(const RunContext& run);

}  // namespace vc
