// rotateFiles: the file steps of the rotation around the deletion of the change list.
#include "rewrite/RotateFiles.h"

#include "paf/Rotation.h"

namespace vc {

void rotateFiles(const Database& database, ChangeList& changes) {
    startRotation(database.fs, database.directory);
    changes.remove(database.fs, database.directory);
    rotateNewFiles(database.fs, database.directory);
}

}  // namespace vc
