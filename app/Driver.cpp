// runProgram: start-up in its fixed order, the warning screen, the settings, and the
// phases 1 to 15 one after another; the one place where the ends of a run become the end
// of the program.
#include "app/Driver.h"

#include "app/ClosingReport.h"
#include "app/ProgramEnd.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "core/CaseDictionary.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "platform/KeyCodes.h"
#include "rewrite/RewriteDatabase.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "screen/Palette.h"
#include "screen/ScreenProfile.h"

namespace vc {

void abandonRun(RunState& state) {
    state.run.screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    state.run.screen.clear();
    state.changes.remove(state.database.fs, state.database.directory);
    throw ProgramEnd{0, {}, "Nothing was changed: the database is as it was."};
}

namespace {

// Phases 5 to 7: the replay, the browser and the review, then the closing pass.
void editNames(RunState& state) {
    Database& database = state.database;
    CaseDictionary(database.fs, database.directory).replay(database.names);  // 5
    state.changes.open(database.fs, database.directory);
    if (database.counts.nameCount == 0) return;
    if (runNameBrowser(state.run, database.counts, database.names, state.changes) == ListEnd::Abandon)  // 6
        abandonRun(state);
    if (state.changes.count() == 0) return;
    if (runChangeReview(state.run, database.names, state.changes) == ListEnd::Abandon) abandonRun(state);  // 7
    state.changes.convertToOldNumbers(database.names);
}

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

    Database& database = state.database;
    runOnScreen(state.progress, [&] {
        loadNames(state.progress, database);            // 1
        countIndividualUses(state.progress, database);  // 2
        countMarriageUses(state.progress, database);    // 3
        alphabetizeNames(state.progress, database);     // 4
        editNames(state);                               // 5 to 7
        rewriteDatabase(database, state.changes, state.progress);  // 8 to 14
    });
    showClosingReport(run);  // 15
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
