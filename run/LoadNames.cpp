// Phase 1: NAME2.DAT read in sequence into the name table, every name recased; then the
// record counts of INDIV2.DAT and MARR2.DAT. A file that cannot be loaded safely, or a table
// that cannot be created, is a failure with its message before anything is written.
#include "run/LoadNames.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/RunFailure.h"
#include "paf/DamagedFile.h"
#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "paf/Recase.h"
#include "run/LoadMessages.h"

namespace vc {

namespace {

// Reads a file from its start in blocks, handing out the bytes strictly in sequence.
class SequentialReader {
public:
    explicit SequentialReader(File& file) : file_(file), block_(kBlockBytes) {}

    // Copies up to length bytes; returns how many the file still held.
    std::size_t read(std::uint8_t* out, std::size_t length) {
        std::size_t copied = 0;
        while (copied < length) {
            if (position_ == filled_) {
                filled_ = file_.readAt(offset_, block_.data(), block_.size());
                offset_ += filled_;
                position_ = 0;
                if (filled_ == 0) break;
            }
            std::size_t take = std::min(length - copied, filled_ - position_);
            std::memcpy(out + copied, block_.data() + position_, take);
            position_ += take;
            copied += take;
        }
        return copied;
    }

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    File& file_;
    std::vector<std::uint8_t> block_;
    std::uint64_t offset_ = 0;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

// A refusal of the loading phase: its lines on the screen, the first two on standard error.
[[noreturn]] void refuseLoad(std::vector<std::string> lines) {
    std::string message = lines[0] + " " + lines[1] + "  Nothing was changed.";
    throw RunFailure{1, RunFailure::Show::ClearedScreen, std::move(lines), false, std::move(message), true};
}

// A damaged header ends the run before anything is written. Whole records beyond the count
// are a notice first: going on leaves them out, stopping ends the run with nothing written.
void checkRecordHeader(Progress& progress, Database& database, const std::string& fileName, const RecordHeader& header) {
    if (isDamaged(header)) refuseLoad(damagedHeaderLines(fileName, header));
    if (const std::int64_t beyond = header.wholeRecordsBeyond(); beyond > 0) {
        if (!progress.askToGoOn(beyondCountLines(fileName, header.count, beyond))) throw stoppedByUser();
        database.closingNotes.push_back(leftBehindLine(fileName, beyond));
    }
}

// The record count of INDIV2.DAT or MARR2.DAT, once its header is found trustworthy.
std::int32_t trustedRecordCount(Progress& progress, Database& database, const std::string& fileName, int recordLength) {
    const RecordHeader header = readRecordHeader(database.fs, database.path(fileName), recordLength);
    checkRecordHeader(progress, database, fileName, header);
    return header.count;
}

// The name count of NAME2.DAT, whose header has been read: an empty file, a header cut
// short, a count the file does not bear out or a last name cut short is a damaged file.
std::int32_t trustedNameCount(Progress& progress, Database& database, const std::uint8_t* bytes, std::size_t got,
                              std::uint64_t fileSize) {
    if (fileSize < static_cast<std::uint64_t>(kHeaderBytes)) refuseLoad(shortNameFileLines(fileSize));
    const RecordHeader header = describeHeader(bytes, got, fileSize, kNameRecordLength);
    // Name numbers are signed 16-bit: a larger name file cannot be rewritten without losing
    // the references to its last names, so it is refused before anything else happens.
    if (!header.tooLarge && header.count > kMaxNameCount)
        throw RunFailure{1, RunFailure::Show::ClearedScreen, nameLimitLines(header.count), false,
                         "NAME2.DAT announces " + groupedNumber(header.count) + " names, more than the " +
                             groupedNumber(kMaxNameCount) + " that can be handled; nothing was changed",
                         true};
    checkRecordHeader(progress, database, kNameFileName, header);
    if (header.count > header.wholeRecordsHeld) refuseLoad(cutLastNameLines(header.count));
    return header.count;
}

}  // namespace

void loadNames(Progress& progress, Database& database) {
    RecordCounts& counts = database.counts;
    NameTable& names = database.names;
    progress.startPhase("Gathering information");

    const std::string namePath = database.path(kNameFileName);
    auto nameFile = database.fs.open(namePath, OpenMode::ReadOnly);
    SequentialReader reader(*nameFile);

    std::uint8_t header[kHeaderBytes] = {};
    const std::size_t headerBytes = reader.read(header, sizeof header);
    const std::int32_t nameCount = trustedNameCount(progress, database, header, headerBytes, nameFile->size());
    counts.nameCount = nameCount;

    std::int16_t handle = names.create(nameCount);
    if (handle < 0)
        throw RunFailure{1, RunFailure::Show::ClearedScreen, tableFailureLines(handle, nameCount), false, {}, false};

    const PrefixList prefixes = PrefixList::load(database.fs, database.directory);
    progress.startPass(nameCount);
    std::vector<std::uint8_t>& stored = database.storedNameRecords;
    stored.assign((static_cast<std::size_t>(nameCount) + 1) * kNameRecordLength, 0);
    std::memcpy(stored.data(), header, std::min<std::size_t>(headerBytes, kNameRecordLength));
    for (std::int32_t i = 1; i <= nameCount; ++i) {
        progress.step(i);
        std::uint8_t* record = stored.data() + static_cast<std::size_t>(i) * kNameRecordLength;
        if (reader.read(record, kNameRecordLength) < kNameRecordLength)
            throw DamagedFile(nameFile->path(), "it ends before the " + std::to_string(nameCount) +
                                                    " names its header announces (at name " + std::to_string(i) + ")");
        std::string name = decodeNameText(record + kNameTextOffset);
        recaseName(name, database.caseRules, prefixes);
        NameEntry entry{};
        setNameField(entry, name);
        entry.oldNumber = i;
        names.setEntry(i, entry);
    }
    nameFile->close();

    counts.individualCount = trustedRecordCount(progress, database, kIndividualFileName, kIndividualRecordLength);
    counts.marriageCount = trustedRecordCount(progress, database, kMarriageFileName, kMarriageRecordLength);
}

}  // namespace vc
