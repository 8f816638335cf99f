// The field editor's key loop: cursor moves, word jumps, deletions that keep the length,
// and typing in insert or overwrite mode, with a beep for every key it refuses.
#include "screen/FieldEditor.h"

#include "platform/KeyCodes.h"

namespace vc {

namespace {

struct Field {
    std::string& text;
    int maxLength;
    int length;
    int pos = 0;
    bool insertMode = true;

    bool blankAt(int p) const { return p < static_cast<int>(text.size()) && text[static_cast<std::size_t>(p)] == ' '; }

    // Backspace and Del take one character out and put a blank at the end instead.
    void removeAt(int p) {
        text.erase(static_cast<std::size_t>(p), 1);
        text.push_back(' ');
    }

    void wordRight() {
        while (!blankAt(pos) && pos < length - 1) ++pos;
        while (blankAt(pos) && pos < length - 1) ++pos;
    }

    void wordLeft() {
        while (!blankAt(pos) && pos > 0) --pos;
        while (blankAt(pos) && pos > 0) --pos;
        while (!blankAt(pos) && pos > 0) --pos;
        if (pos > 0) ++pos;
    }

    // Returns false when the character was refused.
    bool type(char c) {
        if (insertMode) {
            text.insert(static_cast<std::size_t>(pos), 1, c);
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
        if (pos < maxLength) {
            ++pos;
            return true;
        }
        return false;
    }
};

}  // namespace

void editField(Screen& screen, std::string& text, int maxLength) {
    const int startRow = screen.row();
    const int startColumn = screen.column();
    Field field{text, maxLength, static_cast<int>(text.size())};

    for (;;) {
        screen.hideCursor();
        screen.printAt(startRow, startColumn, text);
        screen.locate(startRow, startColumn + field.pos);
        screen.showCursor(field.insertMode ? CursorShape::Thin : CursorShape::Tall);

        int key = screen.waitKey();
        if (key == keys::Enter) break;
        switch (key) {
            case keys::Ins:
                field.insertMode = !field.insertMode;
                break;
            case keys::Backspace:
                if (field.pos > 0) {
                    field.removeAt(field.pos - 1);
                    --field.pos;
                }
                break;
            case keys::Del:
                if (field.pos < field.length) field.removeAt(field.pos);
                break;
            case keys::Left:
                if (field.pos > 0) --field.pos;
                break;
            case keys::Right:
                if (field.pos < field.length - 1) ++field.pos;
                break;
            case keys::Home:
                field.pos = 0;
                break;
            case keys::End:
                field.pos = text.empty() ? 0 : field.length - 1;
                break;
            case keys::CtrlRight:
                if (field.pos < field.length) field.wordRight();
                break;
            case keys::CtrlLeft:
                field.wordLeft();
                break;
            default:
                if (key >= 32 && key <= 255) {
                    if (!field.type(static_cast<char>(key))) screen.beep();
                } else if (!keys::isMouse(key)) {  // a click beside the field is no refusal
                    screen.beep();
                }
        }
    }
    // Trailing blanks go; a text of blanks only becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace vc
