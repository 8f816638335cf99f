// What a change of one name of the table comes to, judged without a screen: the change
// dialog and the similar names show a box (or beep) and a tool prints a line, from the same
// verdict. carryOut then makes the change in the table, the change set and ZORBIK.DCT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CaseDictionary.h"
#include "core/ChangeList.h"
#include "store/NameTable.h"

namespace vc {

enum class ChangeKind {
    Merge,        // the name is replaced by another one of the table
    NewSpelling,  // renamed where it stands, to a text that is not in the table
    LetterCase,   // only the letter case changes (or nothing at all): remembered in ZORBIK.DCT
    Deletion,     // the name is deleted
    NoChange,     // nothing to do; a box with a note when title is set
    Refused,      // refused, with the box that says why
};

struct ChangeVerdict {
    ChangeKind kind = ChangeKind::NoChange;
    std::int32_t into = 0;  // Merge: the table index of the name that replaces it
    std::string spelling;   // NewSpelling, LetterCase: the 16-character name field it takes
    // Refused, and a NoChange with a note: the box's title and lines. A NoChange without a
    // title that has lines is one that the screen answers with a beep.
    std::string title;
    std::vector<std::string> lines;
};

// The refusal of any change of the special name, before the dialog opens; none for any other.
std::optional<ChangeVerdict> refusalToOpen(const NameTable& names, std::int32_t k);

// What typing text into the change dialog on entry k does.
ChangeVerdict judgeNewName(const NameTable& names, ChangeList& changes, std::int32_t k, std::string_view typed);
// Ctrl-F10 in the change dialog on entry k.
ChangeVerdict judgeDeletion(const NameTable& names, std::int32_t k);
// Entry k replaced by entry j, as the dialog records a replacement.
ChangeVerdict judgeReplacement(const NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t j);
// Enter in the similar names: entry k merged into leader, the first of its group. The
// leader itself, and a name already merged into it, have nothing to merge.
ChangeVerdict judgeMerge(const NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t leader);

// The change of a verdict made: the name field set, or the change recorded (a replacement
// with no uses raised to 1 so that the rewrite keeps it), and a letter case remembered in
// the dictionary. A NoChange or a Refused changes nothing. True when a change record was
// appended.
bool carryOut(NameTable& names, ChangeList& changes, const CaseDictionary& dictionary, std::int32_t k,
              const ChangeVerdict& verdict);
// The same in the table and the change set only: a letter case is not remembered anywhere.
bool carryOut(NameTable& names, ChangeList& changes, std::int32_t k, const ChangeVerdict& verdict);

// Withdraws change record r (the change review's Ctrl-F10): the name it marked gets its count
// back as positive.
void withdrawChange(NameTable& names, ChangeList& changes, std::int32_t r);

// A verdict's box as one line, for a tool.
std::string verdictLine(const ChangeVerdict& verdict);

}  // namespace vc
