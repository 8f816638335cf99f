// checkChangeScript: each line as the change dialog takes it (the refusal of the special
// name, a letter case, a rename in place, a replacement and its refusals, a deletion and
// its boxes), a merge line as Enter in the similar names takes it, and the script's own
// refusals: a name changed twice, a deletion of a name that another is merged into.
#include "shell/ScriptCheck.h"

#include <cstdlib>

#include "core/NameChange.h"
#include "platform/AsciiLetters.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

// The dialog's box of a replacement by a marked name, said on one line. The change set's own
// judgement asks CHANGES.LST which names are marked; the script is judged before anything is
// written, with the marks of its own lines.
const char* const kMarkedReplacement =
    "The replacement name is marked for replacement or deletion.  You cannot do this with this ZORBIK version.";

class Checker {
public:
    Checker(NameTable& names, const std::vector<std::string>& stored)
        : names_(names), stored_(stored), indexOf_(stored.size(), 0), changedBy_(stored.size(), 0),
          targetOf_(stored.size(), 0), recorded_(stored.size(), false) {
        for (std::int32_t k = 1; k <= names.count(); ++k) {
            const std::int32_t number = names.entry(k).oldNumber;
            if (number >= 1 && number < static_cast<std::int32_t>(indexOf_.size()))
                indexOf_[static_cast<std::size_t>(number)] = k;
        }
    }

    ScriptVerdict check(const ScriptLine& line) {
        ScriptVerdict v;
        v.lineNumber = line.lineNumber;
        v.number = line.number;
        if (line.number >= static_cast<std::int32_t>(indexOf_.size()) || indexOf_[at(line.number)] == 0)
            return refuse(v, "there is no name " + std::to_string(line.number) + " (NAME2.DAT holds " +
                                 std::to_string(static_cast<std::int32_t>(indexOf_.size()) - 1) + " names)");
        v.k = indexOf_[at(line.number)];
        const NameEntry current = names_.entry(v.k);
        v.oldText = trimTrailingBlanks(nameField(current));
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
        return remember(typed(v, current, line.text));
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

    // What typing text into the dialog on entry k does.
    ScriptVerdict typed(ScriptVerdict& v, const NameEntry& current, const std::string& text) {
        NameEntry wanted = current;
        setNameField(wanted, text);
        v.newText = text;
        if (upperAscii(nameField(wanted)) == upperAscii(nameField(current))) {
            v.effect = ScriptEffect::LetterCase;
            names_.setEntry(v.k, wanted);
            return v;
        }
        const std::int32_t j = names_.findName(nameField(wanted));
        if (j < 0) {
            v.effect = ScriptEffect::NewSpelling;
            names_.setEntry(v.k, wanted);
            return v;
        }
        return replacement(v, j);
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
        return replacement(v, indexOf_[at(numbers.front())]);
    }

    // The replacement of k by j, with the dialog's refusal of a marked replacement.
    ScriptVerdict replacement(ScriptVerdict& v, std::int32_t j) {
        NameEntry target = names_.entry(j);
        if (target.useCount < 0 || recorded_[at(target.oldNumber)]) return refuse(v, kMarkedReplacement);
        if (target.useCount == 0) {
            target.useCount = 1;
            names_.setEntry(j, target);
        }
        v.effect = ScriptEffect::Merge;
        v.j = j;
        v.newText = trimTrailingBlanks(nameField(target));
        mark(v);
        targetOf_[at(target.oldNumber)] = v.lineNumber;
        return v;
    }

    // Ctrl-F10 as the change set judges it, and the script's own refusal of a deletion that
    // would take the uses of a name merged into this one.
    ScriptVerdict deletion(ScriptVerdict& v) {
        const ChangeVerdict verdict = judgeDeletion(names_, v.k);
        if (verdict.kind == ChangeKind::Refused) return refuse(v, verdictLine(verdict));
        if (const int earlier = targetOf_[at(v.number)]; earlier != 0)
            return refuse(v, "line " + std::to_string(earlier) +
                                 " merges a name into this one, whose uses would be lost with it");
        if (verdict.kind != ChangeKind::Deletion) return note(v, verdictLine(verdict));
        v.effect = ScriptEffect::Delete;
        mark(v);
        return v;
    }

    // The name's count made negative, as a recorded change leaves it.
    void mark(ScriptVerdict& v) {
        NameEntry changed = names_.entry(v.k);
        recorded_[at(v.number)] = true;
        v.uses = std::abs(changed.useCount);
        changed.useCount = -std::abs(changed.useCount);
        names_.setEntry(v.k, changed);
    }

    NameTable& names_;
    const std::vector<std::string>& stored_;
    std::vector<std::int32_t> indexOf_;  // record number -> table index
    std::vector<int> changedBy_;         // record number -> the line that changed it
    std::vector<int> targetOf_;          // record number -> a line that merged a name into it
    // record number -> replaced or deleted: marked, even a name of count 0 whose count stays 0
    std::vector<bool> recorded_;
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
