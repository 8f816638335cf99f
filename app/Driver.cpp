// runProgram: start-up in its fixed order, the warning screen, the settings, and the
// phases 1 to 15 one after another.
#include "app/Driver.h"

#include "app/Settings.h"
#include "editing/CaseDictionary.h"
#include "paf/ChangeList.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "paf/AlphabetizeNames.h"
#include "paf/Census.h"
#include "paf/LoadNames.h"
#include "platform/ProgramEnd.h"
#include "rewrite/NameFile.h"
#include "rewrite/RewritePhases.h"
#include "platform/KeyCodes.h"
#include "screen/Palette.h"

namespace vc {

void runProgram(Console& console, FileSystem& fs, const std::string& commandLine) {
    Screen screen(console);
    RunState state(screen, fs);

    // The probe's findings are needed only here: the console reports its own size later.
    ScreenProfile profile;
    initScreenProfile(profile, console);

    // The window descriptions get their start-up values with the run state.
    state.statusText = "Gathering information";

    if (showWarning(screen, palette::warningColours.fg, palette::warningColours.bg) != keys::F1) {
        screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
        endProgram(0);
    }
    state.caseRules = CaseRules{};

    chooseSettings(state, commandLine);

    loadNames(state);                 // 1
    countIndividualUses(state);       // 2
    countMarriageUses(state);         // 3
    alphabetizeNames(state);          // 4
    replayCaseDictionary(state);      // 5
    state.changes.open(state.fs, state.dataDirectory);
    if (state.nameCount > 0) {
        runNameBrowser(state);        // 6
        if (state.changes.count() > 0) {  // 7
            runChangeReview(state);
            state.changes.convertToOldNumbers(state.names);
        }
    }
    runRewritePhases(state);          // 8 to 14
    showClosingReport(state);         // 15
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    endProgram(0);
}

}  // namespace vc
