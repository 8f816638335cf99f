// A file of fixed-length records addressed by record number (1 = the header), read and
// written through windows of whole records, so that a pass in ascending order costs few
// system calls and may work on the records where they lie in the window.
// Records beyond the end read as zero bytes; a cut-short last record is completed with zeros.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "paf/WindowBuffer.h"
#include "platform/FileSystem.h"

namespace vc {

class RecordFile {
public:
    // ReadWrite creates a missing file and keeps existing contents.
    RecordFile(FileSystem& fs, const std::string& path, int recordLength, OpenMode mode = OpenMode::ReadWrite);
    // Writes what is pending when still open and no exception is on its way; a failure
    // there cannot be reported, so the program always calls close() instead.
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    int recordLength() const { return recordLength_; }
    void read(std::int32_t record, std::uint8_t* out);
    void write(std::int32_t record, const std::uint8_t* data);

    // A pass over the records in place: records first, first + 1, ... as the read-ahead
    // window holds them, at least one and at most most (most >= 1), each recordLength()
    // bytes, as read() would give them. Valid until the next call on the file.
    std::span<const std::uint8_t> readRecords(std::int32_t first, std::int32_t most);
    // Records first to first + count - 1 read straight into out (count * recordLength()
    // bytes), not through the window; as read() gives them.
    void readInto(std::int32_t first, std::int32_t count, std::uint8_t* out);
    // Room for count records from record first on among the pending writes, for the caller
    // to fill before the next call on the file; count is 1 to recordsPerWindow().
    std::span<std::uint8_t> writeRecords(std::int32_t first, std::int32_t count);
    std::int32_t recordsPerWindow() const;

    void truncate();  // empties the file
    void flush();     // pending writes to the file
    void sync();      // flush, then to stable storage
    void close();     // flush and a checked close; further use is an error
    // Flushes the pending writes, asks the disk to start on whatever it was not yet asked
    // to write back, and hands the open file over, to be synced and closed by its new
    // owner. Further use is an error.
    std::unique_ptr<File> handOver();

private:
    void fillWindow(std::uint64_t offset);

    std::unique_ptr<File> file_;
    int recordLength_;
    // Read-ahead window: readFilled_ bytes from file offset readStart_ on, whole records.
    WindowBuffer readBuffer_;
    std::size_t readFilled_ = 0;
    std::uint64_t readStart_ = 0;
    // Pending contiguous writes: writeFilled_ bytes for file offset writeStart_ on.
    WindowBuffer writeBuffer_;
    std::size_t writeFilled_ = 0;
    std::uint64_t writeStart_ = 0;
    // The span written since the disk was last asked to start writing back.
    std::uint64_t unhintedStart_ = 0, unhintedEnd_ = 0;
};

}  // namespace vc
