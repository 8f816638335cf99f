// The line reader: the typed text, an insertion point inside it, and the repainting of the
// part of the line that an edit moved.
#include "screen/LineInput.h"

#include <algorithm>

#include "platform/KeyCodes.h"

namespace vc {

namespace {

constexpr int kDelete = 127;  // sent by many keyboards for Backspace

class LineEditor {
public:
    LineEditor(Screen& screen, std::size_t maxLength)
        : screen_(screen), startRow_(screen.row()), startColumn_(screen.column()) {
        // Room for the text and for the cursor after its last character.
        int cells = (Console::kRows - startRow_) * Console::kColumns + (Console::kColumns - startColumn_ + 1);
        limit_ = std::min(maxLength, static_cast<std::size_t>(cells - 1));
    }

    std::string run() {
        for (;;) {
            moveTo(cursor_);
            int key = screen_.waitKey();
            if (key == keys::Enter) break;
            if (key == keys::Backspace || key == kDelete) {
                if (cursor_ > 0) erase(--cursor_);
            } else if (key == keys::Del) {
                if (cursor_ < text_.size()) erase(cursor_);
            } else if (key == keys::Left) {
                if (cursor_ > 0) --cursor_;
            } else if (key == keys::Right) {
                if (cursor_ < text_.size()) ++cursor_;
            } else if (key == keys::Home) {
                cursor_ = 0;
            } else if (key == keys::End) {
                cursor_ = text_.size();
            } else if (key == keys::Esc) {
                clearAll();
            } else if (key >= 32 && key <= 255) {
                insert(static_cast<char>(key));
            }
        }
        moveTo(text_.size());
        return text_;
    }

private:
    // Print position of the character at offset i of the line.
    void moveTo(std::size_t i) {
        int cell = startColumn_ - 1 + static_cast<int>(i);
        screen_.locate(startRow_ + cell / Console::kColumns, cell % Console::kColumns + 1);
    }

    // Repaints the line from offset i on, then blanks the cells the line no longer covers.
    void repaintFrom(std::size_t i, std::size_t blanks) {
        moveTo(i);
        screen_.print(std::string_view(text_).substr(i));
        screen_.print(std::string(blanks, ' '));
    }

    void insert(char c) {
        if (text_.size() >= limit_) {
            screen_.beep();
            return;
        }
        text_.insert(cursor_, 1, c);
        repaintFrom(cursor_, 0);
        ++cursor_;
    }

    void erase(std::size_t i) {
        text_.erase(i, 1);
        repaintFrom(i, 1);
    }

    void clearAll() {
        std::size_t length = text_.size();
        text_.clear();
        cursor_ = 0;
        repaintFrom(0, length);
    }

    Screen& screen_;
    int startRow_;
    int startColumn_;
    std::size_t limit_;
    std::string text_;
    std::size_t cursor_ = 0;
};

}  // namespace

std::string readLine(Screen& screen, std::size_t maxLength) {
    CursorShape shape = screen.cursorShape();
    if (shape == CursorShape::Hidden) screen.showCursor(CursorShape::Thin);
    std::string text = LineEditor(screen, maxLength).run();
    screen.showCursor(shape);
    return text;
}

}  // namespace vc
