// A file of fixed-length records addressed by record number (1 = the header), read and
// written through a buffer so that a pass in ascending order costs few system calls.
// Records beyond the end read as zero bytes; a cut-short last record is completed with zeros.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    void truncate();  // empties the file
    void flush();     // pending writes to the file
    void sync();      // flush, then to stable storage
    void close();     // flush and a checked close; further use is an error

private:
    std::unique_ptr<File> file_;
    int recordLength_;
    // Read-ahead window.
    std::vector<std::uint8_t> readBuffer_;
    std::uint64_t readStart_ = 0;  // file offset of readBuffer_[0]
    // Pending contiguous writes.
    std::vector<std::uint8_t> writeBuffer_;
    std::uint64_t writeStart_ = 0;
    // The span written since the disk was last asked to start writing back.
    std::uint64_t unhintedStart_ = 0, unhintedEnd_ = 0;
};

}  // namespace vc
