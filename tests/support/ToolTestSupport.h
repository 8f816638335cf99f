// Shared by the tests of the command-line tools: a tool run in-process with its output and
// exit code, and a snapshot of a directory to prove that a tool wrote nothing.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

template <typename Tool>
ToolRun runTool(Tool tool, const std::string& directory) {
    PosixFileSystem fs;
    std::ostringstream out, err;
    ToolRun run;
    run.exitCode = tool(fs, directory, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

using Snapshot = std::map<std::string, std::vector<std::uint8_t>>;

inline Snapshot snapshot(const TempDir& dir) {
    Snapshot files;
    for (const std::string& name : dir.listing()) files[name] = dir.read(name);
    return files;
}

// The database's files and the tool's others, without the change log that a restore adds to.
inline Snapshot databaseSnapshot(const TempDir& dir) {
    Snapshot files = snapshot(dir);
    files.erase("ZORBIK.LOG");
    return files;
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace vc::test
