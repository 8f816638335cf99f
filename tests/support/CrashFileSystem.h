// A file system for crash tests: every operation goes on to the file system below (the real
// one, or another double), while beside it is kept what a power cut would leave of one directory: each file's contents as of its
// last sync, and the directory's entries as of its last directory sync. At the chosen
// operation the power goes: that operation and every later one throw PowerCut, which the
// program does not catch; restoreDurable() then leaves the directory as it would come back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ForwardingFileSystem.h"

namespace vc::test {

// Not a std::exception and not a FileError: nothing in the program catches it.
struct PowerCut {};

class CrashFileSystem : public ForwardingFileSystem {
public:
    // directory: the host path of the directory whose durability is modelled. What it holds
    // now counts as durable.
    CrashFileSystem(FileSystem& target, std::string directory);

    // The k-th operation (counting from 1) does not happen: the power goes before it.
    void cutPowerAt(int k) { cutAt_ = k; }
    int total() const { return total_; }
    bool powerCut() const { return cut_; }
    // Empties the directory and writes back what survived the power cut.
    void restoreDurable();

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

    // Counts an operation; throws PowerCut at and after the chosen one.
    void step();
    // A file's synced contents become its durable contents.
    void recordSync(int inode, const std::string& contents) { durableData_[static_cast<std::size_t>(inode)] = contents; }

private:
    // The name inside the modelled directory of a host path; empty when it lies elsewhere.
    std::string nameOf(const std::string& path) const;
    int newInode(std::string durableContents);

    std::string directory_;
    std::vector<std::string> durableData_;  // by inode
    std::map<std::string, int> live_;       // name -> inode, as the directory is now
    std::map<std::string, int> durable_;    // name -> inode, as of the last directory sync
    int total_ = 0;
    int cutAt_ = 0;
    bool cut_ = false;
};

}  // namespace vc::test
