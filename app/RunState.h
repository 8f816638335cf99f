// The state of one run of the program, gathered by owner: the database worked on, the
// screens' context over it, the progress drawn on the screen, the change list and the number
// of names the rewrite keeps. The parts of the database answer by their own names too.
#pragma once

#include <cstdint>

#include "app/ScreenProgress.h"
#include "core/ChangeList.h"
#include "core/Database.h"
#include "editing/RunContext.h"

namespace vc {

struct RunState {
    RunState(Screen& screen, FileSystem& fs) : database(fs), run(screen, database), progress(run) {}

    Database database;
    RunContext run;
    ScreenProgress progress;
    CaseRules& caseRules = database.caseRules;
    RecordCounts& counts = database.counts;
    NameTable& names = database.names;
    ReferenceIndex& references = database.references;
    ChangeList changes;  // CHANGES.LST and its count
    std::int32_t keptCount = 0;  // names that survive the rewrite
};

}  // namespace vc
