// Phase 14's first step: NAME2.NEW written from the kept names. The rotation that follows
// is in rewrite/RotateFiles.h (its file steps in paf/Rotation.h), the closing report of
// phase 15 in rewrite/ClosingReport.h.
#pragma once

#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

void writeNameFile(RunContext& run, NameTable& names, std::int32_t keptCount);

}  // namespace vc
