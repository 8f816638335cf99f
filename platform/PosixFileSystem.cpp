// POSIX backend of the file system: open/read/write with pread and pwrite, fsync, and the
// case-insensitive lookup of path components.
#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/AsciiLetters.h"

namespace vc {

namespace {

[[noreturn]] void fail(const std::string& operation, const std::string& path) {
    throw FileError(operation, path, std::strerror(errno));
}

std::string joinPath(const std::string& dir, const std::string& name) {
    std::string path = dir;
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

// "No such file" in all its forms: the entry, or a directory on the way to it, is not there,
// or the name is longer than any entry could be (a typing slip in the "Other" prompt).
bool isAbsence(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

// True when the entry exists; false only when it is absent. Any other failure to look is
// a FileError, never "absent". The entry's own status (a link not followed) is left in info.
bool exists(const std::string& path, struct stat& info) {
    if (::lstat(path.c_str(), &info) == 0) return true;
    if (isAbsence(errno)) return false;
    fail("look up", path);
}

// The entries of a directory, read to the end; a failure while listing is a FileError.
// A directory that is not there gives no entries.
std::vector<std::string> listDirectory(const std::string& dir) {
    std::vector<std::string> names;
    DIR* handle = ::opendir(dir.c_str());
    if (!handle) {
        if (isAbsence(errno)) return names;
        fail("list", dir);
    }
    for (;;) {
        errno = 0;
        dirent* entry = ::readdir(handle);
        if (!entry) break;
        names.emplace_back(entry->d_name);
    }
    int error = errno;
    ::closedir(handle);
    if (error != 0) {
        errno = error;
        fail("list", dir);
    }
    return names;
}

// The entries of the locked directory, listed at the first need.
const std::vector<std::string>& lockedEntries(LockedListing& locked) {
    if (!locked.listed) {
        locked.names = listDirectory(locked.directory);
        locked.listed = true;
    }
    return locked.names;
}

// Finds name in directory dir: the exact name first, else the first entry equal to it
// with letters folded. Empty when there is none. The listing of the locked directory is
// taken from locked while it holds. What the look-up of the exact name saw is left in look.
std::string findEntry(const std::string& dir, const std::string& name, LockedListing* locked, EntryLook& look) {
    std::string exact = dir.empty() ? name : joinPath(dir, name);
    if (exists(exact, look.info)) {
        look.state = EntryLook::Present;
        return name;
    }
    look.state = EntryLook::Absent;
    const std::string listed = dir.empty() ? "." : dir;
    const bool cached = locked && locked->held && listed == locked->directory;
    for (const std::string& entry : cached ? lockedEntries(*locked) : listDirectory(listed))
        if (equalLetters(entry, name)) {
            look.state = EntryLook::NotLooked;  // the entry found is not the one looked up
            return entry;
        }
    return {};
}

EntryKind kindOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return EntryKind::RegularFile;
    if (S_ISDIR(info.st_mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

const char* kindName(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return "a directory";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "a special file";
}

// The refusal of an entry that is there but no regular file.
[[noreturn]] void refuseNotRegular(const std::string& host, const struct stat& info) {
    throw FileError("open", host, std::string("it is ") + kindName(info) + ", not a regular file");
}

class PosixFile : public File {
public:
    PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixFile() override {
        if (fd_ >= 0) ::close(fd_);
    }

    std::size_t readAt(std::uint64_t offset, void* data, std::size_t length) override {
        std::size_t done = 0;
        auto* bytes = static_cast<char*>(data);
        while (done < length) {
            ssize_t got = ::pread(fd_, bytes + done, length - done, static_cast<off_t>(offset + done));
            if (got < 0) {
                if (errno == EINTR) continue;
                fail("read", path_);
            }
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    void writeAt(std::uint64_t offset, const void* data, std::size_t length) override {
        std::size_t done = 0;
        const auto* bytes = static_cast<const char*>(data);
        while (done < length) {
            ssize_t put = ::pwrite(fd_, bytes + done, length - done, static_cast<off_t>(offset + done));
            if (put < 0) {
                if (errno == EINTR) continue;
                fail("write", path_);
            }
            done += static_cast<std::size_t>(put);
        }
    }

    std::uint64_t size() override {
        struct stat info;
        if (::fstat(fd_, &info) != 0) fail("stat", path_);
        return static_cast<std::uint64_t>(info.st_size);
    }

    void truncate(std::uint64_t length) override {
        if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) fail("truncate", path_);
    }

    void sync() override {
        if (::fsync(fd_) != 0) fail("sync", path_);
    }

    // Linux starts the writeback without waiting for it; a failure here is left to the sync.
    void startWriteback(std::uint64_t offset, std::uint64_t length) override {
#ifdef __linux__
        (void)::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
        (void)offset;
        (void)length;
#endif
    }

    void close() override {
        int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) fail("close", path_);
    }

    const std::string& path() const override { return path_; }

    // The size its open found, for a caller that reads or appends at once.
    std::uint64_t sizeWhenOpened() const { return sizeWhenOpened_; }
    void setSizeWhenOpened(std::uint64_t size) { sizeWhenOpened_ = size; }

private:
    int fd_;
    std::string path_;
    std::uint64_t sizeWhenOpened_ = 0;
};

}  // namespace

namespace {

struct SplitPath {
    bool absolute = false;
    std::vector<std::string> parts;  // the components, empty ones left out
};

SplitPath splitPath(const std::string& path) {
    SplitPath split;
    split.absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) split.parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) split.parts.push_back(part);
    return split;
}

// Components begin to end of parts looked up one after the other from the host path result
// on, each appended as the disk spells it. Once one is missing (searching goes false) the rest
// cannot exist either and are kept as written. Each found in another letter case adds its
// path as written to absentExact, when given. look holds what was seen of the last one.
void walkComponents(std::string& result, bool& searching, const std::vector<std::string>& parts, std::size_t begin,
                    std::size_t end, std::vector<std::string>* absentExact, LockedListing* locked = nullptr,
                    EntryLook* look = nullptr) {
    EntryLook unused;
    for (std::size_t k = begin; k < end; ++k) {
        const std::string& name = parts[k];
        std::string onDisk = name;
        EntryLook& seen = look ? *look : unused;
        seen.state = EntryLook::NotLooked;
        if (searching && name != "." && name != "..") {
            std::string found = findEntry(result.empty() ? std::string() : result, name, locked, seen);
            if (found.empty())
                searching = false;
            else
                onDisk = found;
            if (absentExact && !found.empty() && found != name)
                absentExact->push_back(result.empty() ? name : joinPath(result, name));
        }
        if (!result.empty() && result != "/") result += "/";
        result += onDisk;
    }
}

std::string finished(const std::string& path, bool absolute, std::string result) {
    if (result.empty() && !path.empty()) return absolute ? std::string("/") : std::string(".");
    return result;
}

}  // namespace

std::string PosixFileSystem::resolve(const std::string& path) {
    const SplitPath split = splitPath(path);
    std::string result = split.absolute ? "/" : "";
    bool searching = true;
    walkComponents(result, searching, split.parts, 0, split.parts.size(), nullptr);
    return finished(path, split.absolute, std::move(result));
}

// As resolve, with the directory above the last component taken from the ones this file
// system has resolved before while it still holds, and remembered when it is walked.
// look is left with what the walk saw of the entry the host path names, when it looked.
std::string PosixFileSystem::resolveHere(const std::string& path, EntryLook* look) {
    if (look) look->state = EntryLook::NotLooked;
    // A path that ends in a separator names a directory: taken whole as one.
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return resolveDirectory(path);
    const SplitPath split = splitPath(path);
    if (split.parts.size() < 2) return resolve(path);
    const std::size_t last = split.parts.size() - 1;
    std::string directory = split.absolute ? "/" : "";
    for (std::size_t k = 0; k < last; ++k) directory += split.parts[k] + "/";
    std::string result;
    bool searching = true;
    if (sameOperation_.held && sameOperation_.directory == directory) {
        result = sameOperation_.host;
    } else if (const std::string* host = directories_.find(directory)) {
        result = *host;
    } else {
        result = split.absolute ? "/" : "";
        std::vector<std::string> absentExact;
        walkComponents(result, searching, split.parts, 0, last, &absentExact);
        if (searching) directories_.remember(directory, result, std::move(absentExact));
    }
    if (searching && sameOperation_.open && !sameOperation_.held) {
        sameOperation_.held = true;
        sameOperation_.directory = directory;
        sameOperation_.host = result;
    }
    walkComponents(result, searching, split.parts, last, split.parts.size(), nullptr, locked_.get(), look);
    return finished(path, split.absolute, std::move(result));
}

// A directory itself, taken whole from the ones resolved before while it still holds, and
// remembered when it is walked: a directory synced or locked again is not walked again.
std::string PosixFileSystem::resolveDirectory(const std::string& path) {
    const SplitPath split = splitPath(path);
    if (split.parts.empty()) return resolve(path);
    std::string directory = split.absolute ? "/" : "";
    for (const std::string& part : split.parts) directory += part + "/";
    if (const std::string* host = directories_.find(directory)) return *host;
    std::string result = split.absolute ? "/" : "";
    bool searching = true;
    std::vector<std::string> absentExact;
    walkComponents(result, searching, split.parts, 0, split.parts.size(), &absentExact);
    if (searching) directories_.remember(directory, result, std::move(absentExact));
    return finished(path, split.absolute, std::move(result));
}

void PosixFileSystem::entriesMayChange() {
    locked_->listed = false;
    locked_->names.clear();
}

// The listing kept in step with an entry this file system has just deleted (gone) or made
// (made), host paths, either empty; a change it cannot place in the listing forgets it.
void PosixFileSystem::entriesChanged(const std::string& gone, const std::string& made) {
    if (!locked_->listed) return;
    for (const std::string* host : {&gone, &made}) {
        if (host->empty()) continue;
        const std::size_t cut = host->find_last_of('/');
        const std::string directory = cut == std::string::npos ? "." : cut == 0 ? "/" : host->substr(0, cut);
        if (directory != locked_->directory) return entriesMayChange();
        const std::string name = cut == std::string::npos ? *host : host->substr(cut + 1);
        std::vector<std::string>& names = locked_->names;
        std::erase(names, name);
        if (host == &made) names.push_back(name);
    }
}

namespace {

// Non-blocking unless asked, so that a FIFO cannot hold the program in open().
int openHost(const std::string& host, int flags, bool blocking = false) {
    int fd;
    do {
        fd = ::open(host.c_str(), flags | O_CLOEXEC | (blocking ? 0 : O_NONBLOCK) | O_NOCTTY, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool isLink(const std::string& host) {
    struct stat info;
    return ::lstat(host.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

[[noreturn]] void refuseLink(const std::string& host) { throw FileError("open", host, kSymbolicLinkReason); }

// A new file in the name, never through a link: O_EXCL does not follow one, dangling or not.
// What it opens is the regular file it has just made, so it is opened blocking.
int createExclusively(const std::string& host) {
    int fd = openHost(host, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, true);
    if (fd < 0 && errno == EEXIST && isLink(host)) refuseLink(host);
    return fd;
}

// FreshFile: whatever regular file stands in the name goes first, so that the file written
// is one the program has just created, never a link or another name of an outside file.
// The walk's own look at the name, just made, stands for the look here when it has one.
int openFresh(const std::string& host, const EntryLook& look, bool& blocking) {
    struct stat info = look.info;
    const int seen = look.state == EntryLook::Present  ? 0
                     : look.state == EntryLook::Absent ? (errno = ENOENT, -1)
                                                       : ::lstat(host.c_str(), &info);
    if (seen == 0) {
        if (S_ISLNK(info.st_mode)) refuseLink(host);
        if (!S_ISREG(info.st_mode)) refuseNotRegular(host, info);
        if (::unlink(host.c_str()) != 0 && errno != ENOENT) fail("delete", host);
    } else if (!isAbsence(errno)) {
        fail("look up", host);
    }
    blocking = true;
    return createExclusively(host);
}

// blocking is set when the file comes back opened blocking.
int openInMode(const std::string& host, OpenMode mode, const EntryLook& look, bool& blocking) {
    blocking = false;
    switch (mode) {
        case OpenMode::ReadOnly:
            return openHost(host, O_RDONLY);
        case OpenMode::ReadWrite: {
            // An existing file may be a link (a .DAT file kept elsewhere); a missing one is
            // created here, never at the end of a dangling link.
            int fd = openHost(host, O_RDWR);
            if (fd >= 0 || errno != ENOENT) return fd;
            if (isLink(host)) refuseLink(host);
            fd = createExclusively(host);
            blocking = fd >= 0;
            if (fd < 0 && errno == EEXIST) fd = openHost(host, O_RDWR);  // created meanwhile
            return fd;
        }
        case OpenMode::FreshFile:
            return openFresh(host, look, blocking);
    }
    errno = EINVAL;
    return -1;
}

// The file open on fd, kept only when it is a regular file (of one link, where oneLink asks),
// and made blocking again for the reads and writes that follow unless opened so.
std::unique_ptr<PosixFile> regularFile(int fd, const std::string& host, bool oneLink, bool blocking) {
    auto file = std::make_unique<PosixFile>(fd, host);
    struct stat info;
    if (::fstat(fd, &info) != 0) fail("open", host);
    if (!S_ISREG(info.st_mode)) refuseNotRegular(host, info);
    if (oneLink && info.st_nlink > 1) throw FileError("open", host, kHardLinkReason);
    file->setSizeWhenOpened(static_cast<std::uint64_t>(info.st_size));
    if (blocking) return file;
    int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) fail("open", host);
    return file;
}

}  // namespace

std::unique_ptr<File> PosixFileSystem::open(const std::string& path, OpenMode mode) {
    EntryLook look;
    std::string host = resolveHere(path, &look);
    if (mode == OpenMode::ReadOnly) {
        // Non-blocking, so that a FIFO cannot hold the program in open(); it is refused below.
        bool blocking = false;
        int fd = openInMode(host, mode, look, blocking);
        if (fd < 0) fail("open", host);
        return regularFile(fd, host, false, blocking);
    }
    try {
        bool blocking = false;
        int fd = openInMode(host, mode, look, blocking);
        if (fd < 0) fail("open", host);
        auto file = regularFile(fd, host, false, blocking);
        entriesChanged({}, host);
        return file;
    } catch (...) {
        entriesMayChange();
        throw;
    }
}

namespace {

// The kind of what host names, a link followed; the walk's look at it, just made, answers
// for anything but a link.
EntryKind kindAt(const std::string& host, const EntryLook& look) {
    if (look.state == EntryLook::Absent) return EntryKind::Missing;
    if (look.state == EntryLook::Present && !S_ISLNK(look.info.st_mode)) return kindOf(look.info);
    struct stat info;
    if (::stat(host.c_str(), &info) == 0) return kindOf(info);
    if (isAbsence(errno)) return EntryKind::Missing;
    fail("look up", host);
}

}  // namespace

EntryKind PosixFileSystem::kind(const std::string& path) {
    if (path.empty()) return EntryKind::Missing;
    EntryLook look;
    const std::string host = resolveHere(path, &look);
    return kindAt(host, look);
}

std::string PosixFileSystem::hostPath(const std::string& path) {
    if (path.empty()) return path;
    EntryLook look;
    std::string host = resolveHere(path, &look);
    return kindAt(host, look) == EntryKind::Missing ? path : host;
}

bool PosixFileSystem::isSymbolicLink(const std::string& path) {
    if (path.empty()) return false;
    EntryLook look;
    std::string host = resolveHere(path, &look);
    if (look.state == EntryLook::Present) return S_ISLNK(look.info.st_mode);
    if (look.state == EntryLook::Absent) return false;
    struct stat info;
    if (::lstat(host.c_str(), &info) == 0) return S_ISLNK(info.st_mode);
    if (isAbsence(errno)) return false;
    fail("look up", host);
}

std::uint64_t PosixFileSystem::linkCount(const std::string& path) {
    if (path.empty()) return 0;
    std::string host = resolve(path);
    struct stat info;
    if (::lstat(host.c_str(), &info) == 0) return static_cast<std::uint64_t>(info.st_nlink);
    if (isAbsence(errno)) return 0;
    fail("look up", host);
}

bool PosixFileSystem::isDirectory(const std::string& path) { return kind(path) == EntryKind::Directory; }

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || upperLetter(pattern[p]) == upperLetter(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool PosixFileSystem::anyFileMatches(const std::string& pattern) {
    std::size_t cut = pattern.find_last_of("/\\");
    std::string dirPart = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    std::string namePart = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    if (namePart.empty()) return false;
    std::string dir = dirPart.empty() ? std::string(".") : resolveHere(dirPart);
    // The locked directory's own listing answers for it, as it does for the look-ups.
    const bool cached = locked_->held && dir == locked_->directory;
    std::vector<std::string> listed;
    if (!cached) listed = listDirectory(dir);
    for (const std::string& name : cached ? lockedEntries(*locked_) : listed) {
        if (!wildcardMatch(namePart, name)) continue;
        struct stat info;
        std::string full = joinPath(dir, name);
        if (::stat(full.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return true;
        } else if (!isAbsence(errno)) {
            fail("look up", full);
        }
    }
    return false;
}

std::string PosixFileSystem::readText(const std::string& path) {
    auto file = open(path, OpenMode::ReadOnly);
    // Every file this file system opens is one of its own, its size read as it opened.
    const std::uint64_t size = static_cast<PosixFile&>(*file).sizeWhenOpened();
    std::string text(static_cast<std::size_t>(size), '\0');
    text.resize(file->readAt(0, text.data(), text.size()));
    file->close();
    return text;
}

void PosixFileSystem::appendText(const std::string& path, std::string_view text) {
    auto file = open(path, OpenMode::ReadWrite);
    file->writeAt(file->size(), text.data(), text.size());
    file->close();
}

namespace {

// The directory that holds a host path: "." for a bare name.
std::string parentOf(const std::string& host) {
    std::size_t cut = host.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? std::string("/") : host.substr(0, cut);
}

// A file of the program's own, opened to be appended to: made new when the name is free;
// otherwise only a plain file of one link, never anything a link leads to.
std::unique_ptr<PosixFile> openOwnForAppend(const std::string& host, bool& created) {
    int fd = createExclusively(host);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = openHost(host, O_RDWR | O_NOFOLLOW);
        if (fd < 0 && errno == ELOOP && isLink(host)) refuseLink(host);
        if (fd < 0 && errno == EISDIR) throw FileError("open", host, "it is a directory, not a regular file");
    }
    if (fd < 0) fail("open", host);
    return regularFile(fd, host, true, created);
}

}  // namespace

void PosixFileSystem::appendOwnFile(const std::string& path, std::string_view text, OwnFileSync sync) {
    const std::string host = resolveHere(path);
    bool created = false;
    std::unique_ptr<PosixFile> file;
    try {
        file = openOwnForAppend(host, created);
    } catch (...) {
        entriesMayChange();
        throw;
    }
    entriesChanged({}, host);
    file->writeAt(file->sizeWhenOpened(), text.data(), text.size());
    if (sync == OwnFileSync::Synced) file->sync();
    file->close();
    if (created && sync == OwnFileSync::Synced) syncDirectory(parentOf(host));
}

void PosixFileSystem::remove(const std::string& path) {
    std::string host = resolveHere(path);
    if (::unlink(host.c_str()) != 0) {
        entriesMayChange();
        fail("delete", host);
    }
    entriesChanged(host, {});
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
    // Both names in one directory: it is checked once for the two.
    sameOperation_ = SameOperation{};
    sameOperation_.open = true;
    std::string hostFrom;
    std::string hostTo;
    try {
        hostFrom = resolveHere(from);
        hostTo = resolveHere(to);
    } catch (...) {
        sameOperation_ = SameOperation{};
        throw;
    }
    sameOperation_ = SameOperation{};
    if (::rename(hostFrom.c_str(), hostTo.c_str()) != 0) {
        const int error = errno;
        entriesMayChange();
        throw FileError("rename", hostFrom, std::strerror(error), hostTo);
    }
    entriesChanged(hostFrom, hostTo);
}

void PosixFileSystem::syncDirectory(const std::string& path) {
    std::string host = resolveDirectory(path);
    int fd = ::open(host.empty() ? "." : host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open directory", host);
    int rc = ::fsync(fd);
    int saved = errno;
    // A failed close is a failure like any other, even after a sync that succeeded.
    const int closed = ::close(fd);
    if (rc != 0) {
        errno = saved;
        fail("sync directory", host);
    }
    if (closed != 0 && errno != EINTR) fail("close directory", host);
}

namespace {

// flock on the directory itself: no lock file to leave behind, and the lock goes with the
// process, so a killed program never keeps the next one out.
// While it is held, the file system's one listing of the directory answers its look-ups
// of names in other letter cases: another program that keeps to the lock changes nothing
// there, and this one forgets the listing at each change it makes itself.
class PosixDirectoryLock : public DirectoryLock {
public:
    PosixDirectoryLock(int fd, std::shared_ptr<LockedListing> listing, const std::string& host)
        : fd_(fd), listing_(std::move(listing)) {
        if (listing_->held) return;  // the first lock still held keeps its listing
        *listing_ = LockedListing{};
        listing_->directory = host.empty() ? "." : host;
        listing_->held = true;
        owner_ = true;
    }
    ~PosixDirectoryLock() override {
        if (owner_) *listing_ = LockedListing{};
        ::close(fd_);
    }

private:
    int fd_;
    std::shared_ptr<LockedListing> listing_;
    bool owner_ = false;
};

}  // namespace

std::unique_ptr<DirectoryLock> PosixFileSystem::lockDirectory(const std::string& path) {
    std::string host = resolveDirectory(path);
    int fd = ::open(host.empty() ? "." : host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open directory", host);
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) return nullptr;
        errno = saved;
        fail("lock", host);
    }
    return std::make_unique<PosixDirectoryLock>(fd, locked_, host);
}

}  // namespace vc
