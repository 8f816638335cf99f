// Reading a database into memory for the tools, and the records and names of the image.
#include "paf/DatabaseImage.h"

#include <algorithm>

namespace vc {

// Loads the database files and hands out records and name texts. readDatabaseImage fills one image
// per file: the names whole in memory, the other two as a header with the file left open. Record
// access goes through readRecords, which takes memory where it suffices, the open file otherwise,
// and pads with zeros. The stored-name readers bypass the images and work on a buffer read
// straight from the name file.
RecordHeader FileImage::header() const {
    return describeHeader(bytes.data(), std::min<std::size_t>(bytes.size(), kHeaderBytes), size, recordLength);
}

// Records count from 1, so record 3 starts two record lengths in; a negative count is taken as 0.
// out must have room for count records.
void FileImage::readRecords(std::int64_t first, std::int64_t count, std::uint8_t* out) const {
    const std::size_t length = static_cast<std::size_t>(std::max<std::int64_t>(count, 0)) * static_cast<std::size_t>(recordLength);
    const std::uint64_t start = static_cast<std::uint64_t>(first - 1) * static_cast<std::uint64_t>(recordLength);
    std::size_t got = 0;
    // Without an open file, bytes are all there is, so a request past their end is met as far as
    // they go.
    if (start + length <= bytes.size() || !file) {
        if (start < bytes.size()) got = std::min<std::size_t>(length, bytes.size() - static_cast<std::size_t>(start));
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(start, bytes.size())), got, out);
    } else if (start < size) {
        got = file->readAt(start, out, static_cast<std::size_t>(std::min<std::uint64_t>(length, size - start)));
    }
    std::fill(out + got, out + length, std::uint8_t{0});
}

std::vector<std::uint8_t> FileImage::record(std::int64_t r) const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(recordLength), 0);
    readRecords(r, 1, out.data());
    return out;
}

namespace {

// NAME2.DAT is read whole; of the others the header record, the file kept open for the rest.
void readImage(FileSystem& fs, const std::string& dataDirectory, FileImage& image, bool whole) {
    const std::string path = dataDirectory + image.name;
    if (fs.kind(path) == EntryKind::Missing) return;
    std::shared_ptr<File> file = fs.open(path, OpenMode::ReadOnly);
    image.size = file->size();
    const std::size_t first = std::max<std::size_t>(kHeaderBytes, static_cast<std::size_t>(image.recordLength));
    image.bytes.resize(whole ? static_cast<std::size_t>(image.size) : std::min<std::size_t>(first, image.size));
    // Shrinks bytes to what was really read, so that zeros from the first resize don't pass for
    // file content.
    image.bytes.resize(file->readAt(0, image.bytes.data(), image.bytes.size()));
    if (whole) {
        file->close();
        image.size = image.bytes.size();
    } else {
        image.file = std::move(file);
    }
    image.present = true;
}

}  // namespace

DatabaseImage readDatabaseImage(FileSystem& fs, const std::string& dataDirectory) {
    DatabaseImage image;
    readImage(fs, dataDirectory, image.names, true);
    readImage(fs, dataDirectory, image.individuals, false);
    readImage(fs, dataDirectory, image.marriages, false);
    return image;
}

std::string nameTextOf(const std::vector<std::uint8_t>& nameRecord) { return nameTextOf(nameRecord.data()); }

std::string nameTextOf(const std::uint8_t* nameRecord) {
    std::string text = decodeNameText(nameRecord + kNameTextOffset);
    // Cut before trimming, since the cut can leave a blank at the end: with a blank as character
    // 16 and a letter as 17, 15 characters remain.
    if (text.size() > 16) text.resize(16);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Record 0 is the header, hence n + 1 records; a negative nameCount reads the header alone.
std::vector<std::uint8_t> readStoredNameRecords(FileSystem& fs, const std::string& dataDirectory,
                                                std::int32_t nameCount) {
    const std::size_t n = static_cast<std::size_t>(std::max(nameCount, 0));
    std::vector<std::uint8_t> bytes((n + 1) * kNameRecordLength, 0);
    auto file = fs.open(dataDirectory + kNameFileName, OpenMode::ReadOnly);
    file->readAt(0, bytes.data(), bytes.size());
    file->close();
    return bytes;
}

// The view points into records, so it holds only while that vector lives unchanged; the caller
// keeps k within the records.
std::string_view storedNameText(const std::vector<std::uint8_t>& records, std::size_t k) {
    const char* field = reinterpret_cast<const char*>(records.data() + k * kNameRecordLength + kNameTextOffset);
    std::size_t length = 0;
    while (length < 16 && field[length] != 0) ++length;
    while (length > 0 && field[length - 1] == ' ') --length;
    return {field, length};
}

std::vector<std::string> readStoredNames(FileSystem& fs, const std::string& dataDirectory, std::int32_t nameCount) {
    const std::vector<std::uint8_t> records = readStoredNameRecords(fs, dataDirectory, nameCount);
    std::vector<std::string> texts(records.size() / kNameRecordLength);
    for (std::size_t k = 1; k < texts.size(); ++k) texts[k] = std::string(storedNameText(records, k));
    return texts;
}

}  // namespace vc
