// ScreenProgress: the progress interface drawn with the status window, the gauge and the
// plain lines of the backdrop; a failure becomes the program's end.
#include "app/ScreenProgress.h"

#include "app/ProgramEnd.h"
#include "platform/KeyCodes.h"
#include "screen/Backdrop.h"
#include "screen/Palette.h"
#include "screen/ProgressGauge.h"

namespace vc {

// Draws the progress of the phases on the screen and turns a RunFailure into the ProgramEnd that
// ends the run. startPass must come before step, which draws through the gauge made there.
void ScreenProgress::startPhase(std::string_view statusText) { announcePhase(run_, statusText); }

void ScreenProgress::startPass(std::int64_t items) { gauge_.emplace(run_.screen, items); }

void ScreenProgress::showPercent(double percent) {
    // Drops the gauge of the pass, so step needs a new startPass after this.
    gauge_.reset();
    showGaugeScale(run_.screen);
    showGaugeStep(run_.screen, percent);
}

bool ScreenProgress::askToGoOn(const std::vector<std::string>& lines) {
    showLines(run_.screen, lines);
    if (run_.screen.waitKeyPress() == keys::F1) return true;
    // Colours are reset only when the answer is to stop.
    run_.screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    return false;
}

void ScreenProgress::tell(const std::vector<std::string>& lines, bool fromTop) {
    if (fromTop) run_.screen.locate(1, 1);
    for (const std::string& line : lines) run_.screen.printLine(line);
}

void ScreenProgress::end(const RunFailure& failure) {
    Screen& screen = run_.screen;
    if (failure.show == RunFailure::Show::ClearedScreen) showLines(screen, failure.lines);
    if (failure.show == RunFailure::Show::WherePrinting)
        for (const std::string& line : failure.lines) screen.printLine(line);
    // The wait follows the lines, so that they can be read before the program ends.
    if (failure.waitForKey) screen.waitKey();
    if (failure.show != RunFailure::Show::Nothing) screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    throw ProgramEnd{failure.exitCode, failure.message, {}, failure.messageShown};
}

void runOnScreen(ScreenProgress& progress, const std::function<void()>& phases) {
    try {
        phases();
    } catch (const RunFailure& failure) {
        // end throws ProgramEnd out of this handler; exceptions of other types pass through
        // untouched to the caller.
        progress.end(failure);
    }
}

}  // namespace vc
