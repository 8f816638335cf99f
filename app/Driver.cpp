// runProgram: start-up in its fixed order, the warning screen, the settings, and the
// phases 1 to 15 one after another.
#include "app/Driver.h"

#include "app/Settings.h"
#include "editing/CaseDictionary.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "platform/KeyCodes.h"
#include "rewrite/ClosingReport.h"
#include "rewrite/NameFile.h"
#include "rewrite/RewritePhases.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "run/ProgramEnd.h"
#include "run/RunState.h"
#include "screen/Palette.h"
#include "screen/ScreenProfile.h"

namespace vc {

namespace {

[[noreturn]] void runPhases(Console& console, FileSystem& fs, const std::string& commandLine) {
    Screen screen(console);
    RunState state(screen, fs);
    RunContext& run = state.run;

    // The probe's findings are needed only here: the console reports its own size later.
    ScreenProfile profile;
    const std::string refusal = initScreenProfile(profile, console);
    if (!refusal.empty()) endProgram(2, refusal);

    // The window descriptions get their start-up values with the run state.
    run.statusText = "Gathering information";

    if (showWarning(screen, palette::warningColours.fg, palette::warningColours.bg) != keys::F1) {
        screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
        endProgram(0);
    }
    state.caseRules = CaseRules{};

    chooseSettings(run, state.caseRules, commandLine);

    loadNames(run, state.caseRules, state.counts, state.names);       // 1
    countIndividualUses(run, state.counts, state.names, state.references);  // 2
    countMarriageUses(run, state.counts, state.names, state.references);    // 3
    alphabetizeNames(run, state.counts, state.names);                 // 4
    replayCaseDictionary(run, state.names);                           // 5
    state.changes.open(fs, run.dataDirectory);
    if (state.counts.nameCount > 0) {
        runNameBrowser(run, state.counts, state.names, state.changes, state.references);  // 6
        if (state.changes.count() > 0) {                                // 7
            runChangeReview(run, state.names, state.changes);
            state.changes.convertToOldNumbers(state.names);
        }
    }
    runRewritePhases(state);  // 8 to 14
    showClosingReport(run);   // 15
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    endProgram(0);
}

}  // namespace

void runProgram(Console& console, FileSystem& fs, const std::string& commandLine) {
    try {
        runPhases(console, fs, commandLine);
    } catch (const WindowFault& fault) {
        endProgramShown(1, fault.message);  // the window error stands on the screen
    }
}

}  // namespace vc
