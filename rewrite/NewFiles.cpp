// The .NEW files waiting for their sync.
#include "rewrite/NewFiles.h"

namespace vc {

void NewFiles::hold(std::unique_ptr<File> file) { files_.push_back(std::move(file)); }

void NewFiles::syncAll() {
    std::vector<std::unique_ptr<File>> files = std::move(files_);
    files_.clear();
    for (std::unique_ptr<File>& file : files) {
        file->sync();
        file->close();
    }
}

}  // namespace vc
