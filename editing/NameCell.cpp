// Name cells: counts from -99 to 999 in three columns after the whole name field; wider
// counts end in the cell's last column after the trimmed name, or "***" when they do not fit.
#include "editing/NameCell.h"

#include <cstdint>

namespace vc {

std::string formatNameCell(const NameEntry& entry) {
    const std::int64_t count = entry.useCount;
    if (count >= -99 && count <= 999) {
        std::string digits = std::to_string(count);
        return nameField(entry) + std::string(3 - digits.size(), ' ') + digits;
    }
    std::string digits = std::to_string(count < 0 ? -count : count);
    if (count < 0) digits.insert(0, "-");
    std::string trimmed = trimTrailingBlanks(nameField(entry));
    if (trimmed.size() + digits.size() > kNameCellWidth) return nameField(entry) + "***";
    return trimmed + std::string(kNameCellWidth - trimmed.size() - digits.size(), ' ') + digits;
}

void printNameCell(Screen& screen, const NameEntry& entry) { screen.print(formatNameCell(entry)); }

}  // namespace vc
