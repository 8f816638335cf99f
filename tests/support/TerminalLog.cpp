// Reading the terminal log: a kind byte, a 4-byte length low byte first, the bytes.
#include "tests/support/TerminalLog.h"

#include <fstream>

namespace vc::test {

std::vector<TerminalLogRecord> readTerminalLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<TerminalLogRecord> records;
    unsigned char header[5];
    while (in.read(reinterpret_cast<char*>(header), sizeof header)) {
        const std::size_t length = header[1] | header[2] << 8 | header[3] << 16 | std::size_t{header[4]} << 24;
        std::string bytes(length, '\0');
        if (!in.read(bytes.data(), static_cast<std::streamsize>(length))) break;
        records.push_back({header[0] == 'R' ? TerminalLogRecord::Kind::Read : TerminalLogRecord::Kind::Write,
                           std::move(bytes)});
    }
    return records;
}

namespace {

bool isRead(const TerminalLogRecord& record) { return record.kind == TerminalLogRecord::Kind::Read; }

// The record just after the reads from `at` on that together return exactly keyBytes (curses
// reads a key's sequence a byte at a time), or 0 when they do not.
std::size_t afterKey(const std::vector<TerminalLogRecord>& log, std::size_t at, const std::string& keyBytes) {
    std::string read;
    for (std::size_t i = at; i < log.size() && isRead(log[i]) && read.size() < keyBytes.size(); ++i) {
        read += log[i].bytes;
        if (read == keyBytes) return i + 1;
    }
    return 0;
}

}  // namespace

std::vector<std::string> writesAfterKey(const std::vector<TerminalLogRecord>& log, const std::string& keyBytes,
                                        std::size_t from) {
    std::vector<std::string> writes;
    for (std::size_t i = from; i < log.size(); ++i) {
        const std::size_t next = isRead(log[i]) && (i == 0 || !isRead(log[i - 1])) ? afterKey(log, i, keyBytes) : 0;
        if (next == 0) continue;
        for (std::size_t k = next; k < log.size() && !isRead(log[k]); ++k) writes.push_back(log[k].bytes);
        break;
    }
    return writes;
}

}  // namespace vc::test
