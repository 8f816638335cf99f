// The similar-names screen on the one-row list: one name to a row, groups one after the
// other with the leader first; Enter merges a name into its leader, Ins makes it the leader,
// F4 shows who uses it. Row 21 counts the highlighted name's uses by field, in short.
#include "editing/SimilarNames.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/ChangeText.h"
#include "core/NameChange.h"
#include "core/TableGroups.h"
#include "core/UsesOfName.h"
#include "editing/RowList.h"
#include "editing/UsesScreen.h"
#include "editing/VerdictBox.h"
#include "platform/Cp437.h"
#include "screen/Window.h"

namespace vc {

namespace {

constexpr std::size_t kRowWidth = 72;

struct Row {
    std::int32_t index;  // in the name table
    std::size_t group;   // from 0
};

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

class SimilarNames : public RowList {
public:
    SimilarNames(RunContext& run, NameTable& names, ChangeList& changes, std::vector<std::vector<std::int32_t>> groups)
        : RowList(run, names, changes), groups_(std::move(groups)),
          standing_(changes_.standingChanges(names_.count())) {
        keepChosenLeaders();
        listRows();
    }

private:
    std::int32_t itemCount() const override { return static_cast<std::int32_t>(rows_.size()); }

    const ListKeys& keyTable() const override { return similarNamesKeys(); }

    void act(ListAction action) override {
        switch (action) {
            case ListAction::Up: arrowUp(); break;
            case ListAction::Down: arrowDown(); break;
            case ListAction::Merge: merge(); break;
            case ListAction::MakeLeader: makeLeader(); break;
            case ListAction::WhoUses: openUses(); break;
            default: break;
        }
    }

    // The rows in group order, each group's leader first.
    void listRows() {
        rows_.clear();
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (std::int32_t index : groups_[g]) rows_.push_back(Row{index, g});
    }

    std::int32_t standingOf(std::int32_t index) const { return standing_[static_cast<std::size_t>(index)]; }

    NameEntry entryAt(std::int32_t index) const { return names_.entry(index); }

    // A leader already merged into a name of its own group was left for that name, chosen
    // earlier (Ins, then Enter): that name leads again, so Enter merges the rest into it.
    void keepChosenLeaders() {
        for (std::vector<std::int32_t>& group : groups_) {
            const std::int32_t standing = standingOf(group.front());
            if (standing == ChangeList::kNoChange || standing == 0 || entryAt(group.front()).useCount >= 0) continue;
            if (std::find(group.begin(), group.end(), standing) != group.end()) lead(group, standing);
        }
    }

    // index leads group; the others follow by count, most first, ties in table order.
    void lead(std::vector<std::int32_t>& group, std::int32_t index) const {
        std::vector<std::int32_t> others;
        for (std::int32_t member : group)
            if (member != index) others.push_back(member);
        std::stable_sort(others.begin(), others.end(), [&](std::int32_t a, std::int32_t b) {
            const auto ca = std::abs(static_cast<std::int64_t>(entryAt(a).useCount));
            const auto cb = std::abs(static_cast<std::int64_t>(entryAt(b).useCount));
            return ca != cb ? ca > cb : a < b;
        });
        group.assign(1, index);
        group.insert(group.end(), others.begin(), others.end());
    }

    std::string rowText(std::int32_t item, RowDraw) override {
        const Row& row = rows_[static_cast<std::size_t>(item - 1)];
        const bool leader = groups_[row.group].front() == row.index;
        const NameEntry entry = entryAt(row.index);
        std::string text = leader ? rightAligned(std::to_string(row.group + 1), 5) + "  " : std::string(9, ' ');
        text += nameField(entry);
        if (leader) text += "  ";
        text += rightAligned(std::to_string(entry.useCount), 7);
        if (entry.useCount < 0) text += "  " + markNote(names_, standingOf(row.index));
        text.resize(kRowWidth, ' ');
        return text;
    }

    void drawHelpLines() override {
        const std::string arrows = {cp437::kUpArrow, ' ', cp437::kDownArrow};
        screen_.printAt(22, 1, "Similar names.  <Enter> to merge the name into the first of its group,");
        screen_.printAt(23, 1, "<Ins> to make it the first, <F1> for the keys, <Esc> to return to the names,");
        screen_.printAt(24, 1, "and <PageUp>, <PageDown>, <Home>, <End> and " + arrows + " to move.");
    }

    // Enter: the highlighted name replaced by its group's leader, as the change dialog
    // records a replacement; nothing to merge (the leader, a name merged into it) is a beep.
    void merge() {
        const Row& row = rows_[static_cast<std::size_t>(highlight_.item - 1)];
        const ChangeVerdict verdict = judgeMerge(names_, changes_, row.index, groups_[row.group].front());
        showVerdict(run_, verdict);
        if (verdict.kind == ChangeKind::NoChange) return;
        if (carryOut(names_, changes_, CaseDictionary(run_.fs, run_.dataDirectory), row.index, verdict))
            standing_ = changes_.standingChanges(names_.count());
        keepHighlight();
        drawPage(pageStart_);
    }

    // Ins: the highlighted name leads its group; the others follow by count, the group keeps
    // its place in the list, and the highlight goes with the name.
    void makeLeader() {
        const Row row = rows_[static_cast<std::size_t>(highlight_.item - 1)];
        std::vector<std::int32_t>& group = groups_[row.group];
        if (group.front() == row.index) return;
        lead(group, row.index);
        listRows();
        std::int32_t first = 1;
        while (rows_[static_cast<std::size_t>(first - 1)].group != row.group) ++first;
        if (first >= pageStart_) {
            highlight_ = RowPlace{static_cast<int>(first - pageStart_) + 1, first};
            keepHighlight();
            drawPage(pageStart_);
        } else {
            drawPage(first);
        }
    }

    void openUses() {
        const std::int32_t index = rows_[static_cast<std::size_t>(highlight_.item - 1)].index;
        if (runUsesScreen(run_, names_, changes_, index) == ListEnd::Abandon) return abandon();
        keepHighlight();
        drawPage(pageStart_);
    }

    // Row 21: the highlighted name's uses by field, "name part 1: 3, place part 1: 2", from a
    // scan of the record files the first time the name is highlighted.
    void highlightShown() override {
        const std::int32_t number = entryAt(rows_[static_cast<std::size_t>(highlight_.item - 1)].index).oldNumber;
        auto line = fieldLines_.find(number);
        if (line == fieldLines_.end()) {
            std::string text = fieldsInShort(findUsesOfName(run_.database, number));
            line = fieldLines_.emplace(number, text.empty() ? "no references" : text).first;
        }
        std::string text = line->second;
        text.resize(kRowWidth, ' ');
        normalColours();
        screen_.printAt(21, 1, text);
    }

    std::map<std::int32_t, std::string> fieldLines_;  // by name number
    std::vector<std::vector<std::int32_t>> groups_;
    std::vector<Row> rows_;
    std::vector<std::int32_t> standing_;  // by table index: the standing change, kNoChange where none
};

}  // namespace

const ListKeys& similarNamesKeys() {
    using enum ListAction;
    static const ListKeys table =
        listKeys("similar names", {{"Up, Down", "the name above or below", {{keys::Up, Up}, {keys::Down, Down}}}},
                 {
                     {"Enter", "merge the name into the first of its group", {{keys::Enter, Merge}}},
                     {"Ins", "make the name the first of its group", {{keys::Ins, MakeLeader}}},
                     {"F4", "who uses the name", {{keys::F4, WhoUses}}},
                     {"Esc", "back to the name list", {{keys::Esc, Leave}}},
                 });
    return table;
}

ListEnd runSimilarNames(RunContext& run, NameTable& names, ChangeList& changes) {
    std::vector<std::vector<std::int32_t>> groups = similarGroupsOf(names);
    if (groups.empty()) {
        showWindow(run.screen, run.messageBox, {"No two names of the list look", "like one name written in", "two ways."},
                   "Similar names", "Hit any key to continue");
        return ListEnd::Leave;
    }
    return SimilarNames(run, names, changes, std::move(groups)).run();
}

}  // namespace vc
