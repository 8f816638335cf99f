// Fault injection for tests: counts every file operation by kind and fails the chosen ones
// with a FileError, as a full disk or a broken medium would.
#include "tests/support/FaultFileSystem.h"

namespace vc {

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

class FaultFile : public File {
public:
    FaultFile(FaultFileSystem& owner, std::unique_ptr<File> inner)
        : owner_(owner), inner_(std::move(inner)) {}

    std::size_t readAt(std::uint64_t offset, void* data, std::size_t length) override {
        owner_.step(FileOp::Read, path());
        return inner_->readAt(offset, data, length);
    }
    void writeAt(std::uint64_t offset, const void* data, std::size_t length) override {
        owner_.step(FileOp::Write, path());
        inner_->writeAt(offset, data, length);
    }
    std::uint64_t size() override { return inner_->size(); }
    void truncate(std::uint64_t length) override {
        owner_.step(FileOp::Write, path());
        inner_->truncate(length);
    }
    void sync() override {
        owner_.step(FileOp::Sync, path());
        inner_->sync();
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
        Release release{*inner_};
        owner_.step(FileOp::Close, path());
    }
    const std::string& path() const override { return inner_->path(); }

private:
    FaultFileSystem& owner_;
    std::unique_ptr<File> inner_;
};

}  // namespace

void FaultFileSystem::failAt(FileOp op, int k, bool fromThenOn) { rules_[op] = Rule{k, fromThenOn}; }

int FaultFileSystem::count(FileOp op) const {
    auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
}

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
    return std::make_unique<FaultFile>(*this, inner_.open(path, mode));
}

EntryKind FaultFileSystem::kind(const std::string& path) {
    step(FileOp::Look, path);
    return inner_.kind(path);
}

bool FaultFileSystem::isSymbolicLink(const std::string& path) {
    step(FileOp::Look, path);
    return inner_.isSymbolicLink(path);
}

bool FaultFileSystem::isDirectory(const std::string& path) {
    step(FileOp::Look, path);
    return inner_.isDirectory(path);
}

bool FaultFileSystem::anyFileMatches(const std::string& pattern) {
    step(FileOp::Look, pattern);
    return inner_.anyFileMatches(pattern);
}

std::string FaultFileSystem::readText(const std::string& path) {
    step(FileOp::Open, path);
    step(FileOp::Read, path);
    return inner_.readText(path);
}

void FaultFileSystem::appendText(const std::string& path, std::string_view text) {
    step(FileOp::Open, path);
    step(FileOp::Write, path);
    inner_.appendText(path, text);
}

void FaultFileSystem::remove(const std::string& path) {
    step(FileOp::Delete, path);
    inner_.remove(path);
}

void FaultFileSystem::rename(const std::string& from, const std::string& to) {
    step(FileOp::Rename, from, to);
    inner_.rename(from, to);
}

void FaultFileSystem::syncDirectory(const std::string& path) {
    step(FileOp::Sync, path);
    inner_.syncDirectory(path);
}

std::unique_ptr<DirectoryLock> FaultFileSystem::lockDirectory(const std::string& path) {
    step(FileOp::Lock, path);
    return inner_.lockDirectory(path);
}

}  // namespace vc
