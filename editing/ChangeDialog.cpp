// The change dialog: the refusal of the special name, the window with the old name and its
// count, then either the new name typed by the user (recase, rename in place or replacement)
// or the deletion; refusals show in the message box.
#include "editing/ChangeDialog.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "editing/CaseDictionary.h"
#include "paf/ChangeList.h"
#include "screen/FieldEditor.h"
#include "platform/KeyCodes.h"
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

void showMessage(RunState& state, std::string_view title, std::vector<std::string> lines) {
    showWindow(state.screen, state.messageBox, lines, title, "Hit any key to continue");
}

// The count right-aligned in six places; a wider number is printed whole after a "%".
std::string countField(std::int32_t count) {
    std::string digits = std::to_string(count);
    if (digits.size() > 6) return "%" + digits;
    return std::string(6 - digits.size(), ' ') + digits;
}

void useColours(Screen& screen, palette::Pair pair) { screen.color(pair.fg, pair.bg); }

void drawWindow(RunState& state) {
    Screen& screen = state.screen;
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

void drawTexts(RunState& state) {
    Screen& screen = state.screen;
    useColours(screen, palette::dialogColours);
    screen.printAt(11, kTextColumn, "Old Name: " + nameField(state.names.buffer()));
    screen.printAt(12, kTextColumn, "Number: " + countField(state.names.buffer().useCount));
    screen.printAt(14, kTextColumn, "New Name: ");
}

// A replacement of k by j, or a deletion when j is 0: the record, then k's count made negative.
void recordChange(RunState& state, std::int32_t k, std::int32_t j) {
    state.changes.append(k, j);
    state.names.get(k);
    state.names.buffer().useCount = -std::abs(state.names.buffer().useCount);
    state.names.put(k);
}

// True when a record still standing names entry j as the name to be replaced. Such a name
// counts as marked whatever its count says: a name of count 0 stays at 0 when it is replaced.
bool hasChangeOfItsOwn(RunState& state, std::int32_t j) {
    for (std::int32_t r = 1; r <= state.changes.count(); ++r)
        if (state.changes.tableChange(r).oldIndex == j) return true;
    return false;
}

void askNewName(RunState& state, std::int32_t k) {
    std::string typed;
    editField(state.screen, typed, kNameLength);
    if (typed.empty()) return;

    NameEntry wanted{};
    setNameField(wanted, typed);
    const std::string p = nameField(wanted);

    if (upperAscii(p) == upperAscii(nameField(state.names.buffer()))) {
        // Only the letter case differs (or nothing at all): remember the choice.
        setNameField(state.names.buffer(), p);
        state.names.put(k);
        appendCaseDictionary(state, trimTrailingBlanks(p));
        return;
    }

    setNameField(state.names.buffer(), p);
    std::int32_t j = state.names.findName(state.names.buffer());
    if (j < 0) {
        // A text not in the table: the entry is renamed where it stands.
        state.names.get(k);
        setNameField(state.names.buffer(), p);
        state.names.put(k);
        return;
    }

    state.names.get(j);
    // A marked replacement would start a chain that could close on itself and take the
    // references of both names with it.
    if (state.names.buffer().useCount < 0 || hasChangeOfItsOwn(state, j)) {
        showMessage(state, "Sorry",
                    {"The replacement name is marked for", "replacement or deletion.  You cannot",
                     "do this with this ZORBIK version."});
        return;
    }
    if (state.names.buffer().useCount == 0) {
        // An unused replacement would be dropped by the rewrite; one use keeps it.
        state.names.buffer().useCount = 1;
        state.names.put(j);
    }
    recordChange(state, k, j);
}

void askDeletion(RunState& state, std::int32_t k) {
    if (state.names.buffer().useCount < 0) {
        showMessage(state, "Sorry",
                    {"This name is already slated for", "replacement.  Therefore, you",
                     "can not delete it on your part"});
    } else if (state.names.buffer().useCount == 0) {
        showMessage(state, "Reminder",
                    {"Any name with a zero (0) count", "will be deleted from NAME2.DAT",
                     "without any action on your part"});
    } else {
        recordChange(state, k, 0);
    }
}

}  // namespace

void openChangeDialog(RunState& state, int mode, std::int32_t k) {
    state.names.get(k);
    if (isSpecialName(nameField(state.names.buffer()))) {
        showMessage(state, "Sorry",
                    {"Name is a special case in the", "PAF database.  Therefore, you",
                     "can not change it in anyway."});
        return;
    }
    drawWindow(state);
    drawTexts(state);
    if (mode == keys::Enter)
        askNewName(state, k);
    else if (mode == keys::CtrlF10)
        askDeletion(state, k);
}

}  // namespace vc
