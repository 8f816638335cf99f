// The type-ahead's search: a longer text can only match at or after the first match of the
// shorter one, so each character scans on from there; Backspace takes the match it had.
#include "editing/TypeAhead.h"

#include "platform/AsciiLetters.h"
#include "platform/KeyCodes.h"

namespace vc {

bool beginsWithFolded(const NameEntry& entry, std::string_view prefix) {
    if (prefix.size() > static_cast<std::size_t>(kNameLength)) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lowerLetter(entry.name[i]) != lowerLetter(prefix[i])) return false;
    return true;
}

bool isTypedCharacter(int key) { return key >= 32 && key <= 255 && key != 127; }

SearchKey searchKeyOf(bool searching, int key) {
    if (isTypedCharacter(key)) return SearchKey::Type;
    if (!searching) return SearchKey::NotForSearch;
    if (key == keys::Backspace) return SearchKey::Shorten;
    return key == keys::Esc ? SearchKey::End : SearchKey::EndAndAct;
}

std::int32_t TypeAhead::extend(const NameTable& names, char c) {
    return extend(names.count(), [&](std::int32_t i, std::string_view text) { return beginsWithFolded(names.entry(i), text); },
                  c);
}

std::int32_t TypeAhead::shorten() {
    if (text_.empty()) return 0;
    text_.pop_back();
    found_.pop_back();
    return found_.empty() ? 0 : found_.back();
}

void TypeAhead::clear() {
    text_.clear();
    found_.clear();
}

}  // namespace vc
