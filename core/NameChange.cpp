// The rules of a change of a name: the special name, a replacement that is marked itself or
// has a change of its own, a deletion of a marked or unused name; and their carrying out.
#include "core/NameChange.h"

#include <cstdlib>

namespace vc {

namespace {

ChangeVerdict refused(std::vector<std::string> lines) {
    return ChangeVerdict{ChangeKind::Refused, 0, {}, "Sorry", std::move(lines)};
}

ChangeVerdict specialNameRefusal() {
    return refused({"Name is a special case in the", "PAF database.  Therefore, you", "can not change it in anyway."});
}

ChangeVerdict spelled(ChangeKind kind, std::string field) {
    return ChangeVerdict{kind, 0, std::move(field), {}, {}};
}

// An entry marked for replacement or deletion (a negative count) or one that has a change of
// its own counts as marked, whatever its count says: a name of count 0 stays at 0 when it is
// replaced.
bool isMarked(const NameTable& names, ChangeList& changes, std::int32_t j) {
    return names.entry(j).useCount < 0 || changes.hasStandingChange(j);
}

}  // namespace

std::optional<ChangeVerdict> refusalToOpen(const NameTable& names, std::int32_t k) {
    if (isSpecialName(nameField(names.entry(k)))) return specialNameRefusal();
    return std::nullopt;
}

ChangeVerdict judgeNewName(const NameTable& names, ChangeList& changes, std::int32_t k, std::string_view typed) {
    if (auto refusal = refusalToOpen(names, k)) return *refusal;
    if (typed.empty()) return ChangeVerdict{};
    NameEntry wanted{};
    setNameField(wanted, typed);
    const std::string p = nameField(wanted);
    if (upperAscii(p) == upperAscii(nameField(names.entry(k)))) return spelled(ChangeKind::LetterCase, p);
    const std::int32_t j = names.findName(p);
    if (j < 0) return spelled(ChangeKind::NewSpelling, p);
    return judgeReplacement(names, changes, k, j);
}

ChangeVerdict judgeDeletion(const NameTable& names, std::int32_t k) {
    if (auto refusal = refusalToOpen(names, k)) return *refusal;
    const std::int32_t count = names.entry(k).useCount;
    if (count < 0)
        return refused({"This name is already slated for", "replacement.  Therefore, you", "can not delete it on your part"});
    if (count == 0)
        return ChangeVerdict{ChangeKind::NoChange, 0, {}, "Reminder",
                             {"Any name with a zero (0) count", "will be deleted from NAME2.DAT",
                              "without any action on your part"}};
    return ChangeVerdict{ChangeKind::Deletion, 0, {}, {}, {}};
}

ChangeVerdict judgeReplacement(const NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t j) {
    if (auto refusal = refusalToOpen(names, k)) return *refusal;
    // A marked replacement would start a chain that could close on itself and take the
    // references of both names with it.
    if (isMarked(names, changes, j))
        return refused({"The replacement name is marked for", "replacement or deletion.  You cannot",
                        "do this with this ZORBIK version."});
    return ChangeVerdict{ChangeKind::Merge, j, {}, {}, {}};
}

ChangeVerdict judgeMerge(const NameTable& names, ChangeList& changes, std::int32_t k, std::int32_t leader) {
    if (k == leader) return ChangeVerdict{ChangeKind::NoChange, 0, {}, {}, {"It is the first of its group."}};
    // Not recorded twice: withdrawing one of two such records in the review would make the
    // name's count positive while the other still takes its references.
    if (names.entry(k).useCount < 0) {
        const std::vector<std::int32_t> standing = changes.standingChanges(names.count());
        if (standing[static_cast<std::size_t>(k)] == leader)
            return ChangeVerdict{ChangeKind::NoChange, 0, {}, {}, {"It is merged into the first of its group already."}};
    }
    return judgeReplacement(names, changes, k, leader);
}

bool carryOut(NameTable& names, ChangeList& changes, const CaseDictionary& dictionary, std::int32_t k,
              const ChangeVerdict& verdict) {
    const bool recorded = carryOut(names, changes, k, verdict);
    if (verdict.kind == ChangeKind::LetterCase) dictionary.append(trimTrailingBlanks(verdict.spelling));
    return recorded;
}

bool carryOut(NameTable& names, ChangeList& changes, std::int32_t k, const ChangeVerdict& verdict) {
    switch (verdict.kind) {
        case ChangeKind::LetterCase:
        case ChangeKind::NewSpelling: {
            NameEntry renamed = names.entry(k);
            setNameField(renamed, verdict.spelling);
            names.setEntry(k, renamed);
            return false;
        }
        case ChangeKind::Merge: {
            NameEntry replacement = names.entry(verdict.into);
            if (replacement.useCount == 0) {
                // An unused replacement would be dropped by the rewrite; one use keeps it.
                replacement.useCount = 1;
                names.setEntry(verdict.into, replacement);
            }
            [[fallthrough]];
        }
        case ChangeKind::Deletion: {
            changes.append(k, verdict.kind == ChangeKind::Merge ? verdict.into : 0);
            NameEntry changed = names.entry(k);
            changed.useCount = -std::abs(changed.useCount);
            names.setEntry(k, changed);
            return true;
        }
        case ChangeKind::NoChange:
        case ChangeKind::Refused: return false;
    }
    return false;
}

void withdrawChange(NameTable& names, ChangeList& changes, std::int32_t r) {
    const TableChange change = changes.tableChange(r);
    NameEntry marked = names.entry(change.oldIndex);
    if (marked.useCount < 0) {
        marked.useCount = -marked.useCount;
        names.setEntry(change.oldIndex, marked);
    }
    changes.withdraw(r);
}

std::string verdictLine(const ChangeVerdict& verdict) {
    std::string line;
    for (const std::string& part : verdict.lines) line += (line.empty() ? "" : " ") + part;
    return line;
}

}  // namespace vc
