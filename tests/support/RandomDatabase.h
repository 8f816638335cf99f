// Random PAF databases with the mess real ones have (names in two letter cases, unused and
// overlong names, deleted records, damaged references, placeholders, headers that do not
// match the file), and random edits made under the change dialog's rules.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RewriteRig.h"

namespace vc::test {

struct RandomDatabaseOptions {
    bool caseTwins = true;      // names that differ only in letter case
    bool rootName = true;       // a "Name" record somewhere
    bool unusedNames = true;
};

// Writes NAME2.DAT, INDIV2.DAT and MARR2.DAT into dir.
void writeRandomDatabase(const TempDir& dir, std::mt19937& random, const RandomDatabaseOptions& options);

// Edits the table as the change dialog and the change review would, and returns the change
// records in their closing-pass form (old numbers); also writes them to CHANGES.LST.
// replaceUnused: whether a name nobody uses may be replaced (its replacement is then kept
// without any reference).
std::vector<std::pair<int, int>> editLikeTheDialog(RewriteRig& rig, std::mt19937& random, int edits,
                                                   bool replaceUnused);

}  // namespace vc::test
