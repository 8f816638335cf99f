// The type-ahead of the list screens: the text typed so far and, for each of its lengths,
// the first item in list order that begins with it, the letters folded as the sort folds
// them (A-Z as a-z); and what each key does to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/NameTable.h"

namespace vc {

// True when the name field begins with prefix, A-Z and a-z taken as one.
bool beginsWithFolded(const NameEntry& entry, std::string_view prefix);

// A character the user types, as opposed to a key: it goes to the type-ahead.
bool isTypedCharacter(int key);

// What a key does to the type-ahead. While a search is shown, Esc only clears it and
// Backspace shortens it; any other key ends it and then does what it always does.
enum class SearchKey { Type, Shorten, End, EndAndAct, NotForSearch };
SearchKey searchKeyOf(bool searching, int key);

class TypeAhead {
public:
    bool active() const { return !text_.empty(); }
    const std::string& text() const { return text_; }
    // The text with c added when an item of 1..count begins with it (beginsWith(item, text)):
    // the first such item. 0 when none does; the text then stays as it was.
    template <class BeginsWith>
    std::int32_t extend(std::int32_t count, BeginsWith beginsWith, char c) {
        const std::string longer = text_ + c;
        for (std::int32_t i = found_.empty() ? 1 : found_.back(); i <= count; ++i) {
            if (beginsWith(i, std::string_view(longer))) {
                text_ = longer;
                found_.push_back(i);
                return i;
            }
        }
        return 0;
    }
    // The names of the table in table order.
    std::int32_t extend(const NameTable& names, char c);
    // One character less: the first item that begins with the shorter text, or 0 when no
    // text is left.
    std::int32_t shorten();
    void clear();

private:
    std::string text_;
    std::vector<std::int32_t> found_;  // found_[i]: the first match of the first i + 1 characters
};

}  // namespace vc
