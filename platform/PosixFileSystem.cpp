// POSIX backend of the file system: open/read/write with pread and pwrite, fsync, and the
// case-insensitive lookup of path components.
#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vc {

FileError::FileError(std::string op, std::string p, std::string why)
    : std::runtime_error(op + " " + p + ": " + why),
      operation(std::move(op)),
      path(std::move(p)),
      reason(std::move(why)) {}

namespace {

char foldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool equalFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

[[noreturn]] void fail(const std::string& operation, const std::string& path) {
    throw FileError(operation, path, std::strerror(errno));
}

std::string joinPath(const std::string& dir, const std::string& name) {
    std::string path = dir;
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Finds name in directory dir: the exact name first, else the first entry equal to it
// with letters folded. Empty when there is none.
std::string findEntry(const std::string& dir, const std::string& name) {
    std::string exact = dir.empty() ? name : joinPath(dir, name);
    if (exists(exact)) return name;
    DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!handle) return {};
    std::string found;
    while (dirent* entry = ::readdir(handle)) {
        if (equalFolded(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(handle);
    return found;
}

class PosixFile : public File {
public:
    PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixFile() override { ::close(fd_); }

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

    const std::string& path() const override { return path_; }

private:
    int fd_;
    std::string path_;
};

}  // namespace

std::string PosixFileSystem::resolve(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(part);

    std::string result = absolute ? "/" : "";
    bool searching = true;  // once a component is missing, the rest cannot exist either
    for (const std::string& name : parts) {
        std::string onDisk = name;
        if (searching && name != "." && name != "..") {
            std::string found = findEntry(result.empty() ? std::string() : result, name);
            if (found.empty())
                searching = false;
            else
                onDisk = found;
        }
        if (!result.empty() && result != "/") result += "/";
        result += onDisk;
    }
    if (result.empty() && !path.empty()) return absolute ? std::string("/") : std::string(".");
    return result;
}

std::unique_ptr<File> PosixFileSystem::open(const std::string& path, OpenMode mode) {
    std::string host = resolve(path);
    int flags = mode == OpenMode::ReadOnly ? O_RDONLY : (O_RDWR | O_CREAT);
    int fd;
    do {
        fd = ::open(host.c_str(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) fail("open", host);
    return std::make_unique<PosixFile>(fd, host);
}

bool PosixFileSystem::isDirectory(const std::string& path) {
    if (path.empty()) return false;
    struct stat info;
    return ::stat(resolve(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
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
    std::string dir = dirPart.empty() ? std::string(".") : resolve(dirPart);
    DIR* handle = ::opendir(dir.c_str());
    if (!handle) return false;
    bool found = false;
    while (!found) {
        dirent* entry = ::readdir(handle);
        if (!entry) break;
        if (!wildcardMatch(namePart, entry->d_name)) continue;
        struct stat info;
        std::string full = joinPath(dir, entry->d_name);
        if (::stat(full.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) found = true;
    }
    ::closedir(handle);
    return found;
}

std::string PosixFileSystem::readText(const std::string& path) {
    auto file = open(path, OpenMode::ReadOnly);
    std::string text(static_cast<std::size_t>(file->size()), '\0');
    text.resize(file->readAt(0, text.data(), text.size()));
    return text;
}

void PosixFileSystem::appendText(const std::string& path, std::string_view text) {
    auto file = open(path, OpenMode::ReadWrite);
    file->writeAt(file->size(), text.data(), text.size());
}

void PosixFileSystem::remove(const std::string& path) {
    std::string host = resolve(path);
    if (::unlink(host.c_str()) != 0) fail("delete", host);
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
    std::string hostFrom = resolve(from);
    std::string hostTo = resolve(to);
    if (::rename(hostFrom.c_str(), hostTo.c_str()) != 0) fail("rename " + hostFrom + " to", hostTo);
}

void PosixFileSystem::syncDirectory(const std::string& path) {
    std::string host = resolve(path);
    int fd = ::open(host.empty() ? "." : host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open directory", host);
    int rc = ::fsync(fd);
    int saved = errno;
    ::close(fd);
    errno = saved;
    if (rc != 0) fail("sync directory", host);
}

}  // namespace vc
