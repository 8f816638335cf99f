// Fault injection for tests: counts every file operation by kind and fails the chosen ones
// with a FileError, as a full disk or a broken medium would.
#include "tests/support/FaultFileSystem.h"

namespace vc::test {

const char* fileOpName(FileOp op) {
    switch (op) {
        case FileOp::Open: return "open";
        case FileOp::Read: return "read";
        case FileOp::Write: return "write";
        case FileOp::Sync: return "sync";
        case FileOp::Rename: return "rename";
        case FileOp::Delete: return "delete";
        case FileOp::Look: return "look up";
        case FileOp::Close: return "close";
        case FileOp::Lock: return "lock";
    }
    return "operate on";
}

namespace {

// Reads, writes, truncates and syncs call step() before forwarding, so an injected failure leaves
// the target file untouched: a failed write writes nothing rather than a part.
class FaultFile : public ForwardingFile {
public:
    FaultFile(FaultFileSystem& owner, std::unique_ptr<File> target) : ForwardingFile(std::move(target)), owner_(owner) {}

    std::size_t readAt(std::uint64_t offset, void* data, std::size_t length) override {
        owner_.step(FileOp::Read, path());
        return ForwardingFile::readAt(offset, data, length);
    }
    void writeAt(std::uint64_t offset, const void* data, std::size_t length) override {
        owner_.step(FileOp::Write, path());
        ForwardingFile::writeAt(offset, data, length);
    }
    void truncate(std::uint64_t length) override {
        // Counted as a Write, so a rule for the k-th write must allow for truncates: write,
        // truncate, write are Writes 1, 2 and 3.
        owner_.step(FileOp::Write, path());
        ForwardingFile::truncate(length);
    }
    void sync() override {
        owner_.step(FileOp::Sync, path());
        ForwardingFile::sync();
    }
    void close() override {
        // A failed close still lets go of the file, as close(2) does.
        struct Release {
            File& file;
            ~Release() {
                try {
                    file.close();
                } catch (const FileError&) {
                }
            }
        };
        // Declared before the step so that its destructor closes the target file whether step()
        // returns or throws.
        Release release{target()};
        owner_.step(FileOp::Close, path());
    }
private:
    FaultFileSystem& owner_;
};

}  // namespace

// Each kind has one rule, and a new call replaces it. k is compared with the count since
// construction, not since this call: after two writes, failAt(FileOp::Write, 3) hits the next one.
// A k of 0 switches the rule off.
void FaultFileSystem::failAt(FileOp op, int k, bool fromThenOn) { rules_[op] = Rule{k, fromThenOn}; }

int FaultFileSystem::count(FileOp op) const {
    auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
}

// Both counters advance before the decision, so a failed attempt is counted and a retry gets the
// next number. With failAt(FileOp::Write, 2) the second write fails and its retry, number 3,
// passes; with fromThenOn it fails as well. A failAtOperation_ of 0 matches nothing, as total_ is
// at least 1 here.
void FaultFileSystem::step(FileOp op, const std::string& path, const std::string& target) {
    int n = ++counts_[op];
    ++total_;
    bool fails = total_ == failAtOperation_;
    auto it = rules_.find(op);
    if (it != rules_.end() && it->second.at > 0)
        fails = fails || n == it->second.at || (it->second.fromThenOn && n > it->second.at);
    if (!fails) return;
    injected_ = std::string(fileOpName(op)) + " " + path;
    throw FileError(fileOpName(op), path, reason_, target);
}

std::unique_ptr<File> FaultFileSystem::open(const std::string& path, OpenMode mode) {
    step(FileOp::Open, path);
    return std::make_unique<FaultFile>(*this, target().open(path, mode));
}

EntryKind FaultFileSystem::kind(const std::string& path) {
    step(FileOp::Look, path);
    return target().kind(path);
}

bool FaultFileSystem::isSymbolicLink(const std::string& path) {
    step(FileOp::Look, path);
    return target().isSymbolicLink(path);
}

std::uint64_t FaultFileSystem::linkCount(const std::string& path) {
    step(FileOp::Look, path);
    return target().linkCount(path);
}

bool FaultFileSystem::isDirectory(const std::string& path) {
    step(FileOp::Look, path);
    return target().isDirectory(path);
}

bool FaultFileSystem::anyFileMatches(const std::string& pattern) {
    step(FileOp::Look, pattern);
    return target().anyFileMatches(pattern);
}

// Counts as two operations, though the target gets a single call, made after both have passed.
std::string FaultFileSystem::readText(const std::string& path) {
    step(FileOp::Open, path);
    step(FileOp::Read, path);
    return target().readText(path);
}

void FaultFileSystem::appendText(const std::string& path, std::string_view text) {
    step(FileOp::Open, path);
    step(FileOp::Write, path);
    target().appendText(path, text);
}

// Counts three operations unsynced and four synced. They all come before the target is called, so
// an injected failure at Sync or Close also leaves the text unappended.
void FaultFileSystem::appendOwnFile(const std::string& path, std::string_view text, OwnFileSync sync) {
    step(FileOp::Open, path);
    step(FileOp::Write, path);
    if (sync == OwnFileSync::Synced) step(FileOp::Sync, path);
    step(FileOp::Close, path);
    target().appendOwnFile(path, text, sync);
}

void FaultFileSystem::remove(const std::string& path) {
    step(FileOp::Delete, path);
    target().remove(path);
}

void FaultFileSystem::rename(const std::string& from, const std::string& to) {
    // The error receives both names, while injected() shows just the one renamed from.
    step(FileOp::Rename, from, to);
    target().rename(from, to);
}

// The sync of a directory, then the close of its descriptor, which can fail on its own.
void FaultFileSystem::syncDirectory(const std::string& path) {
    step(FileOp::Sync, path);
    target().syncDirectory(path);
    // Comes after the real sync, so an injected Close failure is reported although the directory
    // has already been synced.
    step(FileOp::Close, path);
}

std::unique_ptr<DirectoryLock> FaultFileSystem::lockDirectory(const std::string& path) {
    step(FileOp::Lock, path);
    return target().lockDirectory(path);
}

}  // namespace vc::test
