// Fixed-record file access by record number, with a read-ahead window and a buffer of
// pending writes that are contiguous with each other.
#include "paf/RecordFile.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace vc {

namespace {
constexpr std::size_t kWindowBytes = 64 * 1024;
}

RecordFile::RecordFile(FileSystem& fs, const std::string& path, int recordLength, OpenMode mode)
    : file_(fs.open(path, mode)), recordLength_(recordLength) {}

RecordFile::~RecordFile() {
    if (!file_ || std::uncaught_exceptions() != 0) return;
    try {
        flush();
    } catch (const FileError&) {
    }
}

void RecordFile::read(std::int32_t record, std::uint8_t* out) {
    flush();
    std::uint64_t offset = static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(recordLength_);
    std::size_t length = static_cast<std::size_t>(recordLength_);
    if (offset < readStart_ || offset + length > readStart_ + readBuffer_.size()) {
        // Bytes past the end of the file read as zeros, so the window is zero-filled.
        readBuffer_.assign(std::max(kWindowBytes, length), 0);
        file_->readAt(offset, readBuffer_.data(), readBuffer_.size());
        readStart_ = offset;
    }
    std::memcpy(out, readBuffer_.data() + (offset - readStart_), length);
}

void RecordFile::write(std::int32_t record, const std::uint8_t* data) {
    readBuffer_.clear();
    std::uint64_t offset = static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(recordLength_);
    if (!writeBuffer_.empty() && offset != writeStart_ + writeBuffer_.size()) flush();
    if (writeBuffer_.empty()) writeStart_ = offset;
    writeBuffer_.insert(writeBuffer_.end(), data, data + recordLength_);
    if (writeBuffer_.size() >= kWindowBytes) flush();
}

void RecordFile::truncate() {
    writeBuffer_.clear();
    readBuffer_.clear();
    file_->truncate(0);
}

void RecordFile::flush() {
    if (writeBuffer_.empty()) return;
    std::vector<std::uint8_t> pending;
    pending.swap(writeBuffer_);
    file_->writeAt(writeStart_, pending.data(), pending.size());
}

void RecordFile::sync() {
    flush();
    file_->sync();
}

void RecordFile::close() {
    flush();
    std::unique_ptr<File> file = std::move(file_);
    file->close();
}

}  // namespace vc
