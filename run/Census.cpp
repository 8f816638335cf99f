// Phases 2 and 3, the usage census: every live record of INDIV2.DAT or MARR2.DAT is read by
// number and each of its references to a name 1 to N adds 1 to that name's useCount; the
// counts of a file are gathered in an array and added to the entries at the end.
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
    // The counts of this file gathered in an array of their own (a name's count is the number
    // of its references, in whatever order they are added), then added to the entries once.
    std::vector<std::int32_t> uses(static_cast<std::size_t>(nameCount) + 1, 0);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        showGaugeStep(run.screen, gaugePercent(i, recordCount));
        file.read(i + 1, record.data());
        NameReferences numbers;
        const std::size_t count = gatherNameReferences<refOffsets>(record.data(), kind, nameCount, numbers);
        for (std::size_t k = 0; k < count; ++k) uses[static_cast<std::size_t>(numbers[k])] += 1;
    }
    file.close();
    for (std::int32_t v = 1; v <= nameCount; ++v) {
        if (uses[static_cast<std::size_t>(v)] == 0) continue;
        NameEntry used = names.entry(v);
        used.useCount += uses[static_cast<std::size_t>(v)];
        names.setEntry(v, used);
    }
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
