// The type-ahead of the name browser: the text typed so far and, for each of its lengths,
// the first name in table order that begins with it, the letters folded as the sort folds
// them (A-Z as a-z).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/NameTable.h"

namespace vc {

// True when the name field begins with prefix, A-Z and a-z taken as one.
bool beginsWithFolded(const NameEntry& entry, std::string_view prefix);

class TypeAhead {
public:
    bool active() const { return !text_.empty(); }
    const std::string& text() const { return text_; }
    // The text with c added when a name begins with it: the index of the first such name.
    // 0 when none does; the text then stays as it was.
    std::int32_t extend(const NameTable& names, char c);
    // One character less: the first name that begins with the shorter text, or 0 when no
    // text is left.
    std::int32_t shorten();
    void clear();

private:
    std::string text_;
    std::vector<std::int32_t> found_;  // found_[i]: the first match of the first i + 1 characters
};

}  // namespace vc
