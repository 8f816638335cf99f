// Phases 2 and 3, the usage census: every live record of INDIV2.DAT or MARR2.DAT is read by
// number and each of its references to a name 1 to N adds 1 to that name's useCount.
#include "paf/Census.h"

#include <span>
#include <string_view>
#include <vector>

#include "paf/PafFiles.h"
#include "paf/RecordFile.h"
#include "screen/ProgressGauge.h"

namespace vc {

namespace {

void countUses(RunState& state, std::string_view statusText, std::string_view fileName, int recordLength,
               RecordKind kind, std::span<const int> refOffsets, std::int32_t recordCount) {
    announcePhase(state, statusText);
    RecordFile file(state.fs, state.path(fileName), recordLength, OpenMode::ReadOnly);
    showGaugeScale(state.screen);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        showGaugeStep(state.screen, gaugePercent(i, recordCount));
        file.read(i + 1, record.data());
        if (isDeleted(record.data(), kind)) continue;
        for (int offset : refOffsets) {
            std::int16_t number = decodeNumber(record.data() + offset);
            if (number < 1 || number > state.nameCount) continue;
            state.names.get(number);
            state.names.buffer().useCount += 1;
            state.names.put(number);
        }
    }
    file.close();
}

}  // namespace

void countIndividualUses(RunState& state) {
    countUses(state, "Search each individual and count the names", "INDIV2.DAT", kIndividualRecordLength,
              RecordKind::Individual, individualRefOffsets, state.individualCount);
}

void countMarriageUses(RunState& state) {
    countUses(state, "Search the marriages and count the names", "MARR2.DAT", kMarriageRecordLength,
              RecordKind::Marriage, marriageRefOffsets, state.marriageCount);
}

}  // namespace vc
