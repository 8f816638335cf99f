// A temporary directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vc::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory with a trailing "/", as a data directory is written.
    std::string dir() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    std::vector<std::uint8_t> read(const std::string& name) const;
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void writeText(const std::string& name, const std::string& text) const;
    std::string readText(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The names of all entries, sorted.
    std::vector<std::string> listing() const;
    // Every entry's bytes by name: the whole directory, to compare before and after a run.
    std::map<std::string, std::vector<std::uint8_t>> files() const;
    // The same without the change log ZORBIK.LOG, whose sections hold the time and the path
    // of a run: what two runs that did the same work must agree on byte for byte.
    std::map<std::string, std::vector<std::uint8_t>> filesBesideTheLog() const;

private:
    std::filesystem::path path_;
};

}  // namespace vc::test
