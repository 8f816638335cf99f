// Shared by the tests of --apply: the small family database they work on, --apply run
// in-process on a script's text, and the same change made in the program's name list.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "shell/ApplyCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {

// Names 1 Name, 2 Smith, 3 Smyth, 4 Jones, 5 Hartwell, 6 HARTWELL (which the recasing makes a
// second Hartwell), 7 Unused. Smith twice, Smyth, Jones and HARTWELL once, Hartwell three
// times, Unused never. Cells of the name list: 1 and 2 the Hartwells, 3 Jones, 4 Name,
// 5 Smith, 6 Smyth, 7 Unused.
inline void writeApplyFamily(const TempDir& dir) {
    IndividualSpec john;
    john.refs = {{2, 2}, {4, 5}};
    IndividualSpec mary;
    mary.refs = {{2, 3}, {4, 6}};
    IndividualSpec pete;
    pete.refs = {{2, 2}, {4, 5}};
    MarriageSpec marriage;
    marriage.refs = {{10, 4}, {12, 5}};
    writeDatabase(dir, {"Name", "Smith", "Smyth", "Jones", "Hartwell", "HARTWELL", "Unused"}, {john, mary, pete},
                  {marriage});
}

inline ToolRun applyScript(FileSystem& fs, const std::string& directory, const std::string& script,
                           bool dryRun = false, const std::string& scriptPath = "-") {
    ApplyRequest request;
    request.script = scriptPath;
    request.directory = directory;
    request.dryRun = dryRun;
    std::istringstream in(script);
    std::ostringstream out, err;
    ToolRun run;
    run.exitCode = runApplyCommand(fs, request, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline ToolRun applyScript(const std::string& directory, const std::string& script, bool dryRun = false) {
    PosixFileSystem fs;
    return applyScript(fs, directory, script, dryRun);
}

// The program on dir: past the warning and the rules, then keys in the name list, then Esc
// out of the name list (and out of the review, when a replacement or deletion brings it up)
// into the rewrite.
inline ProgramResult runBrowser(const TempDir& dir, const std::vector<int>& keys, bool review, VirtualConsole& console) {
    console.keys({keys::F1, keys::Esc});
    for (int key : keys) console.key(key);
    console.key(keys::Esc);
    if (review) console.key(keys::Esc);
    PosixFileSystem fs;
    return runProgramInProcess(console, fs, dir.dir());
}

// Keys that type a text.
inline std::vector<int> typed(const std::string& text) {
    std::vector<int> keys;
    for (char c : text) keys.push_back(static_cast<unsigned char>(c));
    return keys;
}

}  // namespace vc::test
