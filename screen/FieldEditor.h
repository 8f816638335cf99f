// editField: the one-line text editor of the screens, with insert and overwrite modes,
// word jumps and the refusal beep; it edits in place at the cursor until Enter.
#pragma once

#include <string>

#include "screen/KeyTable.h"
#include "screen/Screen.h"

namespace vc {

enum class EditAction { Finish, InsertOrOverwrite, DeleteBefore, DeleteUnder, Left, Right, First, Last, WordLeft, WordRight };

// The editor's keys: its dispatch and its lines of --help. A character that no row binds is
// typed; any other key is refused with the beep.
const KeyTable<EditAction>& fieldEditorKeys();

// Edits text on the cursor's row from the cursor's column, in the current colours, keeping
// it to maxLength characters. Returns on Enter with trailing blanks removed from text.
void editField(Screen& screen, std::string& text, int maxLength);

}  // namespace vc
