// ZORBIK.DCT, the letter cases the user chose by hand in earlier runs, in the data directory:
// replayed onto the name table after alphabetising, and extended by a change of letter case.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "store/NameTable.h"

namespace vc {

class CaseDictionary {
public:
    // directory ends in the host's separator.
    CaseDictionary(FileSystem& fs, std::string directory) : fs_(fs), directory_(std::move(directory)) {}

    // Each line's name given the line's letter case, where the table's name search finds it.
    void replay(NameTable& names) const;
    // A line for name added, the file created when it is missing; synced before it is let go.
    void append(std::string_view name) const;

private:
    FileSystem& fs_;
    std::string directory_;
};

}  // namespace vc
