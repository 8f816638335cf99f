// Phases 2 and 3, the usage census: every live record of INDIV2.DAT or MARR2.DAT is read by
// number into the reference index (begun afresh by the first of the two), and what a file
// added to a name's count is added to its entry at the end of the file.
#include "run/Census.h"

#include <span>
#include <string_view>

#include "paf/FileNames.h"
#include "paf/RecordFile.h"

namespace vc {

namespace {

void countFileUses(Progress& progress, Database& database, std::string_view statusText, std::string_view fileName,
                   int recordLength, RecordKind kind, std::int32_t recordCount) {
    NameTable& names = database.names;
    ReferenceIndex& references = database.references;
    const std::int32_t nameCount = database.counts.nameCount;
    if (kind == RecordKind::Individual || references.nameCount() != nameCount) references = ReferenceIndex(nameCount);
    const ReferenceIndex before = references;
    progress.startPhase(statusText);
    RecordFile file(database.fs, database.path(fileName), recordLength, OpenMode::ReadOnly);
    progress.startPass(recordCount);
    // The records where they lie in the file's window, a window at a time.
    const std::size_t length = static_cast<std::size_t>(recordLength);
    for (std::int32_t i = 1; i <= recordCount;) {
        const std::span<const std::uint8_t> window = file.readRecords(i + 1, recordCount - i + 1);
        for (std::size_t at = 0; at < window.size(); at += length, ++i) {
            progress.step(i);
            references.addRecord(window.data() + at, kind);
        }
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

void countIndividualUses(Progress& progress, Database& database) {
    countFileUses(progress, database, "Search each individual and count the names", kIndividualFileName,
                  kIndividualRecordLength, RecordKind::Individual, database.counts.individualCount);
}

void countMarriageUses(Progress& progress, Database& database) {
    countFileUses(progress, database, "Search the marriages and count the names", kMarriageFileName,
                  kMarriageRecordLength, RecordKind::Marriage, database.counts.marriageCount);
    // The window stays kept through the editing for the rewrite's passes, which would
    // otherwise fault in a fresh one; it is a quarter of a megabyte.
}

}  // namespace vc
