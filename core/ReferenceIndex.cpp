// The census kernel: a record's reference fields added to the counts and kinds of the names
// they name, and the census of a database image.
#include "core/ReferenceIndex.h"

#include <algorithm>
#include <array>

namespace vc {

ReferenceIndex::ReferenceIndex(std::int32_t nameCount)
    : nameCount_(std::max(nameCount, 0)),
      uses_(static_cast<std::size_t>(nameCount_) + 1, 0),
      kinds_(static_cast<std::size_t>(nameCount_) + 1, 0) {}

std::int64_t ReferenceIndex::uses(std::int32_t number) const {
    return number >= 1 && number <= nameCount_ ? uses_[static_cast<std::size_t>(number)] : 0;
}

FieldKindMask ReferenceIndex::fieldKinds(std::int32_t number) const {
    return number >= 1 && number <= nameCount_ ? kinds_[static_cast<std::size_t>(number)] : FieldKindMask{0};
}

template <const auto& refOffsets, const auto& refKinds>
void ReferenceIndex::addReferences(const std::uint8_t* record) {
    static_assert(refOffsets.size() == refKinds.size());
    // The fields that name a name are gathered first without a branch per field (which
    // fields are empty varies from record to record, and a branch that guesses wrong for
    // every other field costs more than the counting itself), then counted. Counting only
    // those keeps the empty fields off one shared slot, whose every addition would wait for
    // the one before it.
    std::array<std::int16_t, refOffsets.size()> numbers;
    std::array<FieldKindMask, refOffsets.size()> bits;
    std::size_t named = 0;
    for (std::size_t i = 0; i < refOffsets.size(); ++i) {
        const std::int16_t number = decodeNumber(record + refOffsets[i]);
        numbers[named] = number;
        bits[named] = fieldKindBit(refKinds[i]);
        named += static_cast<std::size_t>((number >= 1) & (number <= nameCount_));
    }
    for (std::size_t k = 0; k < named; ++k) {
        const auto at = static_cast<std::size_t>(numbers[k]);
        uses_[at] += 1;
        kinds_[at] |= bits[k];
    }
}

void ReferenceIndex::addRecord(const std::uint8_t* record, RecordKind kind) {
    if (isDeleted(record, kind)) return;
    if (kind == RecordKind::Individual)
        addReferences<individualRefOffsets, individualFieldKinds>(record);
    else
        addReferences<marriageRefOffsets, marriageFieldKinds>(record);
}

namespace {

void indexFile(const FileImage& image, RecordKind kind, ReferenceIndex& index) {
    if (!image.present) return;
    const RecordHeader header = image.header();
    const std::int64_t records = std::min<std::int64_t>(header.count, header.recordsHeld);
    image.visitRecords(2, records + 1, [&](std::int64_t, const std::uint8_t* record) { index.addRecord(record, kind); });
}

}  // namespace

ReferenceIndex indexReferences(const DatabaseImage& image, std::int32_t nameCount) {
    ReferenceIndex index(nameCount);
    indexFile(image.individuals, RecordKind::Individual, index);
    indexFile(image.marriages, RecordKind::Marriage, index);
    return index;
}

}  // namespace vc
