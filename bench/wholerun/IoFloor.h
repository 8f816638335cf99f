// The I/O floor of a run: what the least a rewrite must do to the disk costs on this machine,
// timed on the real file system beside the program's own run.
#pragma once

#include <string>

namespace vc::bench {

struct FloorTimes {
    double readMs = 0;         // NAME2.DAT, INDIV2.DAT and MARR2.DAT, each read once
    double writeMs = 0;        // the same bytes written once to three new files
    double syncMs = 0;         // an fsync of each new file and one of the directory
    double totalMs() const { return readMs + writeMs + syncMs; }
};

// One timing of the floor in dir, which holds the three database files. The new files are
// written beside them under other names and removed afterwards.
FloorTimes timeIoFloor(const std::string& dir);

// One timing of an fsync of the directory alone (after a rename in it, as the rotation does).
double timeDirectorySync(const std::string& dir);

}  // namespace vc::bench
