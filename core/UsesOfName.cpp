// findUsesOfName: each file opened for reading only while it is scanned; a file of no records
// is not opened at all.
#include "core/UsesOfName.h"

#include <memory>

#include "paf/FileNames.h"
#include "paf/RecordFile.h"

namespace vc {

namespace {

// The source reads through a raw pointer to file, so file must stay open and alive for as long as
// the source is used.
struct ScannedFile {
    std::unique_ptr<RecordFile> file;
    RecordSource source;
};

ScannedFile openScanned(const Database& database, const char* fileName, int recordLength, std::int32_t count) {
    ScannedFile scanned;
    // A count of zero or less leaves file null and source as default-constructed, so callers must
    // test file before using it.
    if (count <= 0) return scanned;
    scanned.file = std::make_unique<RecordFile>(database.fs, database.path(fileName), recordLength, OpenMode::ReadOnly);
    // The lambda captures the heap object's address, not scanned itself, so it stays valid when
    // the struct is moved out.
    RecordFile* file = scanned.file.get();
    scanned.source = RecordSource{count, [file](std::int32_t r, std::uint8_t* out) { file->read(r, out); }};
    return scanned;
}

}  // namespace

std::vector<NameUse> findUsesOfName(const Database& database, std::int32_t number) {
    const RecordCounts& counts = database.counts;
    ScannedFile individuals =
        openScanned(database, kIndividualFileName, kIndividualRecordLength, counts.individualCount);
    ScannedFile marriages = openScanned(database, kMarriageFileName, kMarriageRecordLength, counts.marriageCount);
    std::vector<NameUse> uses = findNameUses(number, counts.nameCount, individuals.source, marriages.source);
    // Closed only once findNameUses has returned, since its reads go through these files.
    if (individuals.file) individuals.file->close();
    if (marriages.file) marriages.file->close();
    return uses;
}

}  // namespace vc
