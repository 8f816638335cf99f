// The crash model of CrashFileSystem: inodes with their last synced contents, the live and
// the durable entries of the directory, and the power cut.
#include "tests/support/CrashFileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/PosixFileSystem.h"

namespace vc::test {

namespace {

// Cutting the buffer to the count readAt() returns keeps a short read from leaving zero bytes at
// the end.
std::string readWhole(File& file) {
    std::string contents(static_cast<std::size_t>(file.size()), '\0');
    contents.resize(file.readAt(0, contents.data(), contents.size()));
    return contents;
}

// The overrides call step() first, so an operation hit by the power cut does not reach the target.
class CrashFile : public ForwardingFile {
public:
    CrashFile(CrashFileSystem& owner, std::unique_ptr<File> target, int inode)
        : ForwardingFile(std::move(target)), owner_(owner), inode_(inode) {}

    std::size_t readAt(std::uint64_t offset, void* data, std::size_t length) override {
        owner_.step();
        return ForwardingFile::readAt(offset, data, length);
    }
    void writeAt(std::uint64_t offset, const void* data, std::size_t length) override {
        owner_.step();
        ForwardingFile::writeAt(offset, data, length);
    }
    void truncate(std::uint64_t length) override {
        owner_.step();
        ForwardingFile::truncate(length);
    }
    void sync() override {
        owner_.step();
        ForwardingFile::sync();
        // Recorded after the real sync, so a cut or a failed sync leaves the previous durable
        // contents standing. Reading through target() rather than this object's own readAt() keeps
        // the read-back out of the operation count.
        if (inode_ >= 0) owner_.recordSync(inode_, readWhole(target()));
    }
    void close() override {
        owner_.step();
        ForwardingFile::close();
    }
private:
    CrashFileSystem& owner_;
    int inode_;  // -1 for a file outside the modelled directory
};

}  // namespace

CrashFileSystem::CrashFileSystem(FileSystem& target, std::string directory)
    : ForwardingFileSystem(target), directory_(std::move(directory)) {
    while (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        live_[entry.path().filename().string()] = newInode(std::move(contents));
    }
    durable_ = live_;
}

// Inode numbers are indices into durableData_ and are not reused, so durable_ can go on naming an
// inode that live_ has already dropped or replaced.
int CrashFileSystem::newInode(std::string durableContents) {
    durableData_.push_back(std::move(durableContents));
    return static_cast<int>(durableData_.size()) - 1;
}

// total_ includes the operation that is cut and then stands still: with cutAt_ at 3, operations 1
// and 2 run, the third throws with total_ at 3, and later ones throw at the first test. A cutAt_
// of 0 matches nothing, because total_ is at least 1 when compared.
void CrashFileSystem::step() {
    if (cut_) throw PowerCut{};
    ++total_;
    if (total_ == cutAt_) {
        cut_ = true;
        throw PowerCut{};
    }
}

std::string CrashFileSystem::nameOf(const std::string& path) const {
    std::string host = PosixFileSystem::resolve(path);
    std::size_t cut = host.find_last_of('/');
    if (cut == std::string::npos || host.substr(0, cut) != directory_) return {};
    return host.substr(cut + 1);
}

// Works on the host directory directly, without step(), so it can run after the cut. It does not
// reset cut_, so this object goes on throwing afterwards.
void CrashFileSystem::restoreDurable() {
    for (const auto& entry : std::filesystem::directory_iterator(directory_))
        if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    for (const auto& [name, inode] : durable_) {
        std::ofstream out(std::filesystem::path(directory_) / name, std::ios::binary);
        out << durableData_[static_cast<std::size_t>(inode)];
    }
    live_ = durable_;
}

// When FreshFile replaces a name, durable_ keeps pointing at the earlier inode. If that one held
// synced "old", a cut before the next directory sync brings "old" back, even when the new file's
// own contents were synced.
std::unique_ptr<File> CrashFileSystem::open(const std::string& path, OpenMode mode) {
    step();
    const std::string name = nameOf(path);
    auto file = target().open(path, mode);
    int inode = -1;
    if (!name.empty()) {
        auto it = live_.find(name);
        // A file created now has no durable contents until it is synced.
        // A fresh file is a new one even where an earlier one stood.
        inode = it != live_.end() && mode != OpenMode::FreshFile ? it->second : (live_[name] = newInode({}));
    }
    return std::make_unique<CrashFile>(*this, std::move(file), inode);
}

EntryKind CrashFileSystem::kind(const std::string& path) {
    step();
    return target().kind(path);
}

bool CrashFileSystem::isSymbolicLink(const std::string& path) {
    step();
    return target().isSymbolicLink(path);
}

std::uint64_t CrashFileSystem::linkCount(const std::string& path) {
    step();
    return target().linkCount(path);
}

bool CrashFileSystem::isDirectory(const std::string& path) {
    step();
    return target().isDirectory(path);
}

bool CrashFileSystem::anyFileMatches(const std::string& pattern) {
    step();
    return target().anyFileMatches(pattern);
}

std::string CrashFileSystem::readText(const std::string& path) {
    step();
    return target().readText(path);
}

void CrashFileSystem::appendText(const std::string& path, std::string_view text) {
    step();
    const std::string name = nameOf(path);
    if (!name.empty() && !live_.count(name)) live_[name] = newInode({});
    target().appendText(path, text);
}

// Modelled as its steps: the open (a new inode when the name is free), the write, and when
// synced the sync that makes the whole file durable and, for a new file, the sync of its
// directory entry. Unsynced, what the file held durably stays all a power cut leaves.
void CrashFileSystem::appendOwnFile(const std::string& path, std::string_view text, OwnFileSync sync) {
    step();
    const std::string name = nameOf(path);
    // Must be asked before the append, which would create the file; going through target() leaves
    // it uncounted.
    const bool created = target().kind(path) == EntryKind::Missing;
    step();
    // The target does the whole append, with any sync, in one call; the steps after it stand for
    // the syncs. A cut at one of those throws before the model is updated, and restoreDurable()
    // writes what the model holds, not what the host has.
    target().appendOwnFile(path, text, sync);
    if (name.empty()) return;
    if (created || !live_.count(name)) live_[name] = newInode({});
    const int inode = live_[name];
    if (sync == OwnFileSync::Unsynced) return;
    step();
    durableData_[static_cast<std::size_t>(inode)] = target().readText(path);
    if (!created) return;
    step();
    // A directory sync covers all the entries, so earlier renames and removals still pending
    // become durable here as well.
    durable_ = live_;
}

void CrashFileSystem::remove(const std::string& path) {
    step();
    const std::string name = nameOf(path);
    target().remove(path);
    live_.erase(name);
}

// The inode moves with the name and carries its synced contents along, replacing what live_ had
// under the new name. durable_ still holds the old pairs, so a cut before the next directory sync
// undoes the rename.
void CrashFileSystem::rename(const std::string& from, const std::string& to) {
    step();
    const std::string fromName = nameOf(from);
    const std::string toName = nameOf(to);
    target().rename(from, to);
    auto it = live_.find(fromName);
    if (it == live_.end()) return;
    int inode = it->second;
    live_.erase(it);
    live_[toName] = inode;
}

void CrashFileSystem::syncDirectory(const std::string& path) {
    step();
    target().syncDirectory(path);
    // Entries become durable here, not contents: a new file that was not synced comes back empty.
    durable_ = live_;
}

std::unique_ptr<DirectoryLock> CrashFileSystem::lockDirectory(const std::string& path) {
    step();
    return target().lockDirectory(path);
}

}  // namespace vc::test
