// A run state on a virtual console over a temporary data directory, for the tests of the
// loading and census phases; with readers of the name table and of the whole directory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/PafFixture.h"
#include "tests/support/RunRig.h"

namespace vc::test {

struct PhaseFixture : RunRig {
    NameEntry entry(std::int32_t index) const { return state.names.entry(index); }
    std::vector<int> useCounts() const {
        std::vector<int> counts;
        for (std::int32_t i = 1; i <= state.counts.nameCount; ++i) counts.push_back(entry(i).useCount);
        return counts;
    }
    // Every file of the data directory with its bytes.
    std::map<std::string, std::vector<std::uint8_t>> files() const {
        std::map<std::string, std::vector<std::uint8_t>> all;
        for (const std::string& name : dir.listing()) all[name] = dir.read(name);
        return all;
    }
};

}  // namespace vc::test
