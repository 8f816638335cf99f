// The log the preloaded terminal-log library writes: the program's writes to the terminal and
// its reads of keys, in order, read back into records.
#pragma once

#include <string>
#include <vector>

namespace vc::test {

struct TerminalLogRecord {
    enum class Kind { Write, Read } kind;
    std::string bytes;
};

// The records of the log at path; empty when there is none yet.
std::vector<TerminalLogRecord> readTerminalLog(const std::string& path);

// The write calls between the reads that returned keyBytes (the first such key from record
// `from` on; curses reads a sequence a byte at a time) and the next read; empty when the key
// is not in the log.
std::vector<std::string> writesAfterKey(const std::vector<TerminalLogRecord>& log, const std::string& keyBytes,
                                        std::size_t from = 0);

}  // namespace vc::test
