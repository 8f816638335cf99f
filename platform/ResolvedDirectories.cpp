// The check of a remembered directory: the host spelling still names an entry, and each
// component found in another letter case is still absent as written.
#include "platform/ResolvedDirectories.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace vc {

namespace {

bool present(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Absent for certain: any other failure to look is left to a walk, which reports it.
bool absent(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace

const std::string* ResolvedDirectories::find(const std::string& dosDirectory) const {
    for (const Entry& entry : entries_) {
        if (entry.dosDirectory != dosDirectory) continue;
        if (!present(entry.host)) return nullptr;
        if (!std::all_of(entry.mustBeAbsent.begin(), entry.mustBeAbsent.end(), absent)) return nullptr;
        return &entry.host;
    }
    return nullptr;
}

void ResolvedDirectories::remember(const std::string& dosDirectory, const std::string& host,
                                   std::vector<std::string> mustBeAbsent) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.dosDirectory == dosDirectory; });
    if (entries_.size() >= kMostEntries) entries_.erase(entries_.begin());
    entries_.push_back({dosDirectory, host, std::move(mustBeAbsent)});
}

}  // namespace vc
