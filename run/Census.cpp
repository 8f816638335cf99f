// Phases 2 and 3, the usage census: every live record of INDIV2.DAT or MARR2.DAT is read by
// number and each of its references to a name 1 to N adds 1 to that name's useCount.
#include "run/Census.h"

#include <string_view>
#include <vector>

#include "paf/FileNames.h"
#include "paf/NameReferences.h"
#include "paf/RecordFile.h"
#include "screen/ProgressGauge.h"

namespace vc {

namespace {

template <const auto& refOffsets>
void countFileUses(RunContext& run, const RecordCounts& counts, NameTable& names, std::string_view statusText, std::string_view fileName, int recordLength,
               RecordKind kind, std::int32_t recordCount) {
    const std::int32_t nameCount = counts.nameCount;
    announcePhase(run, statusText);
    RecordFile file(run.fs, run.path(fileName), recordLength, OpenMode::ReadOnly);
    showGaugeScale(run.screen);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        showGaugeStep(run.screen, gaugePercent(i, recordCount));
        file.read(i + 1, record.data());
        NameReferences numbers;
        const std::size_t count = gatherNameReferences<refOffsets>(record.data(), kind, nameCount, numbers);
        for (std::size_t k = 0; k < count; ++k) {
            NameEntry used = names.entry(numbers[k]);
            used.useCount += 1;
            names.setEntry(numbers[k], used);
        }
    }
    file.close();
}

}  // namespace

void countIndividualUses(RunContext& run, const RecordCounts& counts, NameTable& names) {
    countFileUses<individualRefOffsets>(run, counts, names, "Search each individual and count the names", kIndividualFileName,
                                    kIndividualRecordLength, RecordKind::Individual, counts.individualCount);
}

void countMarriageUses(RunContext& run, const RecordCounts& counts, NameTable& names) {
    countFileUses<marriageRefOffsets>(run, counts, names, "Search the marriages and count the names", kMarriageFileName,
                                  kMarriageRecordLength, RecordKind::Marriage, counts.marriageCount);
}

}  // namespace vc
