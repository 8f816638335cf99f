// The change dialog: the refusal of the special name, the window with the old name and its
// count, then either the new name typed by the user (recase, rename in place or replacement)
// or the deletion, judged by the change rules; refusals show in the message box.
#include "editing/ChangeDialog.h"

#include <string>
#include <vector>

#include "core/CaseDictionary.h"
#include "core/ChangeList.h"
#include "core/NameChange.h"
#include "editing/VerdictBox.h"
#include "platform/KeyCodes.h"
#include "screen/FieldEditor.h"
#include "screen/Palette.h"

namespace vc {

namespace {

constexpr int kTop = 10;
constexpr int kLeft = 25;
constexpr int kBottom = 15;
constexpr int kInsideWidth = 29;
constexpr int kTextColumn = 27;

constexpr char kTopLeft = static_cast<char>(218);
constexpr char kTopRight = static_cast<char>(191);
constexpr char kBottomLeft = static_cast<char>(192);
constexpr char kBottomRight = static_cast<char>(217);
constexpr char kVertical = static_cast<char>(179);
constexpr char kHorizontal = static_cast<char>(196);

// The count right-aligned in six places; a wider number is printed whole after a "%".
std::string countField(std::int32_t count) {
    std::string digits = std::to_string(count);
    if (digits.size() > 6) return "%" + digits;
    return std::string(6 - digits.size(), ' ') + digits;
}

void useColours(Screen& screen, palette::Pair pair) { screen.color(pair.fg, pair.bg); }

// One opening of the dialog on the parts of the run it works on.
struct Dialog {
    RunContext& run;
    NameTable& names;
    ChangeList& changes;
    std::int32_t k;     // the entry being changed
    NameEntry current;  // as it stood when the dialog opened

    void drawWindow() {
        Screen& screen = run.screen;
        const std::string horizontal(kInsideWidth, kHorizontal);
        screen.hideCursor();
        useColours(screen, palette::dialogFrameColours);
        screen.printAt(kTop, kLeft, kTopLeft + horizontal + kTopRight);
        for (int row = kTop + 1; row <= kBottom; ++row) {
            useColours(screen, palette::dialogFrameColours);
            screen.printAt(row, kLeft, std::string(1, kVertical));
            useColours(screen, palette::dialogColours);
            screen.print(std::string(kInsideWidth, ' '));
            useColours(screen, palette::dialogFrameColours);
            screen.print(std::string(1, kVertical));
        }
        screen.printAt(kBottom, kLeft, kBottomLeft + horizontal + kBottomRight);
    }

    void drawTexts() {
        Screen& screen = run.screen;
        useColours(screen, palette::dialogColours);
        screen.printAt(11, kTextColumn, "Old Name: " + nameField(current));
        screen.printAt(12, kTextColumn, "Number: " + countField(current.useCount));
        screen.printAt(14, kTextColumn, "New Name: ");
    }

    // The new name typed by the user, or the deletion, judged; a refusal or a note shows in
    // the message box, and a change is made.
    void ask(int mode) {
        ChangeVerdict verdict;
        if (mode == keys::Enter) {
            std::string typed;
            editField(run.screen, typed, kNameLength);
            verdict = judgeNewName(names, changes, k, typed);
        } else if (mode == keys::CtrlF10) {
            verdict = judgeDeletion(names, k);
        }
        showVerdict(run, verdict);
        carryOut(names, changes, CaseDictionary(run.fs, run.dataDirectory), k, verdict);
    }
};

}  // namespace

void openChangeDialog(RunContext& run, NameTable& names, ChangeList& changes, int mode, std::int32_t k) {
    if (auto refusal = refusalToOpen(names, k)) {
        showVerdict(run, *refusal);
        return;
    }
    Dialog dialog{run, names, changes, k, names.entry(k)};
    dialog.drawWindow();
    dialog.drawTexts();
    dialog.ask(mode);
}

}  // namespace vc
