// The field editor's key table and key loop: cursor moves, word jumps, deletions that keep
// the length, and typing in insert or overwrite mode, with a beep for every key it refuses.
#include "screen/FieldEditor.h"

#include <optional>

#include "platform/KeyCodes.h"

namespace vc {

namespace {

// Edits a string in place on one screen line. editField repaints the text, waits for a key and
// looks it up in the key table; a bound key other than Finish goes to act, an unbound one from 32
// to 255 to type. Field refers to the caller's string, so edits land there at once, and length
// stays equal to the string's size while the loop runs. Of all the edits, only typing takes pos
// past the last character.
struct Field {
    std::string& text;
    int maxLength;
    int length;
    int pos = 0;
    bool insertMode = true;

    bool blankAt(int p) const { return p < static_cast<int>(text.size()) && text[static_cast<std::size_t>(p)] == ' '; }

    // Backspace and Del take one character out and put a blank at the end instead.
    void removeAt(int p) {
        // The blank keeps the size equal to length and, as editField repaints from the start,
        // wipes the cell of the old last character: Del on the a of "abc" gives "bc ".
        text.erase(static_cast<std::size_t>(p), 1);
        text.push_back(' ');
    }

    void wordRight() {
        while (!blankAt(pos) && pos < length - 1) ++pos;
        while (blankAt(pos) && pos < length - 1) ++pos;
    }

    // Goes to the start of the previous word, even from inside a word. In "one two six" from the i
    // at 9 the loops stop at 7, 6 and 3, and the last step lands on 4, the t.
    void wordLeft() {
        while (!blankAt(pos) && pos > 0) --pos;
        while (blankAt(pos) && pos > 0) --pos;
        while (!blankAt(pos) && pos > 0) --pos;
        if (pos > 0) ++pos;
    }

    void act(EditAction action) {
        switch (action) {
            case EditAction::InsertOrOverwrite: insertMode = !insertMode; break;
            case EditAction::DeleteBefore:
                if (pos > 0) {
                    removeAt(pos - 1);
                    --pos;
                }
                break;
            case EditAction::DeleteUnder:
                // After the last character removeAt would erase nothing but still append its
                // blank, leaving the text longer than length.
                if (pos < length) removeAt(pos);
                break;
            case EditAction::Left:
                if (pos > 0) --pos;
                break;
            case EditAction::Right:
                if (pos < length - 1) ++pos;
                break;
            case EditAction::First: pos = 0; break;
            // The cursor goes onto the last character, not after it; an empty text would give -1
            // without the test.
            case EditAction::Last: pos = text.empty() ? 0 : length - 1; break;
            case EditAction::WordRight:
                if (pos < length) wordRight();
                break;
            case EditAction::WordLeft: wordLeft(); break;
            case EditAction::Finish: break;
        }
    }

    // Returns false when the character was refused.
    bool type(char c) {
        if (insertMode) {
            text.insert(static_cast<std::size_t>(pos), 1, c);
            // Inserting into a full field pushes its last character out: with maxLength 5, x typed
            // at 1 in "abcde" gives "axbcd".
            if (static_cast<int>(text.size()) > maxLength) {
                text.resize(static_cast<std::size_t>(maxLength));
                length = maxLength;
            } else {
                ++length;
            }
        } else if (pos < length) {
            text[static_cast<std::size_t>(pos)] = c;
        } else if (pos < maxLength) {
            text.push_back(c);
            ++length;
        }
        // With pos at maxLength the text is unchanged here: an insert was cut off again, and
        // overwriting took neither branch.
        if (pos < maxLength) {
            ++pos;
            return true;
        }
        return false;
    }
};

}  // namespace

const KeyTable<EditAction>& fieldEditorKeys() {
    using enum EditAction;
    static const KeyTable<EditAction> table(
        "field editor",
        {
            {"Enter", "done", {{keys::Enter, Finish}}},
            {"Left, Right", "the cursor one character left, right", {{keys::Left, Left}, {keys::Right, Right}}},
            {"Home, End", "the first, the last character", {{keys::Home, First}, {keys::End, Last}}},
            {"Ctrl+Left", "the previous word", {{keys::CtrlLeft, WordLeft}}},
            {"Ctrl+Right", "the next word", {{keys::CtrlRight, WordRight}}},
            {"Ins", "insert or overwrite (a bar or a block cursor)", {{keys::Ins, InsertOrOverwrite}}},
            {"Backspace", "delete the character before the cursor", {{keys::Backspace, DeleteBefore}}},
            {"Del", "delete the character under the cursor", {{keys::Del, DeleteUnder}}},
            {"Letters", "typed at the cursor; a beep when the field is full", {}},
        });
    return table;
}

void editField(Screen& screen, std::string& text, int maxLength) {
    const int startRow = screen.row();
    const int startColumn = screen.column();
    Field field{text, maxLength, static_cast<int>(text.size())};

    for (;;) {
        screen.hideCursor();
        screen.printAt(startRow, startColumn, text);
        screen.locate(startRow, startColumn + field.pos);
        screen.showCursor(field.insertMode ? CursorShape::Thin : CursorShape::Tall);

        const int key = screen.waitKey();
        // The table is asked first, so a code it binds is never typed, even one from 32 to 255.
        const std::optional<EditAction> action = fieldEditorKeys().actionOf(key);
        if (action == EditAction::Finish) break;
        if (action) {
            field.act(*action);
        } else if (key >= 32 && key <= 255) {
            if (!field.type(static_cast<char>(key))) screen.beep();
        } else if (!keys::isMouse(key)) {  // a click beside the field is no refusal
            screen.beep();
        }
    }
    // Trailing blanks go; a text of blanks only becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace vc
