// What a rewrite must produce, worked out apart from the program: which names survive and
// which text every reference must name afterwards; and the checks of a rewritten directory
// against it and against the files it started from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RewriteRig.h"

namespace vc::test {

using Bytes = std::vector<std::uint8_t>;

struct RewriteModel {
    // For old name number r (index r - 1): the text its references must name, or none (0).
    std::vector<std::optional<std::string>> referenceText;
    // The texts of NAME2.DAT after the run, sorted (the added root included).
    std::vector<std::string> keptNames;
    bool rootAdded = false;
    bool endsForLackOfRoom = false;  // no root and no room to add one
    // An INDIV2 or MARR2 header counts more records than its file holds: refused at loading.
    bool endsForDamagedHeader = false;
    bool caseFolded = false;         // texts are upper-cased (a-z to A-Z) and so compared
};

// From the table as the editing left it (any order; names, counts and old numbers) and the
// change records (old numbers, in the order written; (0, 0) for a withdrawn change).
RewriteModel modelOf(RewriteRig& rig, const std::vector<std::pair<int, int>>& changes);

// The input files of a run, kept to compare with.
struct Database {
    Bytes names, individuals, marriages;
};

// The model of a run of the whole program without edits, from its input files alone: the
// loading recases every name, so texts are compared with their letter case folded.
RewriteModel modelOfUneditedRun(const Database& input);
Database readDatabase(const TempDir& dir, const char* extension);

// Checks the directory after a complete run against the model and the input. Returns a
// list of what is wrong, empty when all is well.
std::vector<std::string> checkRewrite(const TempDir& dir, const Database& input, const RewriteModel& model);

// The problems of checkRewrite one to a line, for a failure message.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// The text of every live reference of a directory's INDIV2/MARR2.DAT, through its NAME2.DAT
// ("" for 0), in record and offset order.
std::vector<std::string> referenceTexts(const TempDir& dir);

// True when no two names of a NAME2 image are equal with a-z taken as A-Z.
bool namesDifferInMoreThanCase(const Bytes& nameFile);
// True when every name but the root (number 1) is named by a live record.
bool everyNameIsReferenced(const TempDir& dir);

}  // namespace vc::test
