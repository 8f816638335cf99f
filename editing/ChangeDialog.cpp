// The change dialog: the refusal of the special name, the window with the old name and its
// count, then either the new name typed by the user (recase, rename in place or replacement)
// or the deletion; refusals show in the message box.
#include "editing/ChangeDialog.h"

#include <string>
#include <vector>

#include "editing/CaseDictionary.h"
#include "editing/NameReplacement.h"
#include "platform/KeyCodes.h"
#include "run/ChangeList.h"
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

    void showMessage(std::string_view title, std::vector<std::string> lines) {
        showWindow(run.screen, run.messageBox, lines, title, "Hit any key to continue");
    }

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

    void askNewName() {
        std::string typed;
        editField(run.screen, typed, kNameLength);
        if (typed.empty()) return;

        NameEntry wanted{};
        setNameField(wanted, typed);
        const std::string p = nameField(wanted);

        if (upperAscii(p) == upperAscii(nameField(current))) {
            // Only the letter case differs (or nothing at all): remember the choice.
            NameEntry recased = current;
            setNameField(recased, p);
            names.setEntry(k, recased);
            appendCaseDictionary(run, trimTrailingBlanks(p));
            return;
        }

        std::int32_t j = names.findName(p);
        if (j < 0) {
            // A text not in the table: the entry is renamed where it stands.
            NameEntry renamed = names.entry(k);
            setNameField(renamed, p);
            names.setEntry(k, renamed);
            return;
        }

        replaceName(run, names, changes, k, j);
    }

    void askDeletion() {
        if (current.useCount < 0) {
            showMessage("Sorry",
                        {"This name is already slated for", "replacement.  Therefore, you",
                         "can not delete it on your part"});
        } else if (current.useCount == 0) {
            showMessage("Reminder",
                        {"Any name with a zero (0) count", "will be deleted from NAME2.DAT",
                         "without any action on your part"});
        } else {
            recordChange(names, changes, k, 0);
        }
    }
};

}  // namespace

void openChangeDialog(RunContext& run, NameTable& names, ChangeList& changes, int mode, std::int32_t k) {
    Dialog dialog{run, names, changes, k, names.entry(k)};
    if (isSpecialName(nameField(dialog.current))) {
        refuseSpecialName(run);
        return;
    }
    dialog.drawWindow();
    dialog.drawTexts();
    if (mode == keys::Enter)
        dialog.askNewName();
    else if (mode == keys::CtrlF10)
        dialog.askDeletion();
}

}  // namespace vc
