// A file system and a file that pass every call on to another one, as a base for wrappers
// that change a few operations only (the test doubles that fail or cut the power at a chosen
// operation) or the paths of all of them (the drive letters). Wrappers stack: each forwards
// to the next, down to the real one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace vc {

class ForwardingFile : public File {
public:
    explicit ForwardingFile(std::unique_ptr<File> target) : target_(std::move(target)) {}

    std::size_t readAt(std::uint64_t offset, void* data, std::size_t length) override {
        return target_->readAt(offset, data, length);
    }
    void writeAt(std::uint64_t offset, const void* data, std::size_t length) override {
        target_->writeAt(offset, data, length);
    }
    std::uint64_t size() override { return target_->size(); }
    void truncate(std::uint64_t length) override { target_->truncate(length); }
    void sync() override { target_->sync(); }
    void startWriteback(std::uint64_t offset, std::uint64_t length) override { target_->startWriteback(offset, length); }
    void close() override { target_->close(); }
    const std::string& path() const override { return target_->path(); }

protected:
    File& target() { return *target_; }

private:
    std::unique_ptr<File> target_;
};

class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& target) : target_(target) {}

    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        return target_.open(reach("open", path), mode);
    }
    EntryKind kind(const std::string& path) override {
        const std::optional<std::string> to = targetPath(path);
        return to ? target_.kind(*to) : EntryKind::Missing;
    }
    std::uint64_t linkCount(const std::string& path) override {
        const std::optional<std::string> to = targetPath(path);
        return to ? target_.linkCount(*to) : 0;
    }
    bool isSymbolicLink(const std::string& path) override {
        const std::optional<std::string> to = targetPath(path);
        return to && target_.isSymbolicLink(*to);
    }
    bool isDirectory(const std::string& path) override {
        const std::optional<std::string> to = targetPath(path);
        return to && target_.isDirectory(*to);
    }
    bool anyFileMatches(const std::string& pattern) override {
        const std::optional<std::string> to = targetPath(pattern);
        return to && target_.anyFileMatches(*to);
    }
    std::string readText(const std::string& path) override { return target_.readText(reach("open", path)); }
    void appendText(const std::string& path, std::string_view text) override {
        target_.appendText(reach("open", path), text);
    }
    void appendOwnFile(const std::string& path, std::string_view text, OwnFileSync sync) override {
        target_.appendOwnFile(reach("open", path), text, sync);
    }
    void remove(const std::string& path) override { target_.remove(reach("delete", path)); }
    void rename(const std::string& from, const std::string& to) override {
        const std::string source = reach("rename", from);
        target_.rename(source, reach("rename", to));
    }
    void syncDirectory(const std::string& path) override { target_.syncDirectory(reach("sync directory", path)); }
    std::unique_ptr<DirectoryLock> lockDirectory(const std::string& path) override {
        return target_.lockDirectory(reach("lock", path));
    }
    char separator() const override { return target_.separator(); }
    std::string hostPath(const std::string& path) override {
        const std::optional<std::string> to = targetPath(path);
        return to ? target_.hostPath(*to) : path;
    }

protected:
    FileSystem& target() { return target_; }

    // The path the target is given for one of this file system; nullopt for a path that
    // reaches nothing there: a question about it answers "not there" (Missing, false), an
    // operation on it fails with unreachable(). Every path as it is, unless a wrapper maps them.
    virtual std::optional<std::string> targetPath(const std::string& path) const { return path; }
    // The failure of an operation on a path that targetPath does not map.
    [[noreturn]] virtual void unreachable(const std::string& operation, const std::string& path) const {
        throw FileError(operation, path, "the path reaches no file");
    }

private:
    std::string reach(const std::string& operation, const std::string& path) const {
        std::optional<std::string> to = targetPath(path);
        if (!to) unreachable(operation, path);
        return std::move(*to);
    }

    FileSystem& target_;
};

}  // namespace vc
