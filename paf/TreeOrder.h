// The order of the name tree in NAME2.DAT: 16-character name fields, blank padded, with a-z
// read as A-Z, compared as unsigned bytes. The rebuild lays the tree in this order; the
// listing follows it and the check expects it.
#pragma once

#include <string>
#include <string_view>

#include "platform/AsciiLetters.h"
#include "store/NameEntry.h"

namespace vc {

// Negative, 0 or positive as the 16-byte field a comes before, with or after b.
inline int compareTreeFields(const char* a, const char* b) {
    return compareFolded<Fold::ToUpper>(reinterpret_cast<const unsigned char*>(a),
                                        reinterpret_cast<const unsigned char*>(b), kNameLength);
}

// A name's field: its text cut to 16 characters or padded with blanks.
inline std::string treeFieldOf(std::string_view text) {
    std::string field(text.substr(0, kNameLength));
    field.resize(kNameLength, ' ');
    return field;
}

// True when name a comes before name b in the tree.
inline bool treeOrderBefore(std::string_view a, std::string_view b) {
    return compareTreeFields(treeFieldOf(a).data(), treeFieldOf(b).data()) < 0;
}

}  // namespace vc
