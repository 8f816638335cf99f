// A file system for tests that wraps another and makes chosen operations fail: the k-th
// operation of one kind, every one of that kind from the k-th on, or the k-th operation of
// any kind. It also counts every operation, so a sweep can fail each one in turn. It counts
// what it forwards, so it stacks over any other file system, a crashing one included.
#pragma once

#include <map>
#include <string>

#include "platform/ForwardingFileSystem.h"

namespace vc::test {

// Look is an existence test or a directory listing; Close is the checked close of a file or
// of a directory after its sync;
// Lock takes a directory's lock.
enum class FileOp { Open, Read, Write, Sync, Rename, Delete, Look, Close, Lock };

const char* fileOpName(FileOp op);

class FaultFileSystem : public ForwardingFileSystem {
public:
    explicit FaultFileSystem(FileSystem& target) : ForwardingFileSystem(target) {}

    // The k-th operation of this kind (counting from 1) fails; with fromThenOn, also all later ones.
    void failAt(FileOp op, int k, bool fromThenOn = false);
    // The k-th operation of any kind (counting from 1) fails.
    void failAtOperation(int k) { failAtOperation_ = k; }
    // The reason an injected failure gives (an I/O error unless set).
    void setReason(std::string reason) { reason_ = std::move(reason); }
    // How many operations of this kind were attempted so far.
    int count(FileOp op) const;
    // How many operations of every kind were attempted so far.
    int total() const { return total_; }
    // "rename /d/NAME2.NEW" for the operation that was made to fail; empty when none was.
    const std::string& injected() const { return injected_; }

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

    // Counts an operation and throws when it is set to fail. Used by the wrapped files too.
    void step(FileOp op, const std::string& path, const std::string& target = {});

private:
    struct Rule {
        int at = 0;
        bool fromThenOn = false;
    };
    std::map<FileOp, Rule> rules_;
    std::map<FileOp, int> counts_;
    int total_ = 0;
    int failAtOperation_ = 0;
    std::string reason_ = "Input/output error (injected)";
    std::string injected_;
};

}  // namespace vc::test
