// A file system for tests that wraps another and makes chosen operations fail: the k-th
// operation of one kind, or every one of that kind from the k-th on.
#pragma once

#include <map>

#include "platform/FileSystem.h"

namespace vc {

enum class FileOp { Open, Read, Write, Sync, Rename, Delete };

class FaultFileSystem : public FileSystem {
public:
    explicit FaultFileSystem(FileSystem& inner) : inner_(inner) {}

    // The k-th operation of this kind (counting from 1) fails; with fromThenOn, also all later ones.
    void failAt(FileOp op, int k, bool fromThenOn = false);
    // How many operations of this kind were attempted so far.
    int count(FileOp op) const;

    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    bool isDirectory(const std::string& path) override { return inner_.isDirectory(path); }
    bool anyFileMatches(const std::string& pattern) override { return inner_.anyFileMatches(pattern); }
    std::string readText(const std::string& path) override;
    void appendText(const std::string& path, std::string_view text) override;
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void syncDirectory(const std::string& path) override;
    char separator() const override { return inner_.separator(); }

    // Counts an operation and throws when it is set to fail. Used by the wrapped files too.
    void step(FileOp op, const std::string& path);

private:
    struct Rule {
        int at = 0;
        bool fromThenOn = false;
    };
    FileSystem& inner_;
    std::map<FileOp, Rule> rules_;
    std::map<FileOp, int> counts_;
};

}  // namespace vc
