// The type-ahead's search: a longer text can only match at or after the first match of the
// shorter one, so each character scans on from there; Backspace takes the match it had.
#include "editing/TypeAhead.h"

#include "platform/AsciiLetters.h"

namespace vc {

bool beginsWithFolded(const NameEntry& entry, std::string_view prefix) {
    if (prefix.size() > static_cast<std::size_t>(kNameLength)) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lowerLetter(entry.name[i]) != lowerLetter(prefix[i])) return false;
    return true;
}

std::int32_t TypeAhead::extend(const NameTable& names, char c) {
    const std::string longer = text_ + c;
    for (std::int32_t i = found_.empty() ? 1 : found_.back(); i <= names.count(); ++i) {
        if (beginsWithFolded(names.entry(i), longer)) {
            text_ = longer;
            found_.push_back(i);
            return i;
        }
    }
    return 0;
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
