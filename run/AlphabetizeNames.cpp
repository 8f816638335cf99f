// Phase 4: the name table sorted by its 16-character name field with A-Z folded. A failed
// sort leaves its message on a cleared screen and ends the run after a key; a successful
// one leaves the same request behind as the search description of every later lookup.
#include "run/AlphabetizeNames.h"

#include "run/ProgramEnd.h"
#include "screen/Palette.h"
#include "store/SortFailure.h"

namespace vc {

namespace {

[[noreturn]] void reportSortFailure(Screen& screen, int code) {
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.clear();
    screen.printLine(sortFailureMessage(code));
    screen.printLine();
    screen.printLine("Hit any key to continue.");
    screen.waitKey();
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    endProgram(1);  // a run that could not go on is a failure, whatever the screen said
}

}  // namespace

void alphabetizeNames(RunContext& run, const RecordCounts& counts, NameTable& names) {
    announcePhase(run, "Alphabetizing the names");
    std::int16_t result = names.sortByName(counts.nameCount);
    if (result < 0) reportSortFailure(run.screen, result);
}

}  // namespace vc
