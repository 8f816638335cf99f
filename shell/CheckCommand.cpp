// runCheckCommand: the header counts against the files, the tree walked from the root (links
// in range, each name reached once, in order of the name sort), the references of the live
// individuals and marriages; unused names, letter-case twins and the root as notes.
#include "shell/CheckCommand.h"

#include <map>
#include <utility>
#include <vector>

#include "core/ReferenceIndex.h"
#include "paf/DatabaseImage.h"
#include "paf/TreeOrder.h"
#include "platform/ShellText.h"
#include "shell/ToolDirectory.h"
#include "store/NameEntry.h"

namespace vc {

namespace {


class Findings {
public:
    explicit Findings(std::ostream& out) : out_(out) {}
    void problem(const std::string& text) {
        out_ << "problem: " << text << '\n';
        ++problems_;
    }
    void note(const std::string& text) {
        notes_.push_back(text);
    }
    // Notes come after the problems, so that the problems are read first.
    void printNotes() {
        for (const std::string& text : notes_) out_ << "note: " << text << '\n';
    }
    int problems() const { return problems_; }
    std::size_t notes() const { return notes_.size(); }

private:
    std::ostream& out_;
    int problems_ = 0;
    std::vector<std::string> notes_;
};

std::string plural(std::int64_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The header of a file against what it holds; returns the records that may be read.
std::int64_t checkHeader(const FileImage& file, const std::string& what, Findings& findings) {
    if (!file.present) {
        findings.note(file.name + " is missing; it counts as empty");
        return 0;
    }
    const RecordHeader header = file.header();
    const std::uint64_t length = static_cast<std::uint64_t>(file.recordLength);
    const std::int64_t cutShort = file.size > length ? static_cast<std::int64_t>(file.size % length) : 0;
    if (header.digits.empty()) {
        if (header.recordsHeld > 0)
            findings.problem(file.name + ": the header holds no record count, but the file holds " +
                             plural(header.recordsHeld, "record", "records"));
        return 0;
    }
    if (header.tooLarge || header.count > header.recordsHeld) {
        findings.problem(file.name + ": the header counts " + (header.tooLarge ? header.digits : std::to_string(header.count)) +
                         " " + what + ", but the file holds " + plural(header.recordsHeld, "record", "records"));
        return header.recordsHeld;
    }
    if (cutShort != 0 && header.count == header.recordsHeld)
        findings.note(file.name + ": the last record is cut short (" + std::to_string(cutShort) + " of " +
                      std::to_string(file.recordLength) + " bytes); the rest reads as zeros");
    if (header.recordsHeld > header.count)
        findings.note(file.name + ": " + plural(header.recordsHeld - header.count, "record", "records") +
                      " after the counted ones are not part of the database");
    return header.count;
}

struct Name {
    std::string text;
    std::int32_t left = 0;
    std::int32_t right = 0;
};

std::string named(std::int32_t k, const std::vector<Name>& names) {
    return "name " + std::to_string(k) + " (" + shellText(names[static_cast<std::size_t>(k)].text) + ")";
}

bool inRange(std::int32_t link, std::int32_t n) { return link >= 0 && link <= n; }

// Walks the tree in order from the root, name 1: each link in range, each name reached once,
// and the names in the order of the name sort.
void checkTree(const std::vector<Name>& names, std::int32_t n, Findings& findings) {
    for (std::int32_t k = 1; k <= n; ++k) {
        const Name& name = names[static_cast<std::size_t>(k)];
        if (!inRange(name.left, n))
            findings.problem("NAME2.DAT " + named(k, names) + ": its left link " + std::to_string(name.left) +
                             " is outside 0 to " + std::to_string(n));
        if (!inRange(name.right, n))
            findings.problem("NAME2.DAT " + named(k, names) + ": its right link " + std::to_string(name.right) +
                             " is outside 0 to " + std::to_string(n));
    }
    if (n < 1) return;

    std::vector<bool> reached(static_cast<std::size_t>(n) + 1, false);
    // An in-order walk without recursion: the stack holds the names whose left side is done.
    std::vector<std::int32_t> stack;
    std::int32_t previous = 0;
    auto enter = [&](std::int32_t from, const char* side, std::int32_t k) {
        // Follows the left spine from k, stopping at a name already reached.
        while (k != 0 && inRange(k, n)) {
            if (reached[static_cast<std::size_t>(k)]) {
                findings.problem("NAME2.DAT " + named(from, names) + ": its " + side + " link leads to " + named(k, names) +
                                 ", which is already reached from the root (a cycle or a shared branch)");
                return;
            }
            reached[static_cast<std::size_t>(k)] = true;
            stack.push_back(k);
            from = k;
            side = "left";
            k = names[static_cast<std::size_t>(k)].left;
        }
    };
    reached[1] = true;
    stack.push_back(1);
    enter(1, "left", names[1].left);
    while (!stack.empty()) {
        const std::int32_t k = stack.back();
        stack.pop_back();
        if (previous != 0 &&
            treeOrderBefore(names[static_cast<std::size_t>(k)].text, names[static_cast<std::size_t>(previous)].text))
            findings.problem("NAME2.DAT " + named(k, names) + " is out of order: the tree puts it after " +
                             named(previous, names) + ", which sorts after it");
        previous = k;
        enter(k, "right", names[static_cast<std::size_t>(k)].right);
    }
    for (std::int32_t k = 1; k <= n; ++k)
        if (!reached[static_cast<std::size_t>(k)])
            findings.problem("NAME2.DAT " + named(k, names) + " is not reached from the root");
}

// Whether any reference field of a record lies outside 0 to n, each offset laid out in place.
template <const auto& offsets, std::size_t... field>
bool anyOutside(const std::uint8_t* record, std::int32_t n, std::index_sequence<field...>) {
    bool outside = false;
    ((outside |= decodeNumber(record + offsets[field]) < 0 || decodeNumber(record + offsets[field]) > n), ...);
    return outside;
}

// The records are looked at in place; only one with a reference outside 0 to n is gone through
// field by field for its lines.
template <const auto& offsets>
void checkReferences(const FileImage& file, std::int64_t records, RecordKind kind, const char* what, std::int32_t n,
                     Findings& findings) {
    file.visitRecords(2, records + 1, [&](std::int64_t r, const std::uint8_t* record) {
        if (isDeleted(record, kind)) return;
        if (!anyOutside<offsets>(record, n, std::make_index_sequence<offsets.size()>{})) return;
        const std::int64_t i = r - 1;
        for (int offset : offsets) {
            const std::int16_t number = decodeNumber(record + offset);
            if (number >= 0 && number <= n) continue;
            findings.problem(file.name + " " + what + " " + std::to_string(i) + " (record " + std::to_string(i + 1) +
                             "): the name reference at offset " + std::to_string(offset) + " is " +
                             std::to_string(number) + ", outside 0 to " + std::to_string(n));
        }
    });
}

void checkNames(const std::vector<Name>& names, const ReferenceIndex& references, std::int32_t n,
                Findings& findings) {
    if (n >= 1 && !isSpecialName(names[1].text))
        findings.note("NAME2.DAT " + named(1, names) + " is the root of the tree, but it is not the special name Name");
    std::map<std::string, std::vector<std::int32_t>> byLetters;
    for (std::int32_t k = 1; k <= n; ++k) {
        byLetters[upperAscii(names[static_cast<std::size_t>(k)].text)].push_back(k);
        const bool keptRoot = k == 1 && isSpecialName(names[1].text);
        if (references.uses(k) == 0 && !keptRoot)
            findings.note("NAME2.DAT " + named(k, names) + " is not used");
    }
    for (const auto& [letters, group] : byLetters) {
        if (group.size() < 2) continue;
        std::string text = "NAME2.DAT";
        for (std::size_t i = 0; i < group.size(); ++i)
            text += std::string(i == 0 ? " names " : i + 1 == group.size() ? " and " : ", ") +
                    std::to_string(group[i]) + " (" + shellText(names[static_cast<std::size_t>(group[i])].text) + ")";
        findings.note(text + " differ only in letter case");
    }
}

}  // namespace

int runCheckCommand(FileSystem& fs, const std::string& argument, std::ostream& out, std::ostream& err) {
    return lookAtDatabase(fs, argument, err, [&](const std::string& directory, const DatabaseImage& image) {
        Findings findings(out);
        if (const std::string damage = headerlessNameFile(image.names); !damage.empty()) findings.problem(damage);
        std::int64_t nameRecords = checkHeader(image.names, "names", findings);
        const RecordHeader nameHeader = image.names.header();
        if (!nameHeader.digits.empty() && !nameHeader.tooLarge && (nameHeader.count < 1 || nameHeader.count > kMaxNameCount))
            findings.problem("NAME2.DAT: the header counts " + std::to_string(nameHeader.count) +
                             " names; a database holds 1 to 32767");
        const std::int32_t n = static_cast<std::int32_t>(std::min<std::int64_t>(nameRecords, kMaxNameCount));
        const std::int64_t individuals = checkHeader(image.individuals, "individuals", findings);
        const std::int64_t marriages = checkHeader(image.marriages, "marriages", findings);

        std::vector<Name> names(static_cast<std::size_t>(n) + 1);
        for (std::int32_t k = 1; k <= n; ++k) {
            const std::vector<std::uint8_t> record = image.names.record(k + 1);
            names[static_cast<std::size_t>(k)] = Name{nameTextOf(record), decodeNumber(record.data()),
                                                      decodeNumber(record.data() + kNameTextOffset + kNameTextBytes)};
        }
        checkTree(names, n, findings);
        checkReferences<individualRefOffsets>(image.individuals, individuals, RecordKind::Individual, "individual", n,
                                              findings);
        checkReferences<marriageRefOffsets>(image.marriages, marriages, RecordKind::Marriage, "marriage", n, findings);
        checkNames(names, indexReferences(image, n), n, findings);
        findings.printNotes();

        out << "Checked " << directory << ": " << plural(n, "name", "names") << ", "
            << plural(individuals, "individual", "individuals") << ", " << plural(marriages, "marriage", "marriages")
            << "; " << plural(findings.problems(), "problem", "problems") << ", "
            << plural(static_cast<std::int64_t>(findings.notes()), "note", "notes") << ".\n";
        out.flush();
        return findings.problems() == 0 ? 0 : kToolProblem;
    });
}

}  // namespace vc
