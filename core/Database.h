// The database being worked on: its directory and the claim on it, the case rules, the
// record counts, the name table, the reference index, and the notes the run leaves for its
// closing report. Each phase takes it, const where it only reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReferenceIndex.h"
#include "paf/CaseRules.h"
#include "paf/RecordCounts.h"
#include "platform/FileSystem.h"
#include "store/NameTable.h"

namespace vc {

struct Database {
    explicit Database(FileSystem& f) : fs(f) {}

    FileSystem& fs;
    std::string directory;                 // always ends in the host's separator
    std::unique_ptr<DirectoryLock> claim;  // held while the run works on directory
    CaseRules caseRules;
    RecordCounts counts;
    NameTable names;            // with its shared element buffer and its search description
    ReferenceIndex references;  // the census: the uses of each name and the kinds of field they are in
    // NAME2.DAT's header and records as the load read them, record k at k times the record
    // length, kept until the rewrite has told the change log what it changes.
    std::vector<std::uint8_t> storedNameRecords;
    // Lines the closing report adds at its end (records left behind in a .OLD file).
    std::vector<std::string> closingNotes;

    // The path of a file of the directory.
    std::string path(std::string_view fileName) const { return directory + std::string(fileName); }
};

}  // namespace vc
