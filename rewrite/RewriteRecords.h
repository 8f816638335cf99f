// Phases 10 and 11: INDIV2.NEW and MARR2.NEW, with every name reference of a live record
// translated to its new number and the placeholders cleared.
#pragma once

#include <cstdint>

#include "paf/RunState.h"

namespace vc {

std::int32_t newNumberOf(RunState& state, std::int32_t oldNumber);
void rewriteIndividuals(RunState& state);
void rewriteMarriages(RunState& state);

}  // namespace vc
