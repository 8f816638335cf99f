// Phases 2 and 3, the usage census: every live record of INDIV2.DAT or MARR2.DAT is read by
// number and each of its references to a name 1 to N adds 1 to that name's useCount.
#include "run/Census.h"

#include <array>
#include <string_view>
#include <vector>

#include "paf/PafFiles.h"
#include "paf/RecordFile.h"
#include "screen/ProgressGauge.h"

namespace vc {

namespace {

constexpr std::size_t kMostReferences = individualRefOffsets.size();
static_assert(marriageRefOffsets.size() <= kMostReferences);

// The field offsets are a template argument, so that the loop over them is laid out with
// each offset in place.
template <const auto& refOffsets>
void countUses(RunContext& run, const RecordCounts& counts, NameTable& names, std::string_view statusText, std::string_view fileName, int recordLength,
               RecordKind kind, std::int32_t recordCount) {
    static_assert(refOffsets.size() <= kMostReferences);
    const std::int32_t nameCount = counts.nameCount;
    announcePhase(run, statusText);
    RecordFile file(run.fs, run.path(fileName), recordLength, OpenMode::ReadOnly);
    showGaugeScale(run.screen);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= recordCount; ++i) {
        showGaugeStep(run.screen, gaugePercent(i, recordCount));
        file.read(i + 1, record.data());
        if (isDeleted(record.data(), kind)) continue;
        // The numbers 1 to N of the record's fields, in field order, gathered first without a
        // branch per field: which fields are empty varies from record to record, and a branch
        // that guesses wrong for every other field costs more than the counting itself.
        std::array<std::int16_t, kMostReferences> numbers;
        std::size_t count = 0;
        for (int offset : refOffsets) {
            const std::int16_t number = decodeNumber(record.data() + offset);
            numbers[count] = number;
            count += static_cast<std::size_t>((number >= 1) & (number <= nameCount));
        }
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
    countUses<individualRefOffsets>(run, counts, names, "Search each individual and count the names", "INDIV2.DAT",
                                    kIndividualRecordLength, RecordKind::Individual, counts.individualCount);
}

void countMarriageUses(RunContext& run, const RecordCounts& counts, NameTable& names) {
    countUses<marriageRefOffsets>(run, counts, names, "Search the marriages and count the names", "MARR2.DAT",
                                  kMarriageRecordLength, RecordKind::Marriage, counts.marriageCount);
}

}  // namespace vc
