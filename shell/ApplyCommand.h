// vellumcraft --apply FILE DIR: a change script (the output of --list, edited) checked
// whole, line by line as the change dialog takes each, then made through the program's own
// change list, rewrite and rotation under its lock; with --dry-run only told.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "paf/CaseRules.h"
#include "platform/FileSystem.h"

namespace vc {

struct ApplyRequest {
    std::string script;     // the script's path as given; "-" for standard input
    std::string directory;  // the data directory as given
    bool dryRun = false;
    CaseRules rules;        // all off unless the rules option says otherwise
    bool showProgress = false;  // stderr is a terminal: the phases' progress is shown there
};

// Returns the exit code: 0 after the rewrite, for a script that changes nothing and for a
// dry run; 1 when a line is refused (every refused line named on err, nothing written), when
// the directory is in use, when an interrupted rotation or the notice of records beyond a
// count would need the program, or when a file operation fails; 2 when the script or the
// directory cannot be read. scriptInput is read when the script is "-".
int runApplyCommand(FileSystem& fs, const ApplyRequest& request, std::istream& scriptInput, std::ostream& out,
                    std::ostream& err);

}  // namespace vc
