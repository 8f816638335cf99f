// The census kernel: a record's reference fields added to the counts and kinds of the names
// they name, and the census of a database image.
#include "core/ReferenceIndex.h"

#include <algorithm>
#include <array>
#include <utility>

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

namespace {

// One field of a record, its offset and kind known when compiled: its number, with its
// kind's bit above it, is put at fields[named], which goes on to the next place only when
// the field names a name 1 to nameCount. One store a field, whatever it holds.
template <int offset, FieldKind kind>
inline void gatherField(const std::uint8_t* record, std::int32_t nameCount, std::uint32_t* fields,
                        std::size_t& named) {
    const std::int16_t number = decodeNumber(record + offset);
    fields[named] = static_cast<std::uint16_t>(number) | std::uint32_t{fieldKindBit(kind)} << 16;
    named += static_cast<std::size_t>((number >= 1) & (number <= nameCount));
}

template <const auto& refOffsets, const auto& refKinds, std::size_t... field>
inline std::size_t gatherFields(const std::uint8_t* record, std::int32_t nameCount, std::uint32_t* fields,
                                std::index_sequence<field...>) {
    std::size_t named = 0;
    (gatherField<refOffsets[field], refKinds[field]>(record, nameCount, fields, named), ...);
    return named;
}

}  // namespace

template <const auto& refOffsets, const auto& refKinds>
void ReferenceIndex::addReferences(const std::uint8_t* record) {
    static_assert(refOffsets.size() == refKinds.size());
    // The fields that name a name are gathered first without a branch per field (which
    // fields are empty varies from record to record, and a branch that guesses wrong for
    // every other field costs more than the counting itself), each at its offset laid out in
    // place, then counted. Counting only those keeps the empty fields off one shared slot,
    // whose every addition would wait for the one before it.
    std::array<std::uint32_t, refOffsets.size()> fields;
    const std::size_t named = gatherFields<refOffsets, refKinds>(record, nameCount_, fields.data(),
                                                                 std::make_index_sequence<refOffsets.size()>{});
    // Held in locals: a store to a kind (a byte) could otherwise stand for any memory, and
    // the vectors' own pointers would be read again for every field.
    std::int64_t* const uses = uses_.data();
    FieldKindMask* const kinds = kinds_.data();
    for (std::size_t k = 0; k < named; ++k) {
        const std::size_t at = fields[k] & 0xFFFF;  // a name 1 to nameCount, so no sign to keep
        uses[at] += 1;
        kinds[at] |= static_cast<FieldKindMask>(fields[k] >> 16);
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
