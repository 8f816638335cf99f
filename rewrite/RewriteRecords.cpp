// INDIV2.NEW and MARR2.NEW: the header copied, deleted records copied byte for byte, and in
// every live record each name reference translated to its new number and each placeholder
// cleared; all other bytes pass unchanged.
#include "rewrite/RewriteRecords.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "paf/FileNames.h"
#include "paf/NameReferences.h"
#include "paf/PafFiles.h"
#include "paf/RecordFile.h"
#include "paf/WindowBuffer.h"

namespace vc {

namespace {


struct RecordLayout {
    std::string_view phaseText;
    std::string_view datFile;
    std::string_view newFile;
    int recordLength;
    RecordKind kind;
    std::span<const int> refOffsets;
    std::span<const PlaceholderField> placeholders;
};

constexpr RecordLayout kIndividuals{"Establishing the new INDIV2.DAT", kIndividualFileName, kNewIndividualFileName,
                                    kIndividualRecordLength, RecordKind::Individual,
                                    individualRefOffsets, individualPlaceholders};
constexpr RecordLayout kMarriages{"Establishing the new MARR2.DAT", kMarriageFileName, kNewMarriageFileName,
                                  kMarriageRecordLength, RecordKind::Marriage,
                                  marriageRefOffsets, marriagePlaceholders};

// One reference field, its offset known when compiled: its number, with its offset above
// it, noted at fields[named] (one store a field), and the field cleared; named goes on to
// the next place only when the field names a name 1 to nameCount.
template <int offset>
inline void gatherField(std::uint8_t* record, std::int32_t nameCount, std::uint32_t* fields, std::size_t& named) {
    std::uint8_t* field = record + offset;
    const std::int16_t number = decodeNumber(field);
    fields[named] = static_cast<std::uint16_t>(number) | std::uint32_t{offset} << 16;
    named += static_cast<std::size_t>((number >= 1) & (number <= nameCount));
    encodeNumber(0, field);
}

template <const RecordLayout& layout, std::size_t... field>
inline std::size_t gatherFields(std::uint8_t* record, std::int32_t nameCount, std::uint32_t* fields,
                                std::index_sequence<field...>) {
    std::size_t named = 0;
    (gatherField<layout.refOffsets[field]>(record, nameCount, fields, named), ...);
    return named;
}

// A live record's name references, each translated to its new number (0 when it names none),
// and its placeholders cleared; a deleted record stays as it is. The fields that name one are
// gathered first without a branch per field (which fields are empty varies from record to
// record), then looked up in field order. The layout is a template argument, so that the
// fields are laid out with each offset in place.
template <const RecordLayout& layout>
void translateRecord(std::uint8_t* record, std::int32_t nameCount, const std::vector<std::int32_t>& newNumbers) {
    if (isDeleted(record, layout.kind)) return;
    std::array<std::uint32_t, kMostReferences> fields;
    const std::size_t named = gatherFields<layout>(record, nameCount, fields.data(),
                                                   std::make_index_sequence<layout.refOffsets.size()>{});
    // A name 1 to nameCount, so no sign to keep.
    for (std::size_t k = 0; k < named; ++k) encodeNumber(newNumbers[fields[k] & 0xFFFF], record + (fields[k] >> 16));
    for (PlaceholderField placeholder : layout.placeholders)
        clearPlaceholder(record + placeholder.offset, placeholder.width);
}

template <const RecordLayout& layout>
void rewriteFile(Progress& progress, const Database& database, std::int32_t count, NewFiles& newFiles) {
    progress.startPhase(layout.phaseText);
    const std::int32_t nameCount = database.counts.nameCount;
    const NameTable& names = database.names;

    RecordFile input(database.fs, database.path(layout.datFile), layout.recordLength, OpenMode::ReadOnly);
    RecordFile output(database.fs, database.path(layout.newFile), layout.recordLength, OpenMode::FreshFile);
    // A .NEW file left by an interrupted run must not keep records beyond the ones written now.
    output.truncate();

    // The new number of every old one, read from the table once: the pass looks each
    // reference up here. Index 0 (no name) holds 0.
    std::vector<std::int32_t> newNumbers(static_cast<std::size_t>(nameCount) + 1, 0);
    for (std::int32_t v = 1; v <= nameCount; ++v) newNumbers[static_cast<std::size_t>(v)] = names.entry(v).newNumber;

    input.readInto(1, 1, output.writeRecords(1, 1).data());

    // A window of records at a time, read straight into the pending writes of the new file
    // and translated where they lie there.
    const std::size_t length = static_cast<std::size_t>(layout.recordLength);
    progress.startPass(count);
    for (std::int32_t i = 1; i <= count;) {
        const std::int32_t records = std::min(count - i + 1, output.recordsPerWindow());
        const std::span<std::uint8_t> window = output.writeRecords(i + 1, records);
        input.readInto(i + 1, records, window.data());
        for (std::size_t at = 0; at < window.size(); at += length, ++i) {
            progress.step(i);
            translateRecord<layout>(window.data() + at, nameCount, newNumbers);
        }
    }

    // Made durable with the other .NEW files, before the rotation may put it in place of the
    // .DAT file.
    newFiles.hold(output.handOver());
    input.close();
}

}  // namespace

std::int32_t newNumberOf(const RecordCounts& counts, NameTable& names, std::int32_t oldNumber) {
    if (oldNumber < 1 || oldNumber > counts.nameCount) return 0;
    return names.entry(oldNumber).newNumber;
}

void rewriteIndividuals(Progress& progress, const Database& database, NewFiles& newFiles) {
    rewriteFile<kIndividuals>(progress, database, database.counts.individualCount, newFiles);
}

void rewriteMarriages(Progress& progress, const Database& database, NewFiles& newFiles) {
    rewriteFile<kMarriages>(progress, database, database.counts.marriageCount, newFiles);
    WindowBuffer::freeKept();  // the last pass over the record files
}

}  // namespace vc
