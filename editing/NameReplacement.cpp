// replaceName and recordChange, and the two refusal boxes of a replacement.
#include "editing/NameReplacement.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "screen/Window.h"

namespace vc {

namespace {

void showMessage(RunContext& run, std::string_view title, const std::vector<std::string>& lines) {
    showWindow(run.screen, run.messageBox, lines, title, "Hit any key to continue");
}

// True when a record still standing names entry j as the name to be replaced. Such a name
// counts as marked whatever its count says: a name of count 0 stays at 0 when it is replaced.
bool hasChangeOfItsOwn(ChangeList& changes, std::int32_t j) {
    for (std::int32_t r = 1; r <= changes.count(); ++r)
        if (changes.tableChange(r).oldIndex == j) return true;
    return false;
}

}  // namespace

void refuseSpecialName(RunContext& run) {
    showMessage(run, "Sorry",
                {"Name is a special case in the", "PAF database.  Therefore, you", "can not change it in anyway."});
}

void recordChange(NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t j) {
    changes.append(k, j);
    NameEntry changed = names.entry(k);
    changed.useCount = -std::abs(changed.useCount);
    names.setEntry(k, changed);
}

bool replaceName(RunContext& run, NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t j) {
    if (isSpecialName(nameField(names.entry(k)))) {
        refuseSpecialName(run);
        return false;
    }
    NameEntry replacement = names.entry(j);
    // A marked replacement would start a chain that could close on itself and take the
    // references of both names with it.
    if (replacement.useCount < 0 || hasChangeOfItsOwn(changes, j)) {
        showMessage(run, "Sorry",
                    {"The replacement name is marked for", "replacement or deletion.  You cannot",
                     "do this with this ZORBIK version."});
        return false;
    }
    if (replacement.useCount == 0) {
        // An unused replacement would be dropped by the rewrite; one use keeps it.
        replacement.useCount = 1;
        names.setEntry(j, replacement);
    }
    recordChange(names, changes, k, j);
    return true;
}

}  // namespace vc
