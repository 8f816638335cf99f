// checkChangeScript: each line judged by the change rules on an in-memory change set, as the
// change dialog takes it (typed text, a deletion), a merge line as Enter in the similar names
// takes it, and what only a script can ask: a name changed twice, a deletion of a name that
// another is merged into, a merge into itself or into a text that no one name is stored as.
#include "shell/ScriptCheck.h"

#include <cstdlib>

#include "core/ChangeList.h"
#include "core/NameChange.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

class Checker {
public:
    Checker(NameTable& names, const std::vector<std::string>& stored)
        : names_(names), stored_(stored), indexOf_(stored.size(), 0), changedBy_(stored.size(), 0),
          targetOf_(stored.size(), 0) {
        for (std::int32_t k = 1; k <= names.count(); ++k) {
            const std::int32_t number = names.entry(k).oldNumber;
            if (number >= 1 && number < static_cast<std::int32_t>(indexOf_.size()))
                indexOf_[static_cast<std::size_t>(number)] = k;
        }
        // The marks of the script's own lines, judged before anything is written.
        changes_.openInMemory();
    }

    ScriptVerdict check(const ScriptLine& line) {
        ScriptVerdict v;
        v.lineNumber = line.lineNumber;
        v.number = line.number;
        if (line.number >= static_cast<std::int32_t>(indexOf_.size()) || indexOf_[at(line.number)] == 0)
            return refuse(v, "there is no name " + std::to_string(line.number) + " (NAME2.DAT holds " +
                                 std::to_string(static_cast<std::int32_t>(indexOf_.size()) - 1) + " names)");
        v.k = indexOf_[at(line.number)];
        v.oldText = trimTrailingBlanks(nameField(names_.entry(v.k)));
        if (line.action == ScriptAction::Text && line.text == stored_[at(line.number)]) return v;
        if (line.action == ScriptAction::Text && line.text.empty())
            return note(v, "an empty name changes nothing (write delete in the count column to delete a name)");
        if (const int earlier = changedBy_[at(line.number)]; earlier != 0)
            return refuse(v, "this name is changed by line " + std::to_string(earlier) + " already");
        if (const auto refusal = refusalToOpen(names_, v.k)) return refuse(v, verdictLine(*refusal));
        switch (line.action) {
            case ScriptAction::Delete:
                return remember(deletion(v));
            case ScriptAction::Merge:
                return remember(merge(v, line.text));
            case ScriptAction::Text:
                break;
        }
        v.newText = line.text;
        return remember(made(v, judgeNewName(names_, changes_, v.k, line.text)));
    }

private:
    static std::size_t at(std::int32_t number) { return static_cast<std::size_t>(number); }

    static ScriptVerdict refuse(ScriptVerdict& v, std::string reason) {
        v.effect = ScriptEffect::Refused;
        v.reason = std::move(reason);
        return v;
    }
    static ScriptVerdict note(ScriptVerdict& v, std::string reason) {
        v.effect = ScriptEffect::Note;
        v.reason = std::move(reason);
        return v;
    }

    ScriptVerdict remember(ScriptVerdict v) {
        if (changes(v)) changedBy_[at(v.number)] = v.lineNumber;
        return v;
    }

    // A merge line: into the name whose stored text the name column gives, letter case and all.
    ScriptVerdict merge(ScriptVerdict& v, const std::string& text) {
        std::vector<std::int32_t> numbers;
        for (std::size_t n = 1; n < stored_.size(); ++n)
            if (stored_[n] == text) numbers.push_back(static_cast<std::int32_t>(n));
        if (numbers.empty()) return refuse(v, "no name is stored as the text of its name column");
        if (numbers.size() > 1) {
            std::string list;
            for (std::int32_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
            return refuse(v, "names " + list + " are all stored as the text of its name column");
        }
        if (numbers.front() == v.number) return refuse(v, "a name cannot be merged into itself");
        return made(v, judgeMerge(names_, changes_, v.k, indexOf_[at(numbers.front())]));
    }

    // Ctrl-F10, and the script's own refusal of a deletion that would take the uses of a name
    // merged into this one.
    ScriptVerdict deletion(ScriptVerdict& v) {
        const ChangeVerdict verdict = judgeDeletion(names_, v.k);
        if (verdict.kind == ChangeKind::Refused) return refuse(v, verdictLine(verdict));
        if (const int earlier = targetOf_[at(v.number)]; earlier != 0)
            return refuse(v, "line " + std::to_string(earlier) +
                                 " merges a name into this one, whose uses would be lost with it");
        return made(v, verdict);
    }

    // The verdict as the line's effect, and its change made in the table and the change set.
    ScriptVerdict made(ScriptVerdict& v, const ChangeVerdict& verdict) {
        switch (verdict.kind) {
            case ChangeKind::Refused: return refuse(v, verdictLine(verdict));
            case ChangeKind::NoChange: return verdict.lines.empty() ? v : note(v, verdictLine(verdict));
            case ChangeKind::LetterCase: v.effect = ScriptEffect::LetterCase; break;
            case ChangeKind::NewSpelling: v.effect = ScriptEffect::NewSpelling; break;
            case ChangeKind::Merge: v.effect = ScriptEffect::Merge; break;
            case ChangeKind::Deletion: v.effect = ScriptEffect::Delete; break;
        }
        if (v.effect == ScriptEffect::Merge || v.effect == ScriptEffect::Delete)
            v.uses = std::abs(names_.entry(v.k).useCount);
        carryOut(names_, changes_, v.k, verdict);
        if (verdict.kind == ChangeKind::Merge) {
            const NameEntry target = names_.entry(verdict.into);
            v.j = verdict.into;
            v.newText = trimTrailingBlanks(nameField(target));
            targetOf_[at(target.oldNumber)] = v.lineNumber;
        }
        return v;
    }

    NameTable& names_;
    const std::vector<std::string>& stored_;
    ChangeList changes_;
    std::vector<std::int32_t> indexOf_;  // record number -> table index
    std::vector<int> changedBy_;         // record number -> the line that changed it
    std::vector<int> targetOf_;          // record number -> a line that merged a name into it
};

}  // namespace

bool changes(const ScriptVerdict& verdict) {
    switch (verdict.effect) {
        case ScriptEffect::LetterCase:
        case ScriptEffect::NewSpelling:
        case ScriptEffect::Merge:
        case ScriptEffect::Delete:
            return true;
        default:
            return false;
    }
}

std::vector<ScriptVerdict> checkChangeScript(const ChangeScript& script, NameTable& names,
                                             const std::vector<std::string>& stored) {
    Checker checker(names, stored);
    std::vector<ScriptVerdict> verdicts;
    std::size_t refusal = 0;
    auto refusalsBefore = [&](int lineNumber) {
        for (; refusal < script.refusals.size() && script.refusals[refusal].lineNumber < lineNumber; ++refusal) {
            ScriptVerdict v;
            v.lineNumber = script.refusals[refusal].lineNumber;
            v.effect = ScriptEffect::Refused;
            v.reason = script.refusals[refusal].reason;
            verdicts.push_back(std::move(v));
        }
    };
    for (const ScriptLine& line : script.lines) {
        refusalsBefore(line.lineNumber);
        verdicts.push_back(checker.check(line));
    }
    refusalsBefore(INT32_MAX);
    return verdicts;
}

}  // namespace vc
