// The expected outcome of a rewrite and the checks of a rewritten data directory.
#include "tests/support/RewriteModel.h"

#include <algorithm>
#include <map>
#include <set>

#include "paf/PafFiles.h"
#include "tests/support/PafDatabase.h"
#include "tests/support/TreeCheck.h"

namespace vc::test {

namespace {

// The two record files, on the format's layouts.
struct Layout {
    const char* file;
    RecordKind kind;
    int length;
    // Offset within the record of the byte that is 'D' when the record is deleted.
    int deletedOffset;
    // Offsets within the record of the name numbers it holds.
    std::vector<int> refs;
};

// The order matters: the model and the checks pair kLayouts[f] with the f-th of an array holding
// the individuals first and the marriages second.
const Layout kLayouts[] = {
    {"INDIV2", RecordKind::Individual, kIndividualRecordLength, kIndividualDeletedOffset,
     {individualRefOffsets.begin(), individualRefOffsets.end()}},
    {"MARR2", RecordKind::Marriage, kMarriageRecordLength, kMarriageDeletedOffset,
     {marriageRefOffsets.begin(), marriageRefOffsets.end()}},
};

// Trailing blanks and letter case do not count, so "name  " is special too.
bool special(const std::string& name) {
    std::string t = trimTrailingBlanks(name);
    return upperAscii(t) == "NAME";
}

std::int32_t countOf(const Bytes& file) { return static_cast<std::int32_t>(headerCount(file)); }

// Record 0 is the header, so a name number serves directly as a record index. There is no bounds
// check; callers first make sure that number lies between 1 and the count of names.
std::string textOfName(const Bytes& nameFile, int number) {
    return nameTextOf(nameFile.data() + static_cast<std::size_t>(number) * static_cast<std::size_t>(kNameRecordLength));
}

}  // namespace

// Works on old numbers throughout: the table may be in any order, so texts and counts are first
// put back at the positions the names had in the file. The old numbers must therefore be 1 to n,
// once each, and the changes must not point above n.
RewriteModel modelOf(RewriteRig& rig, const std::vector<std::pair<int, int>>& changes) {
    const int n = rig.state.counts.nameCount;
    std::vector<std::string> text(static_cast<std::size_t>(n) + 1);
    std::vector<int> count(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        NameEntry e = rig.entry(i);
        text[static_cast<std::size_t>(e.oldNumber)] = trimTrailingBlanks(nameField(e));
        count[static_cast<std::size_t>(e.oldNumber)] = e.useCount;
    }
    // A later change of the same name overrides an earlier one: (3, 5) followed by (3, 7) leaves 3
    // going to 7. Withdrawn changes are skipped, so 0 is never a key.
    std::map<int, int> target;
    for (auto [oldName, newName] : changes)
        if (oldName != 0) target[oldName] = newName;

    // The root is the first special name in file order that is not itself changed.
    int root = 0;
    for (int k = 1; k <= n && root == 0; ++k)
        if (special(text[static_cast<std::size_t>(k)]) && !target.count(k)) root = k;

    // The root survives even with no uses. Another name needs a use count above 0 in the edited
    // table and no change of its own; counts are taken as the table has them, not moved along the
    // changes.
    auto kept = [&](int k) { return k == root || (count[static_cast<std::size_t>(k)] > 0 && !target.count(k)); };

    RewriteModel model;
    model.referenceText.resize(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        int current = r;
        std::set<int> seen;
        // Follows a chain of changes to its end: with (2, 5) and (5, 9), references to 2 must name
        // 9. The seen set stops a cycle: with (2, 5) and (5, 2) the walk from 2 comes back to 2
        // and halts there.
        while (target.count(current) && current != 0 && !seen.count(current)) {
            seen.insert(current);
            current = target[current];
        }
        // A walk halted by a cycle still stands on a changed name, and one that reached 0 has no
        // name; both leave the reference without a text, as does an end that is not kept.
        bool ended = current != 0 && !target.count(current);
        if (ended && kept(current)) model.referenceText[static_cast<std::size_t>(r - 1)] = text[static_cast<std::size_t>(current)];
    }
    for (int k = 1; k <= n; ++k)
        if (kept(k)) model.keptNames.push_back(text[static_cast<std::size_t>(k)]);
    // A root can be added only in a place some dropped name has freed. With n = 5 and 4 names
    // kept, "Name" becomes the fifth; with all 5 kept the run must end instead. An empty list also
    // counts as having no room.
    if (root == 0) {
        if (static_cast<int>(model.keptNames.size()) == n)
            model.endsForLackOfRoom = true;
        else {
            model.rootAdded = true;
            model.keptNames.push_back("Name");
        }
    }
    // Sorted because checkRewrite compares the names as a collection, without regard to their
    // record order.
    std::sort(model.keptNames.begin(), model.keptNames.end());
    return model;
}

// Takes everything from the raw bytes: texts from NAME2, use counts from a fresh count of the live
// references, and the root from the first name that folds to "NAME". With no changes to follow, a
// name's references either keep its own text or have none.
RewriteModel modelOfUneditedRun(const Database& input) {
    const int n = countOf(input.names);
    std::vector<std::string> text(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        std::string name;
        for (std::size_t i = 0; i < 16; ++i) {
            std::size_t at = static_cast<std::size_t>(k * kNameRecordLength + kNameTextOffset) + i;
            // A text ends at a NUL, after 16 bytes or at the end of the file, so a name record
            // missing from a short file gives an empty text.
            if (at >= input.names.size() || input.names[at] == 0) break;
            name.push_back(static_cast<char>(input.names[at]));
        }
        text[static_cast<std::size_t>(k)] = upperAscii(trimTrailingBlanks(name));
    }
    std::vector<int> count(static_cast<std::size_t>(n) + 1, 0);
    const Bytes* files[] = {&input.individuals, &input.marriages};
    for (int f = 0; f < 2; ++f) {
        const Layout& layout = kLayouts[f];
        for (std::size_t i = 1; i <= static_cast<std::size_t>(countOf(*files[f])); ++i) {
            Bytes record = recordAt(*files[f], i, layout.length);
            if (record[static_cast<std::size_t>(layout.deletedOffset)] == 'D') continue;
            for (int offset : layout.refs) {
                int ref = nameNumberAt(record, offset);
                // Damaged references, zero, negative or above n, count for no name.
                if (ref >= 1 && ref <= n) ++count[static_cast<std::size_t>(ref)];
            }
        }
    }
    int root = 0;
    for (int k = 1; k <= n && root == 0; ++k)
        if (text[static_cast<std::size_t>(k)] == "NAME") root = k;
    RewriteModel model;
    for (int f = 0; f < 2; ++f) {
        const auto length = static_cast<std::size_t>(kLayouts[f].length);
        const std::size_t bytes = files[f]->size();
        // Records after the header, with the division rounded up. For a record length of 100, 250
        // bytes hold 2 (the second cut short), 300 also hold 2 and 301 hold 3; 100 bytes or fewer
        // hold none.
        const std::size_t held = bytes > length ? (bytes - 1) / length : 0;  // a cut-short last one counts
        if (static_cast<std::size_t>(countOf(*files[f])) > held) model.endsForDamagedHeader = true;
    }
    model.caseFolded = true;
    model.referenceText.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // The root is exempt from the use test here as well. An unused name is left without a
        // text, which no live reference can ask for.
        if (k != root && count[static_cast<std::size_t>(k)] == 0) continue;
        model.referenceText[static_cast<std::size_t>(k - 1)] = text[static_cast<std::size_t>(k)];
        model.keptNames.push_back(text[static_cast<std::size_t>(k)]);
    }
    // The same rule of room as in modelOf, but the added name is in capitals because all texts of
    // this model are folded.
    if (root == 0) {
        if (static_cast<int>(model.keptNames.size()) == n)
            model.endsForLackOfRoom = true;
        else {
            model.rootAdded = true;
            model.keptNames.push_back("NAME");
        }
    }
    std::sort(model.keptNames.begin(), model.keptNames.end());
    return model;
}

// The extension comes without its dot: "DAT" for the current files, "OLD" for those the rotation
// set aside.
Database readDatabase(const TempDir& dir, const char* extension) {
    return Database{dir.read(std::string("NAME2.") + extension), dir.read(std::string("INDIV2.") + extension),
                    dir.read(std::string("MARR2.") + extension)};
}

// Meant for a run that completed: the model's two flags for a run that ends early are not looked
// at, so the caller has to deal with those cases first. Checks that later ones depend on return or
// skip a file when they fail, since the code after them would index past the data.
std::vector<std::string> checkRewrite(const TempDir& dir, const Database& input, const RewriteModel& model) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& p) {
        // The cap of 20 keeps one systematic error from filling the failure message with a line
        // for every record.
        if (problems.size() < 20) problems.push_back(p);
    };

    // Every rewrite adds its section to the change log once the rotation is complete.
    const std::vector<std::string> files = {"INDIV2.DAT", "INDIV2.OLD", "MARR2.DAT", "MARR2.OLD",
                                            "NAME2.DAT",  "NAME2.OLD",  "ZORBIK.LOG"};
    // The whole listing is compared, in order, so a leftover working file is as much a failure as
    // a missing one.
    if (dir.listing() != files) {
        std::string listing;
        for (const std::string& f : dir.listing()) listing += f + " ";
        problem("directory holds " + listing);
        return problems;
    }
    Database old = readDatabase(dir, "OLD");
    if (old.names != input.names) problem("NAME2.OLD differs from the input");
    if (old.individuals != input.individuals) problem("INDIV2.OLD differs from the input");
    if (old.marriages != input.marriages) problem("MARR2.OLD differs from the input");

    Bytes names = dir.read("NAME2.DAT");
    const int s = static_cast<int>(model.keptNames.size());
    std::string digits = std::to_string(s);
    // The count is padded to 9 characters. For 12 names this gives a blank, "12", seven blanks, "
    // 0" and nine blanks, 21 bytes in all.
    std::string header = " " + digits + std::string(9 - digits.size(), ' ') + " 0" + std::string(9, ' ');
    if (names.size() != static_cast<std::size_t>((s + 1) * kNameRecordLength)) {
        problem("NAME2.DAT has " + std::to_string(names.size()) + " bytes for " + digits + " names");
        return problems;
    }
    if (std::string(names.begin(), names.begin() + kNameRecordLength) != header) problem("NAME2.DAT header");
    // Element 0 of the tree is name number 1. It exists because a completed run has at least the
    // root among its kept names.
    std::vector<TreeNode> tree = treeOfNameFile(names);
    std::vector<std::string> written;
    for (int k = 1; k <= s; ++k) {
        // The last byte of the text field must be NUL, so that even the longest name is
        // terminated.
        if (names[static_cast<std::size_t>(k * kNameRecordLength + kNameTextOffset + kNameTextBytes - 1)] != 0) problem("name " + std::to_string(k) + " has no NUL");
        const std::string& name = tree[static_cast<std::size_t>(k - 1)].name;
        written.push_back(model.caseFolded ? upperAscii(name) : name);
    }
    std::sort(written.begin(), written.end());
    // Comparing sorted lists rather than sets means that a name written twice or lost once is
    // noticed.
    if (written != model.keptNames) problem("the kept names differ");
    // The root has to be name number 1; the message counts the header as record 1, hence record 2.
    if (!special(tree[0].name)) problem("record 2 holds " + tree[0].name);
    if (std::string why = checkTree(tree); !why.empty()) problem("tree: " + why);

    const int n = static_cast<int>(model.referenceText.size());
    const Bytes* inputs[] = {&input.individuals, &input.marriages};
    for (int f = 0; f < 2; ++f) {
        const Layout& layout = kLayouts[f];
        const Bytes& in = *inputs[f];
        Bytes out = dir.read(std::string(layout.file) + ".DAT");
        const std::int32_t count = countOf(in);
        if (out.size() != static_cast<std::size_t>(count + 1) * static_cast<std::size_t>(layout.length)) {
            problem(std::string(layout.file) + ".DAT has " + std::to_string(out.size()) + " bytes");
            // The record loop below relies on the exact size, so this file is given up and the
            // other one is still checked.
            continue;
        }
        if (recordAt(out, 0, layout.length) != recordAt(in, 0, layout.length)) problem(std::string(layout.file) + " header");
        for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
            Bytes before = recordAt(in, i, layout.length);
            Bytes after = recordAt(out, i, layout.length);
            std::string where = std::string(layout.file) + " record " + std::to_string(i + 1);
            // A deleted record must come through byte for byte, its old name numbers included,
            // even though these may no longer fit the new name file.
            if (before[static_cast<std::size_t>(layout.deletedOffset)] == 'D') {
                if (before != after) problem(where + ": deleted record changed");
                continue;
            }
            for (int offset : layout.refs) {
                int oldRef = nameNumberAt(before, offset);
                int newRef = nameNumberAt(after, offset);
                // No text is wanted when the old number was outside 1 to n or the model gives that
                // name none; the new number must then be 0. With n = 40, an old reference to 57
                // has to become 0.
                std::optional<std::string> want;
                if (oldRef >= 1 && oldRef <= n) want = model.referenceText[static_cast<std::size_t>(oldRef - 1)];
                if (!want) {
                    if (newRef != 0) problem(where + " offset " + std::to_string(offset) + ": " + std::to_string(newRef) + " for no name");
                } else if (newRef < 1 || newRef > s) {
                    problem(where + " offset " + std::to_string(offset) + ": " + std::to_string(newRef) + " for " + *want);
                } else if (std::string got = textOfName(names, newRef); (model.caseFolded ? upperAscii(got) : got) != *want) {
                    problem(where + " offset " + std::to_string(offset) + ": names " + textOfName(names, newRef) +
                            " instead of " + *want);
                }
            }
            if (!otherBytesDiffer(layout.kind, before, after).empty()) problem(where + ": bytes other than references changed");
        }
    }
    return problems;
}

// Deleted records add nothing, and a number outside the name file gives an empty text just as 0
// does. Two directories with the same live records thus give lists that can be compared place by
// place.
std::vector<std::string> referenceTexts(const TempDir& dir) {
    Bytes names = dir.read("NAME2.DAT");
    // The number of names comes from the file's size, less the header record, not from the count
    // in the header.
    const int s = static_cast<int>(names.size() / static_cast<std::size_t>(kNameRecordLength)) - 1;
    std::vector<std::string> texts;
    for (const Layout& layout : kLayouts) {
        Bytes file = dir.read(std::string(layout.file) + ".DAT");
        const std::int32_t count = countOf(file);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
            Bytes record = recordAt(file, i, layout.length);
            if (record[static_cast<std::size_t>(layout.deletedOffset)] == 'D') continue;
            for (int offset : layout.refs) {
                int ref = nameNumberAt(record, offset);
                texts.push_back(ref >= 1 && ref <= s ? textOfName(names, ref) : std::string());
            }
        }
    }
    return texts;
}

// Stops at the first text whose folded form is already in the set, so "Smith" beside "SMITH" gives
// false.
bool namesDifferInMoreThanCase(const Bytes& nameFile) {
    std::set<std::string> folded;
    for (const std::string& text : namesOf(nameFile))
        if (!folded.insert(upperAscii(text)).second) return false;
    return true;
}

// Marks the name numbers found in live records, then looks for one left unmarked.
bool everyNameIsReferenced(const TempDir& dir) {
    Bytes names = dir.read("NAME2.DAT");
    const int s = static_cast<int>(names.size() / static_cast<std::size_t>(kNameRecordLength)) - 1;
    std::vector<bool> used(static_cast<std::size_t>(s) + 1, false);
    for (const Layout& layout : kLayouts) {
        Bytes file = dir.read(std::string(layout.file) + ".DAT");
        const std::int32_t count = countOf(file);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
            Bytes record = recordAt(file, i, layout.length);
            if (record[static_cast<std::size_t>(layout.deletedOffset)] == 'D') continue;
            for (int offset : layout.refs) {
                int ref = nameNumberAt(record, offset);
                if (ref >= 1 && ref <= s) used[static_cast<std::size_t>(ref)] = true;
            }
        }
    }
    // Starts at 2 because the root is kept whether or not a record uses it.
    for (int k = 2; k <= s; ++k)
        if (!used[static_cast<std::size_t>(k)]) return false;
    return true;
}

}  // namespace vc::test
