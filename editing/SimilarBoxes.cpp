// The box texts, counted in the singular where a count is 1.
#include "editing/SimilarBoxes.h"

namespace vc {

namespace {

// Only a count of exactly 1 takes the singular, so 0 gives "0 uses".
std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::vector<std::string> lookAlikeQuestion(std::string_view name, std::int64_t uses, std::string_view leader,
                                           std::int64_t leaderUses) {
    // Each name appears in both lines, and before C++26 + cannot join a string_view to a string.
    const std::string n(name), l(leader);
    // The caller's showBox cuts a line at 74 characters, so added wording can cost the end of the
    // question.
    return {"Replace " + n + " (" + counted(uses, "use", "uses") + ") by " + l + " (" +
                counted(leaderUses, "use", "uses") + ")?",
            "The " + counted(uses, "reference", "references") + " to " + n + " will go to " + l + "."};
}

std::vector<std::string> everySameNameQuestion(std::int64_t names, std::int64_t uses) {
    // The two counts inflect separately: 1 name with 5 uses gives "its group?" but "5 references
    // move".
    return {"Merge " + counted(names, "same name", "same names") + " into the first of " +
                (names == 1 ? "its group?" : "their groups?"),
            counted(uses, "reference moves", "references move") + " to another name."};
}

std::vector<std::string> mergedIntoLines(std::string_view name, std::string_view into) {
    return {std::string(name) + " is merged into " + std::string(into) + "."};
}

}  // namespace vc
