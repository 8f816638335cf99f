// Reading a database into memory for the tools, and the records and names of the image.
#include "paf/DatabaseImage.h"

#include <algorithm>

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

std::vector<std::string> readStoredNames(FileSystem& fs, const std::string& dataDirectory, std::int32_t nameCount) {
    const std::size_t n = static_cast<std::size_t>(std::max(nameCount, 0));
    std::vector<std::uint8_t> bytes((n + 1) * kNameRecordLength, 0);
    auto file = fs.open(dataDirectory + kNameFileName, OpenMode::ReadOnly);
    file->readAt(0, bytes.data(), bytes.size());
    file->close();
    std::vector<std::string> texts(n + 1);
    std::vector<std::uint8_t> record(kNameRecordLength);
    for (std::size_t k = 1; k <= n; ++k) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(k * kNameRecordLength), kNameRecordLength, record.begin());
        texts[k] = nameTextOf(record);
    }
    return texts;
}

}  // namespace vc
