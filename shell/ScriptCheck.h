// The lines of a change script checked in order against the loaded name table, each doing
// what the change dialog (or Enter in the similar names, for a merge) does with it at that
// point: the table is changed as the dialog changes it, and every line gets its verdict,
// a refusal among them. Nothing is written: the caller records the changes when none is
// refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/ChangeScript.h"
#include "store/NameTable.h"

namespace vc {

enum class ScriptEffect {
    NoChange,     // the name as --list wrote it
    Note,         // the dialog would show a box and change nothing; reason says what it says
    LetterCase,   // a letter-case choice for ZORBIK.DCT
    NewSpelling,  // renamed in place
    Merge,        // replaced by the name at table index j
    Delete,
    Refused,      // reason says why
};

struct ScriptVerdict {
    int lineNumber = 0;
    std::int32_t number = 0;  // the name's record number
    ScriptEffect effect = ScriptEffect::NoChange;
    std::int32_t k = 0;       // table index of the name
    std::int32_t j = 0;       // Merge: table index of the name it goes to
    std::string oldText;      // the name's text before the line, trailing blanks removed
    std::string newText;      // LetterCase, NewSpelling: its new text; Merge: the other name's
    std::int64_t uses = 0;    // Merge, Delete: the uses that move or become empty
    std::string reason;       // Refused, Note
};

// True when the verdict is one that changes the database.
bool changes(const ScriptVerdict& verdict);

// stored: the texts of NAME2.DAT by record number (index 0 unused), as --list writes them.
// The table is alphabetised, the dictionary replayed; its entries change as the dialog would
// change them, line after line. Lines refused by the reader come in as refusals and keep
// their place by line number.
std::vector<ScriptVerdict> checkChangeScript(const ChangeScript& script, NameTable& names,
                                             const std::vector<std::string>& stored);

}  // namespace vc
