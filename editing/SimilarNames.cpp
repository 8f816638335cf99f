// The similar-names screen on the one-row list: one name to a row, groups one after the
// other with the leader first, each row with its kind. Enter merges a same name into its
// leader and asks first for a look-alike; Del marks a name "not the same"; F6 merges every
// same name; Ins makes a name the leader; F4 shows who uses it; typed letters find a leader.
// Row 21 counts the highlighted name's uses by field, in short.
#include "editing/SimilarNames.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChangeText.h"
#include "core/NameChange.h"
#include "core/NotTheSame.h"
#include "core/TableGroups.h"
#include "core/UsesOfName.h"
#include "editing/FindBox.h"
#include "editing/RowList.h"
#include "editing/SimilarBoxes.h"
#include "editing/TypeAhead.h"
#include "editing/UsesScreen.h"
#include "editing/VerdictBox.h"
#include "paf/FileNames.h"
#include "platform/Cp437.h"
#include "platform/FreedMemory.h"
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

// The label of a member's kind on its row.
std::string kindLabel(const TableMember& member) {
    if (member.kind == MemberKind::Leader) return "";
    if (member.kind == MemberKind::Same) return "same";
    const std::string reason = reasonText(member.likeness);
    return reason.empty() ? "alike" : "alike: " + reason;
}

class SimilarNames : public RowList {
public:
    SimilarNames(RunContext& run, NameTable& names, ChangeList& changes, std::vector<TableGroup> groups, GroupingFacts facts)
        : RowList(run, names, changes), groups_(std::move(groups)), facts_(std::move(facts)),
          standing_(changes_.standingChanges(names_.count())) {
        keepChosenLeaders();
        listRows();
    }

private:
    std::int32_t itemCount() const override { return static_cast<std::int32_t>(rows_.size()); }

    const ListKeys& keyTable() const override { return similarNamesKeys(); }

    // The type-ahead sees every key first, with the browser's rules.
    bool takeKey(int key) override {
        switch (searchKeyOf(search_.active(), key)) {
            case SearchKey::Type: findLeader(static_cast<char>(key)); return true;
            case SearchKey::Shorten: shortenSearch(); return true;
            case SearchKey::End: endSearch(); return true;
            case SearchKey::EndAndAct: endSearch(); return false;
            case SearchKey::NotForSearch: return false;
        }
        return false;
    }

    void act(ListAction action) override {
        switch (action) {
            case ListAction::Up: arrowUp(); break;
            case ListAction::Down: arrowDown(); break;
            case ListAction::Merge: merge(); break;
            case ListAction::MakeLeader: makeLeader(); break;
            case ListAction::NotTheSame: markNotTheSame(); break;
            case ListAction::MergeSameNames: mergeEverySameName(); break;
            case ListAction::WhoUses: openUses(); break;
            default: break;
        }
    }

    // The rows in group order, each group's leader first.
    void listRows() {
        rows_.clear();
        for (std::size_t g = 0; g < groups_.size(); ++g)
            for (const TableMember& member : groups_[g]) rows_.push_back(Row{member.index, g});
    }

    std::int32_t standingOf(std::int32_t index) const { return standing_[static_cast<std::size_t>(index)]; }

    NameEntry entryAt(std::int32_t index) const { return names_.entry(index); }
    std::string textOf(std::int32_t index) const { return trimTrailingBlanks(nameField(entryAt(index))); }
    std::int64_t usesOf(std::int32_t index) const { return std::abs(static_cast<std::int64_t>(entryAt(index).useCount)); }
    const Row& highlighted() const { return rows_[static_cast<std::size_t>(highlight_.item - 1)]; }
    std::int32_t leaderOf(const Row& row) const { return groups_[row.group].front().index; }
    bool markedApart(const Row& row) const { return apart_.count({row.group, row.index}) != 0; }

    const TableMember& memberOf(const Row& row) const {
        const TableGroup& group = groups_[row.group];
        return *std::find_if(group.begin(), group.end(), [&](const TableMember& m) { return m.index == row.index; });
    }

    // A leader already merged into a name of its own group was left for that name, chosen
    // earlier (Ins, then Enter): that name leads again, so Enter merges the rest into it.
    void keepChosenLeaders() {
        for (TableGroup& group : groups_) {
            const std::int32_t standing = standingOf(group.front().index);
            if (standing == ChangeList::kNoChange || standing == 0 || entryAt(group.front().index).useCount >= 0) continue;
            for (const TableMember& member : group)
                if (member.index == standing) {
                    lead(group, standing);
                    break;
                }
        }
    }

    // index leads group; the others follow by kind and count, most first, ties in table
    // order, each with its kind towards the new leader.
    void lead(TableGroup& group, std::int32_t index) const {
        const NameToGroup leader = groupingNameOf(entryAt(index), facts_);
        TableGroup others;
        for (const TableMember& member : group) {
            if (member.index == index) continue;
            const Likeness likeness = likenessOf(groupingNameOf(entryAt(member.index), facts_), leader);
            others.push_back(TableMember{member.index, likeness.offer == Offer::Same ? MemberKind::Same : MemberKind::Alike,
                                         likeness.offer == Offer::Apart ? Likeness{} : likeness});
        }
        std::stable_sort(others.begin(), others.end(), [&](const TableMember& a, const TableMember& b) {
            if (a.kind != b.kind) return a.kind < b.kind;
            const auto ca = usesOf(a.index), cb = usesOf(b.index);
            return ca != cb ? ca > cb : a.index < b.index;
        });
        group.assign(1, TableMember{index, MemberKind::Leader, {}});
        group.insert(group.end(), others.begin(), others.end());
    }

    // What a row says after its count: a mark made here, the change that stands for it, or
    // else its kind.
    std::string rowStatus(const Row& row) const {
        if (markedApart(row)) return "not the same";
        if (entryAt(row.index).useCount < 0) return markNote(names_, standingOf(row.index));
        return kindLabel(memberOf(row));
    }

    std::string rowText(std::int32_t item, RowDraw) override {
        const Row& row = rows_[static_cast<std::size_t>(item - 1)];
        const bool leader = leaderOf(row) == row.index;
        const NameEntry entry = entryAt(row.index);
        std::string text = leader ? rightAligned(std::to_string(row.group + 1), 5) + "  " : std::string(9, ' ');
        text += nameField(entry);
        if (leader) text += "  ";
        text += rightAligned(std::to_string(entry.useCount), 7);
        const std::string status = rowStatus(row);
        if (!status.empty()) text += "  " + status;
        text.resize(kRowWidth, ' ');
        return text;
    }

    void drawHelpLines() override {
        const std::string arrows = {cp437::kUpArrow, ' ', cp437::kDownArrow};
        screen_.printAt(22, 1, "Similar names.  <Enter> to merge the name into the first of its group,");
        screen_.printAt(23, 1, "<Del> not the same, <F6> merge every same name, <Ins> make it the first,");
        screen_.printAt(24, 1, "<F1> for the keys, <Esc> to return, <PageUp>, <PageDown>, <Home>, <End>, " + arrows + ".");
    }

    // A box over the list, as wide as its lines need; the key that closed it.
    int showBox(const std::vector<std::string>& lines, std::string_view title, std::string_view footer) {
        WindowSpec box = run_.messageBox;
        std::size_t widest = std::max(title.size(), footer.size());
        for (const std::string& line : lines) widest = std::max(widest, std::min<std::size_t>(line.size(), 74));
        std::vector<std::string> fitted = lines;
        for (std::string& line : fitted) line.resize(std::min<std::size_t>(line.size(), 74));
        box.left = static_cast<std::int16_t>((80 - (widest + 4)) / 2 + 1);
        box.top = static_cast<std::int16_t>(24 - static_cast<int>(lines.size()));
        showWindow(screen_, box, fitted, title, footer);
        return box.result;
    }

    bool askF1(const std::vector<std::string>& lines, std::string_view title) {
        return showBox(lines, title, kMergeFooter) == keys::F1;
    }

    void redraw() {
        keepHighlight();
        drawPage(pageStart_);
    }

    // index merged into leader as the change dialog records a replacement, with its box or
    // beep when there is nothing to merge or it is refused.
    void recordMerge(std::int32_t index, std::int32_t leader) {
        const ChangeVerdict verdict = judgeMerge(names_, changes_, index, leader);
        showVerdict(run_, verdict);
        if (verdict.kind == ChangeKind::NoChange) return;
        if (carryOut(names_, changes_, CaseDictionary(run_.fs, run_.dataDirectory), index, verdict))
            standing_ = changes_.standingChanges(names_.count());
    }

    // Enter: a same name replaced by its group's leader; a look-alike only after its box.
    // The leader has nothing to merge into and a name marked not the same is refused (a
    // beep); a name merged already says into which name.
    void merge() {
        const Row row = highlighted();
        const std::int32_t leader = leaderOf(row);
        if (row.index == leader || markedApart(row)) {
            screen_.beep();
            return;
        }
        const std::int32_t standing = standingOf(row.index);
        if (standing != ChangeList::kNoChange && standing != 0 && entryAt(row.index).useCount < 0) {
            showBox(mergedIntoLines(textOf(row.index), textOf(standing)), "Merged", "Hit any key to continue");
            redraw();
            return;
        }
        if (memberOf(row).kind == MemberKind::Alike &&
            !askF1(lookAlikeQuestion(textOf(row.index), usesOf(row.index), textOf(leader), usesOf(leader)), " Look-alike ")) {
            redraw();
            return;
        }
        recordMerge(row.index, leader);
        redraw();
    }

    // Del: the highlighted member marked not the same as its leader, in ZORBIK.NOT at once;
    // again on the same row, the mark taken back.
    void markNotTheSame() {
        const Row row = highlighted();
        const std::int32_t leader = leaderOf(row);
        if (row.index == leader || !markableName(textOf(row.index)) || !markableName(textOf(leader))) {
            screen_.beep();
            return;
        }
        const bool apart = !markedApart(row);
        try {
            appendNotTheSame(run_.fs, run_.dataDirectory, textOf(row.index), textOf(leader), apart);
        } catch (const FileError& error) {
            showBox({"The mark cannot be kept in " + std::string(kNotTheSameFileName) + ":", error.reason}, "Sorry",
                    "Hit any key to continue");
            redraw();
            return;
        }
        if (apart)
            apart_.insert({row.group, row.index});
        else
            apart_.erase({row.group, row.index});
        twoRowRedraw(highlight_);
    }

    // F6: every same name that is not marked in any way merged into its leader, after a box;
    // a group whose leader is marked, or has a change of its own, is passed over.
    void mergeEverySameName() {
        std::vector<std::pair<std::int32_t, std::int32_t>> merges;  // name, leader
        std::int64_t uses = 0;
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            const std::int32_t leader = groups_[g].front().index;
            if (entryAt(leader).useCount < 0 || standingOf(leader) != ChangeList::kNoChange) continue;  // refused
            for (const TableMember& member : groups_[g])
                if (member.kind == MemberKind::Same && entryAt(member.index).useCount > 0 && !apart_.count({g, member.index})) {
                    merges.emplace_back(member.index, leader);
                    uses += usesOf(member.index);
                }
        }
        if (merges.empty()) {
            screen_.beep();
            return;
        }
        if (askF1(everySameNameQuestion(static_cast<std::int64_t>(merges.size()), uses), " Same names "))
            for (const auto& [index, leader] : merges) recordMerge(index, leader);
        redraw();
    }

    // Ins: the highlighted name leads its group; the others follow by count, the group keeps
    // its place in the list, and the highlight goes with the name. Refused on a name marked
    // in any way: a merged name would leave every Enter of its group refused.
    void makeLeader() {
        const Row row = highlighted();
        TableGroup& group = groups_[row.group];
        if (group.front().index == row.index) return;
        if (entryAt(row.index).useCount < 0 || markedApart(row)) {
            screen_.beep();
            return;
        }
        // The marks not the same were made against the old leader: they go with the screen.
        std::erase_if(apart_, [&](const auto& mark) { return mark.first == row.group; });
        lead(group, row.index);
        listRows();
        showRow(firstRowOf(row.group));
    }

    std::int32_t firstRowOf(std::size_t group) const {
        std::int32_t first = 1;
        while (rows_[static_cast<std::size_t>(first - 1)].group != group) ++first;
        return first;
    }

    // The highlight on item: on the page shown when it is there, else on a page it begins.
    void showRow(std::int32_t item) {
        if (item >= pageStart_ && item < pageStart_ + kPageRows) {
            highlight_ = RowPlace{static_cast<int>(item - pageStart_) + 1, item};
            keepHighlight();
            drawPage(pageStart_);
        } else {
            drawPage(item);
        }
    }

    // Typed letters: the first leader whose name begins with the text typed so far, the
    // text in its box; a letter that no leader's name goes on with beeps.
    void findLeader(char c) {
        if (!search_.active()) {
            beforeSearch_ = highlight_;
            pageBeforeSearch_ = pageStart_;
        }
        const std::int32_t found = search_.extend(
            itemCount(),
            [&](std::int32_t item, std::string_view text) {
                const Row& row = rows_[static_cast<std::size_t>(item - 1)];
                return leaderOf(row) == row.index && beginsWithFolded(entryAt(row.index), text);
            },
            c);
        if (found == 0) {
            screen_.beep();
            return;
        }
        showFound(found);
    }

    // Backspace: the first match of the shorter text; with no text left, the search ends
    // where it began.
    void shortenSearch() {
        const std::int32_t found = search_.shorten();
        if (found != 0) return showFound(found);
        highlight_ = beforeSearch_;
        keepHighlight();
        drawPage(pageBeforeSearch_);
    }

    void showFound(std::int32_t item) {
        showRow(item);
        drawFindBox(screen_, search_.text());
        normalColours();
    }

    // The box goes and the help lines are whole again.
    void endSearch() {
        search_.clear();
        normalColours();
        eraseFindBox(screen_);
        drawHelpLines();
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
    std::vector<TableGroup> groups_;
    GroupingFacts facts_;
    std::vector<Row> rows_;
    std::vector<std::int32_t> standing_;  // by table index: the standing change, kNoChange where none
    std::set<std::pair<std::size_t, std::int32_t>> apart_;  // rows marked not the same: group, index
    TypeAhead search_;
    RowPlace beforeSearch_;
    std::int32_t pageBeforeSearch_ = 1;
};

}  // namespace

const ListKeys& similarNamesKeys() {
    using enum ListAction;
    static const ListKeys table =
        listKeys("similar names", {{"Up, Down", "the name above or below", {{keys::Up, Up}, {keys::Down, Down}}}},
                 {
                     {"Enter", "merge into the first of its group; a look-alike asks", {{keys::Enter, Merge}}},
                     {"Del", "not the same as the first; Del again: the same", {{keys::Del, NotTheSame}}},
                     {"F6", "merge every same name into the first of its group", {{keys::F6, MergeSameNames}}},
                     {"Ins", "make the name the first of its group", {{keys::Ins, MakeLeader}}},
                     {"Letters", "the first group whose first name begins with them", {}},
                     {"F4", "who uses the name", {{keys::F4, WhoUses}}},
                     {"Esc", "back to the name list", {{keys::Esc, Leave}}},
                 });
    return table;
}

ListEnd runSimilarNames(RunContext& run, NameTable& names, ChangeList& changes) {
    GroupingFacts facts;
    facts.references = &run.database.references;
    facts.notTheSame = readNotTheSame(run.fs, run.dataDirectory);
    names.dropIndex();  // the grouping needs the memory more than a name change its index
    std::vector<TableGroup> groups = similarGroupsOf(names, facts);
    if (groups.empty()) {
        showWindow(run.screen, run.messageBox, {"No two names of the list look", "like one name written in", "two ways."},
                   "Similar names", "Hit any key to continue");
        return ListEnd::Leave;
    }
    const ListEnd end = SimilarNames(run, names, changes, std::move(groups), std::move(facts)).run();
    // The pages the grouping freed go back to the system, so that the rewrite that may follow
    // does not grow the heap around the holes they leave.
    returnFreedMemory();
    return end;
}

}  // namespace vc
