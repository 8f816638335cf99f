// Temporary directories for tests.
#include "tests/support/TempDir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vc::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellumcraft-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable string, and pattern holds the
    // real directory name only once the call has succeeded.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing; an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // A file that cannot be opened throws, so a test cannot mistake a missing file for an empty
    // one.
    if (!in) throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDir::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // Truncation drops what the file held before, and binary mode keeps the bytes exactly as
    // given.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempDir::writeText(const std::string& name, const std::string& text) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string TempDir::readText(const std::string& name) const {
    auto bytes = read(name);
    return std::string(bytes.begin(), bytes.end());
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::vector<std::string> TempDir::listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no fixed order; sorting lets a test compare the result
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::vector<std::uint8_t>> TempDir::files() const {
    std::map<std::string, std::vector<std::uint8_t>> all;
    for (const std::string& name : listing()) all[name] = read(name);
    return all;
}

std::map<std::string, std::vector<std::uint8_t>> TempDir::filesBesideTheLog() const {
    auto all = files();
    // Erasing an absent key does nothing, so a directory that has no log yet compares equal to one
    // that has.
    all.erase("ZORBIK.LOG");
    return all;
}

}  // namespace vc::test
