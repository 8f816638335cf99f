// The soundness check of a data directory after a whole run, reading the files byte by byte
// on its own. A finished run must leave a new database that PAF can use next to the old
// files kept as .OLD; any other end must leave the database as it was given.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/DatabaseFiles.h"

namespace vc::fuzz {

struct RunOutcome {
    int exitCode = -1;            // -1 when the key script ran dry
    bool scriptRanDry = false;
    bool closingReport = false;  // "ZORBIK has finished." was on the screen at the end
};

// What is wrong with the directory after a run over input; empty when it is sound.
std::vector<std::string> checkDataDirectory(const std::filesystem::path& dir, const DatabaseFiles& input,
                                            const RunOutcome& outcome);

}  // namespace vc::fuzz
