// The state of one run, gathered by owner: the run context (screen, file system, data
// directory, windows), the case rules, the record counts, the name table, the reference
// index, the change list and the number of names the rewrite keeps. Each phase takes the parts it needs.
#pragma once

#include <cstdint>

#include "core/ReferenceIndex.h"
#include "paf/CaseRules.h"
#include "paf/RecordCounts.h"
#include "run/ChangeList.h"
#include "run/RunContext.h"
#include "store/NameTable.h"

namespace vc {

struct RunState {
    RunState(Screen& screen, FileSystem& fs) : run(screen, fs) {}

    RunContext run;
    CaseRules caseRules;
    RecordCounts counts;
    NameTable names;     // with its shared element buffer and its search description
    ReferenceIndex references;  // the census: the uses of each name and the kinds of field they are in
    ChangeList changes;  // CHANGES.LST and its count
    std::int32_t keptCount = 0;  // names that survive the rewrite
};

}  // namespace vc
