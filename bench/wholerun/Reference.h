// The plain-array reference of a run without edits: the same result-defining work as the
// program (read, recase, count, sort, replay, number, rewrite, sort, link, write, rotate),
// written for the benchmark in plain C-style code that shares nothing with the program.
#pragma once

#include <string>

namespace vc::bench {

// The reference's steps, each lined up with the program's phases in the table.
enum ReferenceStep {
    kRefLoad,         // NAME2.DAT read and every name recased (ZORBIK.PFX read once)
    kRefCensusIndiv,  // INDIV2.DAT read, uses counted
    kRefCensusMarr,   // MARR2.DAT read, uses counted
    kRefAlphabetize,  // the quicksort by folded name, then ZORBIK.DCT replayed
    kRefReorder,      // back into file order (the old numbers are 1 to N, so one placement)
    kRefNumber,       // the new numbers
    kRefRewriteIndiv, // INDIV2.NEW written and synced
    kRefRewriteMarr,  // MARR2.NEW written and synced
    kRefClear,        // unused names dropped
    kRefShellSort,    // the Shell sort of the kept names
    kRefLink,         // the root found and the links laid
    kRefNameFile,     // NAME2.NEW written and synced, then the durable rotation
    kRefStepCount
};

struct ReferenceTimes {
    double stepMs[kRefStepCount] = {};
    double totalMs = 0;  // the whole, start to end
    double cpuMs = 0;    // processor time of the same stretch
};

// Runs the reference on the database in dir (which it rewrites and rotates, as the program
// would). Throws std::runtime_error when a file cannot be read or written.
ReferenceTimes runReference(const std::string& dir);

}  // namespace vc::bench
