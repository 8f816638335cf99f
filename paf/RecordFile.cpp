// Fixed-record file access by record number, with a read-ahead window and a buffer of
// pending writes that are contiguous with each other, each of whole records. Neither window
// is cleared before use: only bytes read from the file, or zeros for the records beyond its
// end, are ever handed out.
#include "paf/RecordFile.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace vc {

namespace {
// A window small enough to stay in the processor's cache while a pass works on it.
constexpr std::size_t kWindowBytes = 256 * 1024;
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

// The fewest whole records that fill a window.
std::int32_t RecordFile::recordsPerWindow() const {
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    return static_cast<std::int32_t>((kWindowBytes + length - 1) / length);
}

// The window from offset (a record's start) on. Bytes past the end of the file read as zeros:
// the records the read did not fill wholly are completed with zeros, at least the first.
void RecordFile::fillWindow(std::uint64_t offset) {
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    const std::size_t capacity = static_cast<std::size_t>(recordsPerWindow()) * length;
    if (!readBuffer_) readBuffer_ = WindowBuffer(capacity);
    readFilled_ = 0;
    readStart_ = offset;
    const std::size_t got = file_->readAt(offset, readBuffer_.get(), capacity);
    const std::size_t whole = std::max(length, (got + length - 1) / length * length);
    std::memset(readBuffer_.get() + got, 0, whole - got);
    readFilled_ = whole;
}

std::span<const std::uint8_t> RecordFile::readRecords(std::int32_t first, std::int32_t most) {
    flush();
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * length;
    if (offset < readStart_ || offset + length > readStart_ + readFilled_) fillWindow(offset);
    const std::size_t at = static_cast<std::size_t>(offset - readStart_);
    const std::size_t held = (readFilled_ - at) / length;
    const std::size_t count = std::min(held, static_cast<std::size_t>(std::max(most, 1)));
    return {readBuffer_.get() + at, count * length};
}

void RecordFile::readInto(std::int32_t first, std::int32_t count, std::uint8_t* out) {
    flush();
    const std::size_t bytes = static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(recordLength_);
    const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * static_cast<std::uint64_t>(recordLength_);
    const std::size_t got = file_->readAt(offset, out, bytes);
    std::memset(out + got, 0, bytes - got);
}

void RecordFile::read(std::int32_t record, std::uint8_t* out) {
    std::memcpy(out, readRecords(record, 1).data(), static_cast<std::size_t>(recordLength_));
}

std::span<std::uint8_t> RecordFile::writeRecords(std::int32_t first, std::int32_t count) {
    readFilled_ = 0;
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    const std::size_t capacity = static_cast<std::size_t>(recordsPerWindow()) * length;
    const std::size_t bytes = static_cast<std::size_t>(std::clamp(count, 1, recordsPerWindow())) * length;
    const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * length;
    if (writeFilled_ > 0 && (offset != writeStart_ + writeFilled_ || writeFilled_ + bytes > capacity)) flush();
    if (!writeBuffer_) writeBuffer_ = WindowBuffer(capacity);
    if (writeFilled_ == 0) writeStart_ = offset;
    std::uint8_t* room = writeBuffer_.get() + writeFilled_;
    writeFilled_ += bytes;
    return {room, bytes};
}

void RecordFile::write(std::int32_t record, const std::uint8_t* data) {
    std::memcpy(writeRecords(record, 1).data(), data, static_cast<std::size_t>(recordLength_));
}

void RecordFile::truncate() {
    writeFilled_ = 0;
    readFilled_ = 0;
    file_->truncate(0);
}

void RecordFile::flush() {
    if (writeFilled_ == 0) return;
    // The buffer is emptied whether the write succeeds or not.
    const std::size_t bytes = writeFilled_;
    writeFilled_ = 0;
    file_->writeAt(writeStart_, writeBuffer_.get(), bytes);
    // Every megabyte written, the disk is asked to start on it, so that the sync at the end
    // of a pass over 18 MB does not have all of it still to write.
    const std::uint64_t end = writeStart_ + bytes;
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

std::unique_ptr<File> RecordFile::handOver() {
    flush();
    if (unhintedEnd_ > unhintedStart_) file_->startWriteback(unhintedStart_, unhintedEnd_ - unhintedStart_);
    unhintedStart_ = unhintedEnd_ = 0;
    return std::move(file_);
}

void RecordFile::close() {
    flush();
    std::unique_ptr<File> file = std::move(file_);
    file->close();
}

}  // namespace vc
