// The .NEW files of a rewrite, each handed over open once it is written, and all made
// durable together before the rotation may put them in place. The disk writes one back
// while the next is being made, and the syncs after the first find little left to do.
#pragma once

#include <memory>
#include <vector>

#include "platform/FileSystem.h"

namespace vc {

class NewFiles {
public:
    // A file written whole, its writeback asked for; kept open until syncAll.
    void hold(std::unique_ptr<File> file);
    // Each file held synced, then closed, in the order they were handed over; the first
    // failure is a FileError, and the files not yet closed are then closed unreported.
    void syncAll();
    bool empty() const { return files_.empty(); }

private:
    std::vector<std::unique_ptr<File>> files_;
};

}  // namespace vc
