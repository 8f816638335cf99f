// The settings step: the data directory (command line, location menu or the "Other"
// prompt), its two checks, and the capitalisation-rules menu.
#pragma once

#include <string>

#include "editing/RunContext.h"
#include "paf/CaseRules.h"

namespace vc {

// Returns with dataDirectory set to a directory that holds NAME2.DAT and caseRules chosen,
// or ends the program.
void chooseSettings(RunContext& run, CaseRules& rules, const std::string& commandLine);

}  // namespace vc
