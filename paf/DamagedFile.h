// A data file whose contents cannot be trusted: a header count that no file could hold, or a
// name file that ends before the names its header announces. A file failure of its own kind,
// reported as "NAME2.DAT is damaged: ..." rather than as a failed read.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace vc {

struct DamagedFile : FileError {
    // path: the file; problem: what is wrong with it.
    DamagedFile(const std::string& path, const std::string& problem)
        : FileError("read", path, problem), report(path + " is damaged: " + problem) {}
    const char* what() const noexcept override { return report.c_str(); }
    std::string report;
};

}  // namespace vc
