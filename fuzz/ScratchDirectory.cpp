// The per-process fuzz data directory: creation, emptying and writing the input files.
#include "fuzz/ScratchDirectory.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace vc::fuzz {

namespace {

// Gives each process a data directory of its own and fills it for one run at a time. The
// constructor creates the directory and stores its path, reset deletes what the previous run left
// there and writes the next input, and the destructor removes the whole tree.
std::filesystem::path scratchParent() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, error)) return shm;
    return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (scratchParent() / "vellumcraft-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real directory name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create the fuzz data directory " + pattern);
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The overload with an error_code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::reset(const DatabaseFiles& files) {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    for (std::size_t slot = 0; slot < files.files.size(); ++slot) {
        // An absent slot gets no file, whereas a present but empty one leaves a file of zero
        // bytes.
        if (!files.files[slot]) continue;
        const Bytes& bytes = *files.files[slot];
        std::ofstream out(path_ / kSlotFileNames[slot], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + kSlotFileNames[slot]);
    }
}

}  // namespace vc::fuzz
