// runProgram: start-up in its fixed order, the warning screen, the settings, and the
// phases 1 to 15 one after another.
#include "app/Driver.h"

#include <algorithm>

#include "app/Settings.h"
#include "editing/CaseDictionary.h"
#include "paf/DamagedFile.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "platform/KeyCodes.h"
#include "platform/ShellLines.h"
#include "rewrite/ClosingReport.h"
#include "rewrite/NameFile.h"
#include "rewrite/RewritePhases.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "run/ProgramEnd.h"
#include "run/RunState.h"
#include "screen/Backdrop.h"
#include "screen/Palette.h"
#include "screen/ScreenProfile.h"

namespace vc {

namespace {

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
