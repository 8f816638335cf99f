// rewriteDatabase: the one place the order of the rewrite's phases is written.
#include "rewrite/RewriteDatabase.h"

#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "rewrite/RotateFiles.h"

namespace vc {

void rewriteDatabase(Database& database, ChangeList& changes, Progress& progress) {
    RecordCounts& counts = database.counts;
    NameTable& names = database.names;
    std::int32_t keptCount = 0;  // names that survive the rewrite
    restoreFileOrder(progress, names);                          // 8
    assignNewNumbers(progress, counts, names, changes);         // 9
    applyChangeList(counts, names, changes);
    rewriteIndividuals(progress, database);                     // 10
    rewriteMarriages(progress, database);                       // 11
    buildNameTree(progress, counts, names, keptCount);          // 12, 13
    writeNameFile(progress, database, keptCount);               // 14
    rotateFiles(database, changes);
}

}  // namespace vc
