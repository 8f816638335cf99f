// Phases 2 and 3, the usage census: every live record of INDIV2.DAT or MARR2.DAT is read by
// number into the reference index (begun afresh by the first of the two), and what a file
// added to a name's count is added to its entry at the end of the file.
#include "run/Census.h"

#include <string_view>
#include <vector>

#include "paf/FileNames.h"
#include "paf/RecordFile.h"
#include "screen/ProgressGauge.h"

namespace vc {

namespace {

void countFileUses(RunContext& run, const RecordCounts& counts, NameTable& names, ReferenceIndex& references,
                   std::string_view statusText, std::string_view fileName, int recordLength, RecordKind kind,
                   std::int32_t recordCount) {
    const std::int32_t nameCount = counts.nameCount;
    if (kind == RecordKind::Individual || references.nameCount() != nameCount) references = ReferenceIndex(nameCount);
    const ReferenceIndex before = references;
    announcePhase(run, statusText);
    RecordFile file(run.fs, run.path(fileName), recordLength, OpenMode::ReadOnly);
    showGaugeScale(run.screen);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        showGaugeStep(run.screen, gaugePercent(i, recordCount));
        file.read(i + 1, record.data());
        references.addRecord(record.data(), kind);
    }
    file.close();
    // A name's count is the number of its references, in whatever order they are added.
    for (std::int32_t v = 1; v <= nameCount; ++v) {
        const std::int64_t added = references.uses(v) - before.uses(v);
        if (added == 0) continue;
        NameEntry used = names.entry(v);
        used.useCount += static_cast<std::int32_t>(added);
        names.setEntry(v, used);
    }
}

}  // namespace

void countIndividualUses(RunContext& run, const RecordCounts& counts, NameTable& names, ReferenceIndex& references) {
    countFileUses(run, counts, names, references, "Search each individual and count the names", kIndividualFileName,
                  kIndividualRecordLength, RecordKind::Individual, counts.individualCount);
}

void countMarriageUses(RunContext& run, const RecordCounts& counts, NameTable& names, ReferenceIndex& references) {
    countFileUses(run, counts, names, references, "Search the marriages and count the names", kMarriageFileName,
                  kMarriageRecordLength, RecordKind::Marriage, counts.marriageCount);
}

}  // namespace vc
