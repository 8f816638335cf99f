// runRewritePhases: the one place the order of the rewrite's phases is written.
#include "rewrite/RewritePhases.h"

#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "rewrite/RotateFiles.h"

namespace vc {

void runRewritePhases(RunState& state) {
    RunContext& run = state.run;
    restoreFileOrder(run, state.names);                                      // 8
    assignNewNumbers(run, state.counts, state.names, state.changes);        // 9
    // Builds on the numbers just assigned: if name 5 is replaced by 7 and 7 was numbered 3, then 5
    // gets 3 too.
    applyChangeList(state.counts, state.names, state.changes);
    // Both record rewrites look up new numbers by old number as table index, so they must run
    // before buildNameTree re-sorts the table.
    rewriteIndividuals(run, state.counts, state.names);                      // 10
    rewriteMarriages(run, state.counts, state.names);                        // 11
    buildNameTree(run, state.counts, state.names, state.keptCount);          // 12, 13
    writeNameFile(run, state.names, state.keptCount);                        // 14
    // CHANGES.LST, closed since applyChangeList, is deleted in here only after the rotation has
    // started.
    rotateFiles(run, state.changes);
}

}  // namespace vc
