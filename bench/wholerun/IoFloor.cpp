// The floor in plain system calls: each file read whole, written whole, synced; then the
// directory synced. Nothing of the program's own code takes part.
#include "bench/wholerun/IoFloor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vc::bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its reason from errno, so it has to be called directly after the failed call, before
// another one can change errno.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

std::vector<char> readWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("open", path);
    struct stat info;
    if (::fstat(fd, &info) != 0) fail("stat", path);
    std::vector<char> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 bytes means the file ended before the size that fstat gave; that counts as a
        // failure, so a caller gets the whole file or an exception.
        if (got <= 0) fail("read", path);
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return bytes;
}

// Returns the descriptor still open and the bytes not yet synced. The caller owns it and must
// close it, after an fsync if the data has to be on disk.
int writeWhole(const std::string& path, const std::vector<char>& bytes) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create", path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) fail("write", path);
        done += static_cast<std::size_t>(put);
    }
    return fd;
}

// An fsync of a file covers its contents; the names created, renamed or removed in a directory
// need an fsync of the directory itself.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open", dir);
    if (::fsync(fd) != 0) fail("sync", dir);
    ::close(fd);
}

}  // namespace

FloorTimes timeIoFloor(const std::string& dir) {
    const char* const bases[] = {"NAME2", "INDIV2", "MARR2"};
    FloorTimes times;
    std::vector<std::vector<char>> contents;
    auto start = Clock::now();
    for (const char* base : bases) contents.push_back(readWhole(dir + "/" + base + ".DAT"));
    times.readMs = msSince(start);

    // The descriptors stay open past the write timing, so that the cost of forcing the bytes to
    // disk falls into syncMs and writeMs holds just the write calls.
    std::vector<int> fds;
    start = Clock::now();
    for (std::size_t i = 0; i < 3; ++i) fds.push_back(writeWhole(dir + "/" + bases[i] + ".FLR", contents[i]));
    times.writeMs = msSince(start);

    start = Clock::now();
    for (int fd : fds) {
        if (::fsync(fd) != 0) fail("sync", dir);
        ::close(fd);
    }
    syncDirectory(dir);
    times.syncMs = msSince(start);

    for (const char* base : bases) std::remove((dir + "/" + base + ".FLR").c_str());
    // The removals are synced after the clock has been read, so that a later timing in this
    // directory doesn't pay for them.
    syncDirectory(dir);
    return times;
}

double timeDirectorySync(const std::string& dir) {
    const std::string from = dir + "/SYNC.FLR", to = dir + "/SYNC2.FLR";
    ::close(writeWhole(from, {}));
    // The rename gives the directory a change to write out. It and the creation come before the
    // clock starts, so the result is the fsync with its open and close.
    if (::rename(from.c_str(), to.c_str()) != 0) fail("rename", from);
    auto start = Clock::now();
    syncDirectory(dir);
    double ms = msSince(start);
    std::remove(to.c_str());
    syncDirectory(dir);
    return ms;
}

}  // namespace vc::bench
