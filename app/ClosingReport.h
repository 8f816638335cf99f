// Phase 15: the closing report, shown once the new database is in place.
#pragma once

#include "editing/RunContext.h"

namespace vc {

void showClosingReport(const RunContext& run);

}  // namespace vc
