// The real file system on POSIX, with DOS path rules: "\" and "/" both separate, and each
// component is looked up case-insensitively, an exact match first.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ResolvedDirectories.h"

namespace vc {

// What the last look-up of a path's walk saw of the entry it names: its own status (a link
// not followed), or that it is absent; nothing when the walk did not look at it itself.
struct EntryLook {
    enum State { NotLooked, Present, Absent } state = NotLooked;
    struct stat info {};
};

// The entries of the directory this file system holds the lock of, listed once and kept
// until the file system changes an entry or the lock is let go.
struct LockedListing {
    std::string directory;  // as the host spells it
    bool held = false;
    bool listed = false;
    std::vector<std::string> names;
};

class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    EntryKind kind(const std::string& path) override;
    bool isSymbolicLink(const std::string& path) override;
    std::uint64_t linkCount(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    bool anyFileMatches(const std::string& pattern) override;
    std::string readText(const std::string& path) override;
    void appendText(const std::string& path, std::string_view text) override;
    void appendOwnFile(const std::string& path, std::string_view text, OwnFileSync sync) override;
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void syncDirectory(const std::string& path) override;
    std::unique_ptr<DirectoryLock> lockDirectory(const std::string& path) override;
    char separator() const override { return '/'; }
    std::string hostPath(const std::string& path) override;

    // The host path for a DOS-style path: separators made "/", and every component that
    // exists in another letter case replaced by its spelling on disk. A component that is
    // not found is kept as written, so a new file gets exactly the name it was given.
    static std::string resolve(const std::string& path);

private:
    std::string resolveHere(const std::string& path, EntryLook* look = nullptr);
    std::string resolveDirectory(const std::string& path);
    // Forgets the listing of the locked directory: an entry may come or go.
    void entriesMayChange();
    void entriesChanged(const std::string& gone, const std::string& made);

    // The directory of the first name an operation on two names has resolved, used for the
    // second in the same directory.
    struct SameOperation {
        bool open = false;
        bool held = false;
        std::string directory;
        std::string host;
    };

    ResolvedDirectories directories_;
    SameOperation sameOperation_;
    std::shared_ptr<LockedListing> locked_ = std::make_shared<LockedListing>();
};

// Case-insensitive match of a name against a pattern with * and ? (letters A-Z folded only).
bool wildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace vc
