// runCheckCommand: the header counts against the files, the tree walked from the root (links
// in range, each name reached once, in order of the name sort), the references of the live
// individuals and marriages; unused names, letter-case twins and the root as notes.
#include "shell/CheckCommand.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ReferenceIndex.h"
#include "paf/DatabaseImage.h"
#include "paf/TreeOrder.h"
#include "platform/AsciiLetters.h"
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

// A name held in place, without a string of its own: its text (at most 16 bytes, trailing
// blanks gone), the same text in capitals for the letter-case twins, and its two links.
struct Name {
    std::array<char, 16> bytes{};
    std::array<char, 16> capitals{};
    std::uint8_t length = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::string_view text() const { return {bytes.data(), length}; }
    std::string_view upper() const { return {capitals.data(), length}; }
};

Name nameOf(const std::uint8_t* record) {
    Name name;
    const std::uint8_t* field = record + kNameTextOffset;
    std::size_t length = 0;
    while (length < kNameTextBytes && length < name.bytes.size() && field[length] != 0) ++length;
    while (length > 0 && field[length - 1] == ' ') --length;
    std::memcpy(name.bytes.data(), field, length);
    for (std::size_t i = 0; i < length; ++i)
        name.capitals[i] = static_cast<char>(upperLetter(static_cast<unsigned char>(field[i])));
    name.length = static_cast<std::uint8_t>(length);
    name.left = decodeNumber(record);
    name.right = decodeNumber(record + kNameTextOffset + kNameTextBytes);
    return name;
}

std::string named(std::int32_t k, const std::vector<Name>& names) {
    return "name " + std::to_string(k) + " (" + shellText(names[static_cast<std::size_t>(k)].text()) + ")";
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
            treeOrderBefore(names[static_cast<std::size_t>(k)].text(), names[static_cast<std::size_t>(previous)].text()))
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

// The records are looked at in place, in the same pass as the census of their references;
// only one with a reference outside 0 to n is gone through field by field for its lines.
// The census takes the records the header counts as far as the file holds them, the check
// the records checkHeader gave.
template <const auto& offsets>
void checkReferences(const FileImage& file, std::int64_t records, RecordKind kind, const char* what, std::int32_t n,
                     ReferenceIndex& census, Findings& findings) {
    std::int64_t counted = 0;
    if (file.present) {
        const RecordHeader header = file.header();
        counted = std::min<std::int64_t>(header.count, header.recordsHeld);
    }
    file.visitRecords(2, std::max(records, counted) + 1, [&](std::int64_t r, const std::uint8_t* record) {
        const std::int64_t i = r - 1;
        if (i <= counted) census.addRecord(record, kind);
        if (i > records || isDeleted(record, kind)) return;
        if (!anyOutside<offsets>(record, n, std::make_index_sequence<offsets.size()>{})) return;
        for (int offset : offsets) {
            const std::int16_t number = decodeNumber(record + offset);
            if (number >= 0 && number <= n) continue;
            findings.problem(file.name + " " + what + " " + std::to_string(i) + " (record " + std::to_string(i + 1) +
                             "): the name reference at offset " + std::to_string(offset) + " is " +
                             std::to_string(number) + ", outside 0 to " + std::to_string(n));
        }
    });
}

// The names that differ only in letter case, each group in the byte order of their capitals
// and each group's names by number. The names are put in groups through a table of buckets
// indexed by a hash of the capitals, with each group a chain of name numbers in order; only
// the groups of two or more are sorted.
void noteLetterCaseTwins(const std::vector<Name>& names, std::int32_t n, Findings& findings) {
    if (n < 2) return;
    auto upper = [&](std::int32_t k) { return names[static_cast<std::size_t>(k)].upper(); };
    std::size_t buckets = 1;
    while (buckets < 2 * static_cast<std::size_t>(n)) buckets *= 2;
    std::vector<std::int32_t> bucket(buckets, 0);       // the first group leader of a bucket
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    std::vector<std::int32_t> nextLeader(slots, 0);    // the next leader in the same bucket
    std::vector<std::int32_t> nextMember(slots, 0);    // the next name of a leader's group
    std::vector<std::int32_t> lastMember(slots, 0);    // the last name of a leader's group
    std::vector<std::int32_t> twinned;                  // the leaders of groups of two or more
    for (std::int32_t k = 1; k <= n; ++k) {
        std::uint32_t hash = 2166136261u;
        for (char c : upper(k)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        std::int32_t& first = bucket[hash & (buckets - 1)];
        std::int32_t leader = first;
        while (leader != 0 && upper(leader) != upper(k)) leader = nextLeader[static_cast<std::size_t>(leader)];
        if (leader == 0) {
            nextLeader[static_cast<std::size_t>(k)] = first;
            first = k;
            lastMember[static_cast<std::size_t>(k)] = k;
            continue;
        }
        if (lastMember[static_cast<std::size_t>(leader)] == leader) twinned.push_back(leader);
        nextMember[static_cast<std::size_t>(lastMember[static_cast<std::size_t>(leader)])] = k;
        lastMember[static_cast<std::size_t>(leader)] = k;
    }
    std::sort(twinned.begin(), twinned.end(), [&](std::int32_t a, std::int32_t b) { return upper(a) < upper(b); });
    for (const std::int32_t leader : twinned) {
        std::string text = "NAME2.DAT";
        for (std::int32_t k = leader; k != 0; k = nextMember[static_cast<std::size_t>(k)]) {
            const bool last = nextMember[static_cast<std::size_t>(k)] == 0;
            text += std::string(k == leader ? " names " : last ? " and " : ", ") + std::to_string(k) + " (" +
                    shellText(names[static_cast<std::size_t>(k)].text()) + ")";
        }
        findings.note(text + " differ only in letter case");
    }
}

void checkNames(const std::vector<Name>& names, const ReferenceIndex& references, std::int32_t n,
                Findings& findings) {
    if (n >= 1 && !isSpecialName(names[1].text()))
        findings.note("NAME2.DAT " + named(1, names) + " is the root of the tree, but it is not the special name Name");
    for (std::int32_t k = 1; k <= n; ++k) {
        const bool keptRoot = k == 1 && isSpecialName(names[1].text());
        if (references.uses(k) == 0 && !keptRoot)
            findings.note("NAME2.DAT " + named(k, names) + " is not used");
    }
    noteLetterCaseTwins(names, n, findings);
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
        if (n >= 1)
            image.names.visitRecords(2, n + 1, [&](std::int64_t r, const std::uint8_t* record) {
                names[static_cast<std::size_t>(r - 1)] = nameOf(record);
            });
        checkTree(names, n, findings);
        ReferenceIndex census(n);
        checkReferences<individualRefOffsets>(image.individuals, individuals, RecordKind::Individual, "individual", n,
                                              census, findings);
        checkReferences<marriageRefOffsets>(image.marriages, marriages, RecordKind::Marriage, "marriage", n, census,
                                            findings);
        checkNames(names, census, n, findings);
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
