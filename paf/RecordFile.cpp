// Fixed-record file access by record number, with a read-ahead window and a buffer of
// pending writes that are contiguous with each other.
#include "paf/RecordFile.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace vc {

namespace {
constexpr std::size_t kWindowBytes = 1024 * 1024;
constexpr std::uint64_t kWritebackBytes = 1024 * 1024;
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
        // Bytes past the end of the file read as zeros: what the read did not fill is zeroed.
        readBuffer_.resize(std::max(kWindowBytes, length));
        const std::size_t got = file_->readAt(offset, readBuffer_.data(), readBuffer_.size());
        std::fill(readBuffer_.begin() + static_cast<std::ptrdiff_t>(got), readBuffer_.end(), std::uint8_t{0});
        readStart_ = offset;
    }
    std::memcpy(out, readBuffer_.data() + (offset - readStart_), length);
}

void RecordFile::write(std::int32_t record, const std::uint8_t* data) {
    readBuffer_.clear();
    std::uint64_t offset = static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(recordLength_);
    if (!writeBuffer_.empty() && offset != writeStart_ + writeBuffer_.size()) flush();
    if (writeBuffer_.empty()) {
        writeStart_ = offset;
        writeBuffer_.reserve(kWindowBytes + static_cast<std::size_t>(recordLength_));
    }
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
    // The buffer is emptied whether the write succeeds or not, and keeps its capacity for
    // the next window, so that a pass does not grow it afresh 300 times.
    struct Emptied {
        std::vector<std::uint8_t>& buffer;
        ~Emptied() { buffer.clear(); }
    } emptied{writeBuffer_};
    file_->writeAt(writeStart_, writeBuffer_.data(), writeBuffer_.size());
    // Every megabyte written, the disk is asked to start on it, so that the sync at the end
    // of a pass over 18 MB does not have all of it still to write.
    const std::uint64_t end = writeStart_ + writeBuffer_.size();
    if (unhintedEnd_ == unhintedStart_) unhintedStart_ = writeStart_;
    unhintedStart_ = std::min(unhintedStart_, writeStart_);
    unhintedEnd_ = std::max(unhintedEnd_, end);
    if (unhintedEnd_ - unhintedStart_ >= kWritebackBytes) {
        file_->startWriteback(unhintedStart_, unhintedEnd_ - unhintedStart_);
        unhintedStart_ = unhintedEnd_ = 0;
    }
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
