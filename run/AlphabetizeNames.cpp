// Phase 4: the name table sorted by its 16-character name field with A-Z folded. A failed
// sort ends the run with its message on a cleared screen, after a key; a successful one
// leaves the same request behind as the search description of every later lookup.
#include "run/AlphabetizeNames.h"

#include "core/RunFailure.h"

namespace vc {

void alphabetizeNames(Progress& progress, Database& database) {
    progress.startPhase("Alphabetizing the names");
    const std::int16_t result = database.names.sortByName(database.counts.nameCount);
    // A run that could not go on is a failure, whatever the screen said.
    if (result < 0)
        throw sortFailure(result, RunFailure::Show::ClearedScreen);
}

}  // namespace vc
