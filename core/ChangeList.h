// The change set of a run, kept in CHANGES.LST (or in memory, for a check that writes nothing):
// 4-byte records of two 16-bit numbers, low byte first, and their count. While the user edits,
// a record holds two table positions; the closing pass turns them into old name numbers for
// the rewrite. With the standing-change rule.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "store/NameTable.h"

namespace vc {

// A record as the file holds it.
struct ChangeRecord {
    std::int16_t oldName = 0;  // 0: the change has been withdrawn
    std::int16_t newName = 0;  // 0: a deletion
};

// Its meaning while the user edits: positions in the alphabetised table.
struct TableChange {
    std::int32_t oldIndex = 0;  // 0: withdrawn
    std::int32_t newIndex = 0;  // 0: a deletion
};

// Its meaning after the closing pass: old name numbers (NAME2.DAT records).
struct NumberChange {
    std::int32_t oldNumber = 0;  // 0: withdrawn
    std::int32_t newNumber = 0;  // 0: a deletion
};

class ChangeList {
public:
    // Opens CHANGES.LST of the data directory (creating it when missing, never clearing it)
    // with the count 0: records an earlier run left beyond it are not this run's.
    void open(FileSystem& fs, const std::string& dataDirectory);
    // Opens an empty change set that lives in memory only: the same records and rules, and
    // nothing is ever written to a disk.
    void openInMemory();
    bool isOpen() const { return file_ != nullptr || inMemory_; }
    std::int32_t count() const { return count_; }

    // Adds 1 to the count and writes the record there.
    void append(std::int32_t oldIndex, std::int32_t newIndex);
    void withdraw(std::int32_t k) { write(k, 0, 0); }
    TableChange tableChange(std::int32_t k);
    // The closing pass: table positions become the oldNumber of the entries they name.
    void convertToOldNumbers(NameTable& table);
    NumberChange numberChange(std::int32_t k);

    // The standing change of each name 1 to nameCount, in whatever the records hold (table
    // positions or old numbers): the last record of a name wins, a withdrawn record names
    // nothing, a new name outside 1 to nameCount is a deletion. kNoChange where none stands.
    static constexpr std::int32_t kNoChange = -1;
    std::vector<std::int32_t> standingChanges(std::int32_t nameCount);
    // The same rule, with the record that holds each standing change (0 where none stands).
    struct Standing {
        std::int32_t record = 0;
        std::int32_t newName = kNoChange;
    };
    std::vector<Standing> standingRecords(std::int32_t nameCount);
    // True when a change of name k stands.
    bool hasStandingChange(std::int32_t k);

    // Record k as stored, and a record written as it is.
    ChangeRecord record(std::int32_t k);
    void write(std::int32_t k, std::int32_t oldName, std::int32_t newName);

    // Syncs and closes when open on disk; a failing close is a FileError.
    void close();
    // Closes when open, then deletes CHANGES.LST of the data directory when it exists; the
    // in-memory form is only closed.
    void remove(FileSystem& fs, const std::string& dataDirectory);

private:
    void readBytes(std::int32_t k, std::uint8_t* bytes);
    void writeBytes(std::int32_t k, const std::uint8_t* bytes);

    std::unique_ptr<File> file_;
    bool written_ = false;  // a byte has gone to the file since it was made new
    bool inMemory_ = false;
    std::vector<std::uint8_t> memory_;  // the in-memory form's records, as the file would hold them
    std::int32_t count_ = 0;
};

}  // namespace vc
