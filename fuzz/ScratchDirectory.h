// The data directory of the fuzz runs: one per process, on /dev/shm when it is there (else the
// system's temporary directory), emptied before every run and removed at the end.
#pragma once

#include <filesystem>
#include <string>

#include "fuzz/DatabaseFiles.h"

namespace vc::fuzz {

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory with a trailing "/", as the command line gives a data directory.
    std::string dataDirectory() const { return path_.string() + "/"; }

    // Removes every entry, then writes each present file under its name.
    void reset(const DatabaseFiles& files);

private:
    std::filesystem::path path_;
};

}  // namespace vc::fuzz
