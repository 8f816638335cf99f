// runProgram: start-up in its fixed order, the warning screen, the settings, and the
// phases 1 to 15 one after another.
#include "app/Driver.h"

#include "app/Settings.h"
#include "editing/CaseDictionary.h"
#include "editing/ChangeList.h"
#include "editing/ChangeReview.h"
#include "editing/NameBrowser.h"
#include "paf/AlphabetizeNames.h"
#include "paf/Census.h"
#include "paf/LoadNames.h"
#include "platform/ProgramEnd.h"
#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "screen/Keys.h"
#include "screen/Palette.h"

namespace vc {

namespace {

WindowSpec makeMessageBox() {
    WindowSpec spec;
    spec.kind = 1;
    spec.edgeStyle = 1;
    spec.top = 21;
    spec.left = 23;
    spec.frameForeground = 14;
    spec.frameBackground = 4;
    spec.textForeground = 15;
    spec.textBackground = 4;
    spec.highlightForeground = 0;
    spec.highlightBackground = 0;
    spec.titleForeground = 14;
    spec.titleBackground = 4;
    spec.footerForeground = 14;
    spec.footerBackground = 4;
    return spec;
}

WindowSpec makeMenuWindow() {
    WindowSpec spec;
    spec.kind = 2;
    spec.edgeStyle = 2;
    spec.top = 8;
    spec.left = 20;
    spec.frameForeground = 14;
    spec.frameBackground = 7;
    spec.textForeground = 0;
    spec.textBackground = 7;
    spec.highlightForeground = 15;
    spec.highlightBackground = 0;
    spec.titleForeground = 14;
    spec.titleBackground = 7;
    spec.footerForeground = 14;
    spec.footerBackground = 7;
    return spec;
}

std::string makeMenuFooter() {
    std::string footer = " <Character> ";
    footer += static_cast<char>(24);
    footer += ' ';
    footer += static_cast<char>(25);
    footer += ' ';
    footer += static_cast<char>(17);
    footer += static_cast<char>(196);
    footer += static_cast<char>(217);
    footer += " or use mouse ";
    return footer;
}

}  // namespace

void runProgram(Console& console, FileSystem& fs, const std::string& commandLine) {
    Screen screen(console);
    RunState state(screen, fs);

    initScreenProfile(state.profile, console);

    state.statusText = "Gathering information";
    state.statusWindow = makeStatusWindow();
    state.statusWindow.left = static_cast<std::int16_t>(38 - static_cast<int>(state.statusText.size()) / 2);
    state.messageBox = makeMessageBox();
    state.menuWindow = makeMenuWindow();
    state.menuFooter = makeMenuFooter();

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
    openChangeList(state);
    if (state.nameCount > 0) {
        runNameBrowser(state);        // 6
        if (state.changeCount > 0) {  // 7
            runChangeReview(state);
            convertChangeList(state);
        }
    }
    restoreFileOrder(state);          // 8
    assignNewNumbers(state);          // 9
    applyChangeList(state);
    rewriteIndividuals(state);        // 10
    rewriteMarriages(state);          // 11
    buildNameTree(state);             // 12, 13
    writeNameFile(state);             // 14
    rotateFiles(state);
    showClosingReport(state);         // 15
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    endProgram(0);
}

}  // namespace vc
