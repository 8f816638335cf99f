// The scan for the uses of one name, a file image as the scan's source, and the uses counted
// by short field.
#include "paf/NameUses.h"

#include <algorithm>
#include <memory>

#include "paf/FieldNames.h"

namespace vc {

namespace {

// Finds the references to one name by reading both record files from start to end, and sums them
// up by short field. findNameUses runs scanFile over the individuals and then the marriages, each
// through a RecordSource; recordSourceOf makes such a source from a file image, buffering a window
// of records. A record naming the number in two fields yields two uses, and fieldsInShort counts
// both.
template <const auto& refOffsets>
void scanFile(std::int32_t number, RecordKind kind, int recordLength, const RecordSource& source,
              std::vector<NameUse>& uses) {
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (std::int32_t i = 1; i <= source.count; ++i) {
        // Individual or marriage i is file record i + 1, as record 1 is the header.
        source.read(i + 1, record.data());
        if (isDeleted(record.data(), kind)) continue;
        for (std::size_t field = 0; field < refOffsets.size(); ++field) {
            if (decodeNumber(record.data() + refOffsets[field]) != number) continue;
            NameUse use{kind, i, field, {}};
            if (kind == RecordKind::Individual)
                for (std::size_t k = 0; k < kIndividualNameFields; ++k)
                    use.names[k] = decodeNumber(record.data() + individualRefOffsets[k]);
            uses.push_back(use);
        }
    }
}

}  // namespace

std::vector<NameUse> findNameUses(std::int32_t number, std::int32_t nameCount, const RecordSource& individuals,
                                  const RecordSource& marriages) {
    std::vector<NameUse> uses;
    // Without this check, asking for 0 would match every field that holds 0.
    if (number < 1 || number > nameCount) return uses;
    scanFile<individualRefOffsets>(number, RecordKind::Individual, kIndividualRecordLength, individuals, uses);
    scanFile<marriageRefOffsets>(number, RecordKind::Marriage, kMarriageRecordLength, marriages, uses);
    return uses;
}

RecordSource recordSourceOf(const FileImage& file) {
    // The empty source has no reader, which is harmless to the scan because its count of 0 means
    // read is never called.
    if (!file.present) return {};
    const RecordHeader header = file.header();
    // The smaller count keeps a header that announces too many records from stretching the scan
    // past the file.
    const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(header.count, header.recordsHeld));
    // The scan asks for the records in order: they are read a window at a time.
    struct Window {
        std::int64_t first = 0, count = 0;
        std::vector<std::uint8_t> bytes;
    };
    // Shared, so that copies of the source use one window. The image itself is held by reference
    // and must outlive the source.
    auto window = std::make_shared<Window>();
    return RecordSource{count, [&file, window](std::int32_t r, std::uint8_t* out) {
                            const std::size_t length = static_cast<std::size_t>(file.recordLength);
                            // The window starts with a count of 0, so the first call loads it;
                            // later loads begin at the record asked for, which suits ascending
                            // reads.
                            if (r < window->first || r >= window->first + window->count) {
                                window->first = r;
                                window->count = static_cast<std::int64_t>(FileImage::kVisitWindowBytes / length) + 1;
                                window->bytes.resize(static_cast<std::size_t>(window->count) * length);
                                file.readRecords(r, window->count, window->bytes.data());
                            }
                            std::copy_n(window->bytes.begin() + static_cast<std::ptrdiff_t>((r - window->first)) *
                                                                    static_cast<std::ptrdiff_t>(length),
                                        length, out);
                        }};
}

std::string fieldsInShort(const std::vector<NameUse>& uses) {
    std::array<std::int64_t, kShortFieldCount> counts{};
    for (const NameUse& use : uses) ++counts[shortFieldOf(use.kind, use.field)];
    std::string text;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        if (counts[s] == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::string(shortFieldName(s)) + ": " + std::to_string(counts[s]);
    }
    return text;
}

}  // namespace vc
