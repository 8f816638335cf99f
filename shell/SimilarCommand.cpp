// runSimilarCommand: the names put into a name table and sorted as the alphabetising sorts
// them (letter case decides nothing there, so the recasing the program would do first changes
// no place), grouped as the similar-names screen groups them (with the kinds of field of each
// name and the pairs marked not the same), and each written as --list does.
#include "shell/SimilarCommand.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <limits>
#include <vector>

#include "core/NotTheSame.h"
#include "core/ReferenceIndex.h"
#include "core/TableGroups.h"
#include "paf/DatabaseImage.h"
#include "platform/ShellText.h"
#include "shell/ToolDirectory.h"
#include "store/NameTable.h"

namespace vc {

namespace {

constexpr std::size_t kOutputPiece = 64 * 1024;

// number and a tab at the end of text.
void appendNumber(std::string& text, std::int64_t number) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end);
    text += '\t';
}

// The text of record r of NAME2.DAT as nameTextOf reads it, in place where the image holds it.
std::string nameTextAt(const FileImage& names, std::int64_t r) {
    if (const std::uint8_t* record = names.recordInPlace(r)) return nameTextOf(record);
    return nameTextOf(names.record(r));
}

}  // namespace

int runSimilarCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err) {
    return lookAtDatabase(fs, directory, err, [&](const std::string& dataDirectory, const DatabaseImage& image) {
        const std::int32_t n = readableNameCount(image, err);
        if (n < 0) return kToolCannotRun;
        const ReferenceIndex references = indexReferences(image, n);
        const GroupingFacts facts{&references, readNotTheSame(fs, dataDirectory)};
        NameTable table;
        if (table.create(n) < 0) {
            err << "vellumcraft: no table for the " << n << " names of NAME2.DAT can be made\n";
            return kToolCannotRun;
        }
        for (std::int32_t k = 1; k <= n; ++k) {
            NameEntry entry{};
            setNameField(entry, nameTextAt(image.names, k + 1));
            entry.useCount = static_cast<std::int32_t>(
                std::min<std::int64_t>(references.uses(k), std::numeric_limits<std::int32_t>::max()));
            entry.oldNumber = k;
            table.setEntry(k, entry);
        }
        if (n > 0 && table.sortByName(n) < 0) {
            err << "vellumcraft: the names of NAME2.DAT cannot be sorted\n";
            return kToolCannotRun;
        }
        // The lines gathered in a buffer and written in large pieces rather than a field at a time.
        std::string lines = "group\tnumber\tcount\tkind\tname\n";
        lines.reserve(2 * kOutputPiece);
        int group = 0;
        for (const TableGroup& members : similarGroupsOf(table, facts)) {
            ++group;
            for (const TableMember& member : members) {
                const std::int32_t number = table.entry(member.index).oldNumber;
                appendNumber(lines, group);
                appendNumber(lines, number);
                appendNumber(lines, references.uses(number));
                lines += memberKindText(member.kind);
                lines += '\t';
                lines += shellText(nameTextAt(image.names, number + 1));
                lines += '\n';
                if (lines.size() >= kOutputPiece) {
                    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
                    lines.clear();
                }
            }
        }
        out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
        out.flush();
        return 0;
    });
}

}  // namespace vc
