// A file system and a file that pass every call on to another one, as a base for wrappers
// that change a few operations only (the test doubles that fail or cut the power at a chosen
// operation). Wrappers stack: each forwards to the next, down to the real one.
#pragma once

#include <memory>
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

    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override { return target_.open(path, mode); }
    EntryKind kind(const std::string& path) override { return target_.kind(path); }
    bool isSymbolicLink(const std::string& path) override { return target_.isSymbolicLink(path); }
    bool isDirectory(const std::string& path) override { return target_.isDirectory(path); }
    bool anyFileMatches(const std::string& pattern) override { return target_.anyFileMatches(pattern); }
    std::string readText(const std::string& path) override { return target_.readText(path); }
    void appendText(const std::string& path, std::string_view text) override { target_.appendText(path, text); }
    void appendOwnFile(const std::string& path, std::string_view text) override { target_.appendOwnFile(path, text); }
    void remove(const std::string& path) override { target_.remove(path); }
    void rename(const std::string& from, const std::string& to) override { target_.rename(from, to); }
    void syncDirectory(const std::string& path) override { target_.syncDirectory(path); }
    std::unique_ptr<DirectoryLock> lockDirectory(const std::string& path) override {
        return target_.lockDirectory(path);
    }
    char separator() const override { return target_.separator(); }
    std::string hostPath(const std::string& path) override { return target_.hostPath(path); }

protected:
    FileSystem& target() { return target_; }

private:
    FileSystem& target_;
};

}  // namespace vc
