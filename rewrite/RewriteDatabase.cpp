// rewriteDatabase: the one place the order of the rewrite's phases is written, and the
// change log's section once the rotation is complete.
#include "rewrite/RewriteDatabase.h"

#include <ctime>

#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "rewrite/RotateFiles.h"

namespace vc {

namespace {

// The data directory as the disk spells it, ending in a separator.
std::string hostDirectory(const Database& database) {
    std::string path = database.fs.hostPath(database.directory);
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += database.fs.separator();
    return path;
}

}  // namespace

RewriteRecord rewriteDatabase(Database& database, ChangeList& changes, Progress& progress,
                              const std::string& startedBy) {
    RecordCounts& counts = database.counts;
    NameTable& names = database.names;
    RewriteRecord record = describeRewrite(database, changes, startedBy);
    std::vector<std::uint8_t>().swap(database.storedNameRecords);  // told of; NAME2.DAT is about to change
    std::int32_t keptCount = 0;  // names that survive the rewrite
    restoreFileOrder(progress, names);                   // 8
    assignNewNumbers(progress, counts, names, changes);  // 9
    applyChangeList(counts, names, changes);
    NewFiles newFiles;
    rewriteIndividuals(progress, database, newFiles);          // 10
    rewriteMarriages(progress, database, newFiles);            // 11
    buildNameTree(progress, counts, names, keptCount);         // 12, 13
    writeNameFile(progress, database, keptCount, newFiles);    // 14
    newFiles.syncAll();
    rotateFiles(database, changes);
    // Only a rewrite that is complete is told of: the log is written after the rotation.
    record.namesAfter = keptCount;
    appendChangeLog(database.fs, database.directory,
                    changeLogSection(record, isoLocalTime(std::time(nullptr)), hostDirectory(database)));
    return record;
}

}  // namespace vc
