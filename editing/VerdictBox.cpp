// showVerdict: the message box of a refusal or a note, or the beep.
#include "editing/VerdictBox.h"

#include "screen/Window.h"

namespace vc {

void showVerdict(RunContext& run, const ChangeVerdict& verdict) {
    if (!verdict.title.empty())
        showWindow(run.screen, run.messageBox, verdict.lines, verdict.title, "Hit any key to continue");
    else if (verdict.kind == ChangeKind::NoChange && !verdict.lines.empty())
        run.screen.beep();
}

}  // namespace vc
