// runRewritePhases: the one place the order of the rewrite's phases is written, and the
// change log's section once the rotation is complete.
#include "rewrite/RewritePhases.h"

#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "rewrite/RotateFiles.h"

namespace vc {

namespace {

// The data directory as the disk spells it, ending in a separator.
std::string hostDirectory(RunContext& run) {
    std::string path = run.fs.hostPath(run.dataDirectory);
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += run.fs.separator();
    return path;
}

}  // namespace

RewriteRecord runRewritePhases(RunState& state, const std::string& startedBy) {
    RunContext& run = state.run;
    RewriteRecord record = describeRewrite(state, startedBy);
    restoreFileOrder(run, state.names);                                      // 8
    assignNewNumbers(run, state.counts, state.names, state.changes);        // 9
    applyChangeList(state.counts, state.names, state.changes);
    rewriteIndividuals(run, state.counts, state.names);                      // 10
    rewriteMarriages(run, state.counts, state.names);                        // 11
    buildNameTree(run, state.counts, state.names, state.keptCount);          // 12, 13
    writeNameFile(run, state.names, state.keptCount);                        // 14
    rotateFiles(run, state.changes);
    // Only a rewrite that is complete is told of: the log is written after the rotation.
    record.namesAfter = state.keptCount;
    appendChangeLog(run.fs, run.dataDirectory,
                    changeLogSection(record, isoLocalTime(std::time(nullptr)), hostDirectory(run)));
    return record;
}

}  // namespace vc
