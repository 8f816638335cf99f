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

// Both public functions pass their file name, record layout and record count to countUses, which
// does the work for either file. It goes through the records in file order, skips deleted ones
// and, for each reference in range, gets the name into the table's buffer, raises useCount there
// and puts it back. Nothing here resets the counts, so the two phases add up, and a name that one
// record holds twice counts twice.
void countUses(RunContext& run, const RecordCounts& counts, NameTable& names, std::string_view statusText, std::string_view fileName, int recordLength,
               RecordKind kind, std::span<const int> refOffsets, std::int32_t recordCount) {
    announcePhase(run, statusText);
    RecordFile file(run.fs, run.path(fileName), recordLength, OpenMode::ReadOnly);
    showGaugeScale(run.screen);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        showGaugeStep(run.screen, gaugePercent(i, recordCount));
        // Record 1 is the header, so individual or marriage 1 is record 2 and the last one is
        // recordCount + 1.
        file.read(i + 1, record.data());
        if (isDeleted(record.data(), kind)) continue;
        for (int offset : refOffsets) {
            std::int16_t number = decodeNumber(record.data() + offset);
            // With 5 names, references of 0, -1 or 6 are passed over.
            if (number < 1 || number > counts.nameCount) continue;
            names.get(number);
            names.buffer().useCount += 1;
            names.put(number);
        }
    }
    file.close();
}

}  // namespace

void countIndividualUses(RunContext& run, const RecordCounts& counts, NameTable& names) {
    countUses(run, counts, names, "Search each individual and count the names", "INDIV2.DAT", kIndividualRecordLength,
              RecordKind::Individual, individualRefOffsets, counts.individualCount);
}

void countMarriageUses(RunContext& run, const RecordCounts& counts, NameTable& names) {
    countUses(run, counts, names, "Search the marriages and count the names", "MARR2.DAT", kMarriageRecordLength,
              RecordKind::Marriage, marriageRefOffsets, counts.marriageCount);
}

}  // namespace vc
