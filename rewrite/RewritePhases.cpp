// runRewritePhases: the one place the order of the rewrite's phases is written.
#include "rewrite/RewritePhases.h"

#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "rewrite/Rotation.h"

namespace vc {

void runRewritePhases(RunState& state) {
    restoreFileOrder(state);    // 8
    assignNewNumbers(state);    // 9
    applyChangeList(state);
    rewriteIndividuals(state);  // 10
    rewriteMarriages(state);    // 11
    buildNameTree(state);       // 12, 13
    writeNameFile(state);       // 14
    rotateFiles(state);
}

}  // namespace vc
