// CHANGES.LST: open without clearing, append, read, write, withdraw, the closing pass that
// turns table positions into old name numbers, close and delete.
#include "editing/ChangeList.h"

#include "paf/PafFiles.h"
#include "platform/Existence.h"

namespace vc {

namespace {

constexpr int kChangeRecordLength = 4;
constexpr const char* kChangeFileName = "CHANGES.LST";

std::uint64_t offsetOf(std::int32_t k) { return static_cast<std::uint64_t>(k - 1) * kChangeRecordLength; }

}  // namespace

void openChangeList(RunState& state) {
    state.changeCount = 0;
    state.changeFile = state.fs.open(state.path(kChangeFileName), OpenMode::ReadWrite);
}

void appendChange(RunState& state, std::int32_t oldName, std::int32_t newName) {
    ++state.changeCount;
    writeChange(state, state.changeCount, oldName, newName);
}

ChangeRecord readChange(RunState& state, std::int32_t k) {
    std::uint8_t bytes[kChangeRecordLength] = {};
    state.changeFile->readAt(offsetOf(k), bytes, sizeof bytes);
    return ChangeRecord{decodeNumber(bytes), decodeNumber(bytes + 2)};
}

void writeChange(RunState& state, std::int32_t k, std::int32_t oldName, std::int32_t newName) {
    std::uint8_t bytes[kChangeRecordLength];
    encodeNumber(oldName, bytes);
    encodeNumber(newName, bytes + 2);
    state.changeFile->writeAt(offsetOf(k), bytes, sizeof bytes);
}

void withdrawChange(RunState& state, std::int32_t k) { writeChange(state, k, 0, 0); }

void convertChangeList(RunState& state) {
    for (std::int32_t k = 1; k <= state.changeCount; ++k) {
        ChangeRecord record = readChange(state, k);
        if (record.oldName == 0) continue;
        state.names.get(record.newName);
        std::int32_t newOld = state.names.buffer().oldNumber;
        state.names.get(record.oldName);
        std::int32_t oldOld = state.names.buffer().oldNumber;
        writeChange(state, k, oldOld, newOld);
    }
}

void closeChangeList(RunState& state) {
    if (!state.changeFile) return;
    std::unique_ptr<File> file = std::move(state.changeFile);
    // The pending changes are the user's work: on stable storage before the file is let go.
    file->sync();
    file->close();
}

void deleteChangeList(RunState& state) {
    if (state.changeFile) {
        // It is about to go, so there is nothing to make durable; the close is still checked.
        std::unique_ptr<File> file = std::move(state.changeFile);
        file->close();
    }
    if (fileExists(state.fs, state.path(kChangeFileName))) state.fs.remove(state.path(kChangeFileName));
}

}  // namespace vc
