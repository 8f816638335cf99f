// changeText and markNote, the two ways a change reads.
#include "core/ChangeText.h"

namespace vc {

std::string changeText(const NameTable& names, TableChange change, bool withStop) {
    // Tested before newIndex, because withdraw writes 0 to both fields and the record would
    // otherwise pass for a deletion of entry 0.
    if (change.oldIndex == 0) return withStop ? "This change deleted." : "This change deleted";
    const std::string oldName = nameField(names.entry(change.oldIndex));
    if (change.newIndex == 0) return oldName + " to be deleted";
    return oldName + " replaced by " + nameField(names.entry(change.newIndex));
}

std::string markNote(const NameTable& names, std::int32_t standing) {
    // kNoChange (-1) and 0 are answered first, so only a table position reaches the lookup below:
    // 7 names entry 7.
    if (standing == ChangeList::kNoChange) return "marked";
    if (standing == 0) return "to be deleted";
    return "merged into " + trimTrailingBlanks(nameField(names.entry(standing)));
}

}  // namespace vc
