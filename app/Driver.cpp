// runProgram: start-up in its fixed order, the warning screen, the settings, and the
// phases 1 to 15 one after another; the one place where the ends of a run become the end
// of the program.
#include "app/Driver.h"

#include <algorithm>

#include "app/ClosingReport.h"
#include "app/ProgramEnd.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "core/CaseDictionary.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "paf/DamagedFile.h"
#include "platform/KeyCodes.h"
#include "platform/ShellLines.h"
#include "rewrite/RewriteDatabase.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "screen/Backdrop.h"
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

[[noreturn]] void runPhases(Screen& screen, FileSystem& fs, const std::string& commandLine) {
    Console& console = screen.console();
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

// A path as the disk spells it: the file itself when it is there, else its directory; the
// path as given when neither can be found.
std::string spelledPath(FileSystem& fs, const std::string& path) {
    if (path.empty()) return path;
    try {
        if (std::string host = fs.hostPath(path); host != path) return host;
        const std::size_t cut = path.find_last_of("/\\");
        if (cut == std::string::npos || cut == 0) return path;
        std::string dir = fs.hostPath(path.substr(0, cut));
        if (dir == path.substr(0, cut)) return path;
        return dir + fs.separator() + path.substr(cut + 1);
    } catch (const FileError&) {
        return path;  // the report names what failed, if not as the disk spells it
    }
}

// The report of a file failure with its paths as the disk spells them.
std::string spelledReport(FileSystem& fs, const FileError& error) {
    const std::string path = spelledPath(fs, error.path);
    if (dynamic_cast<const DamagedFile*>(&error)) return path + " is damaged: " + error.reason;
    return FileError::describe(error.operation, path, error.reason, spelledPath(fs, error.target));
}

// A file failure ends the run with its report on the last screen as well as on standard
// error, so that it is read where the user looks, whatever standard error is.
[[noreturn]] void endWithFailure(Screen& screen, FileSystem& fs, const FileError& error) {
    const std::string report = spelledReport(fs, error);
    showLines(screen, failureLines(report));
    screen.flushNow();
    throw ProgramEnd{1, "vellumcraft: " + report, {}, true, report};
}

}  // namespace

std::vector<std::string> failureLines(const std::string& report) {
    std::vector<std::string> lines = {"Vellumcraft stopped, because a file operation failed:"};
    const std::string wrapped = wrappedLines("  " + report, 80);
    for (std::size_t at = 0; at <= wrapped.size();) {
        const std::size_t stop = std::min(wrapped.find('\n', at), wrapped.size());
        lines.push_back(wrapped.substr(at, stop - at));
        at = stop + 1;
    }
    lines.push_back("");
    lines.push_back("Unless the new database was being put in place, the database is as it was;");
    lines.push_back("where it was, the next start of Vellumcraft on the directory finishes that.");
    return lines;
}

void runProgram(Console& console, FileSystem& fs, const std::string& commandLine) {
    Screen screen(console);
    try {
        runPhases(screen, fs, commandLine);
    } catch (const WindowFault& fault) {
        endProgramShown(1, fault.message);  // the window error stands on the screen
    } catch (const FileError& error) {
        endWithFailure(screen, fs, error);
    }
}

}  // namespace vc
