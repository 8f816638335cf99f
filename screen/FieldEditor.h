// editField: the one-line text editor of the screens, with insert and overwrite modes,
// word jumps and the refusal beep; it edits in place at the cursor until Enter.
#pragma once

#include <string>

#include "screen/Screen.h"

namespace vc {

// Edits text on the cursor's row from the cursor's column, in the current colours, keeping
// it to maxLength characters. Returns on Enter with trailing blanks removed from text.
void editField(Screen& screen, std::string& text, int maxLength);

}  // namespace vc
