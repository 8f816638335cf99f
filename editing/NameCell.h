// The 19-character cell of one name in the browser: the name field and its usage count,
// with the wide counts squeezed against the name or replaced by "***".
#pragma once

#include <string>

#include "screen/Screen.h"
#include "store/NameEntry.h"

namespace vc {

inline constexpr int kNameCellWidth = 19;

// The cell's text, always 19 characters.
std::string formatNameCell(const NameEntry& entry);
// Writes the cell at the print position in the current colours, without ending the line.
void printNameCell(Screen& screen, const NameEntry& entry);

}  // namespace vc
