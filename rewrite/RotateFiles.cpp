// rotateFiles: the file steps of the rotation around the deletion of the change list.
#include "rewrite/RotateFiles.h"

#include "paf/Rotation.h"

namespace vc {

void rotateFiles(RunContext& run, ChangeList& changes) {
    startRotation(run.fs, run.dataDirectory);
    changes.remove(run.fs, run.dataDirectory);
    rotateNewFiles(run.fs, run.dataDirectory);
}

}  // namespace vc
