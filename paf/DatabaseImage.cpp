// Reading a database into memory for the tools, and the census over the image.
#include "paf/DatabaseImage.h"

#include <algorithm>

#include "paf/FieldKinds.h"
#include "paf/NameReferences.h"

namespace vc {

RecordHeader FileImage::header() const {
    return describeHeader(bytes.data(), std::min<std::size_t>(bytes.size(), kHeaderBytes), bytes.size(), recordLength);
}

std::vector<std::uint8_t> FileImage::record(std::int64_t r) const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(recordLength), 0);
    const std::uint64_t start = static_cast<std::uint64_t>(r - 1) * static_cast<std::uint64_t>(recordLength);
    for (std::size_t i = 0; i < out.size() && start + i < bytes.size(); ++i) out[i] = bytes[start + i];
    return out;
}

namespace {

void readImage(FileSystem& fs, const std::string& dataDirectory, FileImage& image) {
    const std::string path = dataDirectory + image.name;
    if (fs.kind(path) == EntryKind::Missing) return;
    auto file = fs.open(path, OpenMode::ReadOnly);
    image.bytes.resize(static_cast<std::size_t>(file->size()));
    image.bytes.resize(file->readAt(0, image.bytes.data(), image.bytes.size()));
    file->close();
    image.present = true;
}

template <const auto& refOffsets>
void countFile(const FileImage& image, RecordKind kind, std::int32_t nameCount, std::vector<std::int64_t>& uses) {
    if (!image.present) return;
    const RecordHeader header = image.header();
    const std::int64_t records = std::min<std::int64_t>(header.count, header.recordsHeld);
    for (std::int64_t i = 1; i <= records; ++i) {
        const std::vector<std::uint8_t> record = image.record(i + 1);
        NameReferences numbers;
        const std::size_t count = gatherNameReferences<refOffsets>(record.data(), kind, nameCount, numbers);
        for (std::size_t k = 0; k < count; ++k) ++uses[static_cast<std::size_t>(numbers[k])];
    }
}

template <const auto& refOffsets, const auto& fieldKinds>
void markFieldKinds(const FileImage& image, RecordKind kind, std::int32_t nameCount, std::vector<FieldKindMask>& kinds) {
    if (!image.present) return;
    const RecordHeader header = image.header();
    const std::int64_t records = std::min<std::int64_t>(header.count, header.recordsHeld);
    for (std::int64_t i = 1; i <= records; ++i) {
        const std::vector<std::uint8_t> record = image.record(i + 1);
        if (isDeleted(record.data(), kind)) continue;
        for (std::size_t f = 0; f < refOffsets.size(); ++f) {
            const std::int16_t number = decodeNumber(record.data() + refOffsets[f]);
            if (number >= 1 && number <= nameCount) kinds[static_cast<std::size_t>(number)] |= fieldKindBit(fieldKinds[f]);
        }
    }
}

}  // namespace

DatabaseImage readDatabaseImage(FileSystem& fs, const std::string& dataDirectory) {
    DatabaseImage image;
    readImage(fs, dataDirectory, image.names);
    readImage(fs, dataDirectory, image.individuals);
    readImage(fs, dataDirectory, image.marriages);
    return image;
}

std::string nameTextOf(const std::vector<std::uint8_t>& nameRecord) {
    std::string text = decodeNameText(nameRecord.data() + kNameTextOffset);
    if (text.size() > 16) text.resize(16);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::vector<std::int64_t> countUses(const DatabaseImage& image, std::int32_t nameCount) {
    std::vector<std::int64_t> uses(static_cast<std::size_t>(std::max(nameCount, 0)) + 1, 0);
    countFile<individualRefOffsets>(image.individuals, RecordKind::Individual, nameCount, uses);
    countFile<marriageRefOffsets>(image.marriages, RecordKind::Marriage, nameCount, uses);
    return uses;
}

std::vector<std::uint8_t> fieldKindsOf(const DatabaseImage& image, std::int32_t nameCount) {
    std::vector<FieldKindMask> kinds(static_cast<std::size_t>(std::max(nameCount, 0)) + 1, 0);
    markFieldKinds<individualRefOffsets, individualFieldKinds>(image.individuals, RecordKind::Individual, nameCount, kinds);
    markFieldKinds<marriageRefOffsets, marriageFieldKinds>(image.marriages, RecordKind::Marriage, nameCount, kinds);
    return kinds;
}

}  // namespace vc
