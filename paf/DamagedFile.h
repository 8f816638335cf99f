// A data file whose contents cannot be trusted: a header count that no file could hold, or a
// name file that ends before the names its header announces. A file failure of its own kind,
// reported as "NAME2.DAT is damaged: ..." rather than as a failed read.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace vc {

struct DamagedFile : FileError {
    // file: its path; problem: what is wrong with it.
    DamagedFile(const std::string& file, const std::string& problem)
        : FileError("read", file, problem), report(file + " is damaged: " + problem) {}
    const char* what() const noexcept override { return report.c_str(); }
    std::string report;
};

}  // namespace vc
