// CHANGES.LST, the list of pending replacements and deletions: 4-byte records (old, new)
// of 16-bit numbers, low byte first, with changeCount kept in the run state.
#pragma once

#include <cstdint>

#include "paf/RunState.h"

namespace vc {

struct ChangeRecord {
    std::int16_t oldName = 0;  // 0: the change has been withdrawn
    std::int16_t newName = 0;  // 0: a deletion
};

// Opens (creating when missing, never clearing) and sets changeCount to 0.
void openChangeList(RunState& state);
// Adds 1 to changeCount and writes the record at that position.
void appendChange(RunState& state, std::int32_t oldName, std::int32_t newName);
ChangeRecord readChange(RunState& state, std::int32_t k);
void writeChange(RunState& state, std::int32_t k, std::int32_t oldName, std::int32_t newName);
void withdrawChange(RunState& state, std::int32_t k);
// The closing pass: table positions become the oldNumber of the entries they name.
void convertChangeList(RunState& state);
// Syncs and closes when open; a failing close is a FileError.
void closeChangeList(RunState& state);
// Closes when open, then deletes CHANGES.LST when it exists.
void deleteChangeList(RunState& state);

}  // namespace vc
