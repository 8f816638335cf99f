// The three files of a PAF database read whole into memory, without creating or changing
// anything, for the tools that look at a database: the listing and the check. With the
// readings of them those tools share: header counts, names and links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "platform/FileSystem.h"

namespace vc {

struct FileImage {
    std::string name;  // NAME2.DAT, INDIV2.DAT or MARR2.DAT
    int recordLength = 0;
    bool present = false;
    std::vector<std::uint8_t> bytes;

    // The header's count, its digits and the records the file holds (a cut-short last one
    // counts), as readRecordHeader gives them.
    RecordHeader header() const;
    // Record r (1 = the header), completed with zero bytes where the file ends.
    std::vector<std::uint8_t> record(std::int64_t r) const;
};

struct DatabaseImage {
    FileImage names{kNameFileName, kNameRecordLength, false, {}};
    FileImage individuals{kIndividualFileName, kIndividualRecordLength, false, {}};
    FileImage marriages{kMarriageFileName, kMarriageRecordLength, false, {}};
};

// Reads the three files of dataDirectory (ending in a separator). A missing file is not
// present; any other failure is a FileError.
DatabaseImage readDatabaseImage(FileSystem& fs, const std::string& dataDirectory);

// A name as the program reads it: at most 16 characters, without trailing blanks.
std::string nameTextOf(const std::vector<std::uint8_t>& nameRecord);

// The texts of names 1 to nameCount of dataDirectory's NAME2.DAT as nameTextOf reads them
// (index 0 empty): what --list writes, before any recasing. A record the file lacks reads as
// an empty name.
std::vector<std::string> readStoredNames(FileSystem& fs, const std::string& dataDirectory, std::int32_t nameCount);

}  // namespace vc
