// runListCommand: the names in the order of the name tree (16-character fields, only the
// letters folded), ties by number, each with the census count of the live records.
#include "shell/ListCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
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

// A name's place in the listing: its 16-character field with the letters folded up, packed
// so that comparing the two numbers compares the fields as the name tree orders them; ties
// by number.
struct Listed {
    std::uint64_t high = 0, low = 0;
    std::int32_t number = 0;
    bool operator<(const Listed& other) const {
        if (high != other.high) return high < other.high;
        if (low != other.low) return low < other.low;
        return number < other.number;
    }
};

Listed listedOf(std::int32_t number, const std::string& text) {
    const std::string field = treeFieldOf(text);
    Listed listed;
    listed.number = number;
    for (std::size_t k = 0; k < 8; ++k) {
        listed.high = listed.high << 8 | upperLetter(static_cast<unsigned char>(field[k]));
        listed.low = listed.low << 8 | upperLetter(static_cast<unsigned char>(field[k + 8]));
    }
    return listed;
}

template <typename Number>
void appendNumber(std::string& line, Number value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end);
}

}  // namespace

int runListCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err) {
    return lookAtDatabase(fs, directory, err, [&](const std::string&, const DatabaseImage& image) {
        const std::int32_t n = readableNameCount(image, err);
        if (n < 0) return kToolCannotRun;
        const ReferenceIndex references = indexReferences(image, n);
        std::vector<std::string> texts(static_cast<std::size_t>(n) + 1);
        std::vector<Listed> names;
        names.reserve(static_cast<std::size_t>(n));
        for (std::int32_t k = 1; k <= n; ++k) {
            texts[static_cast<std::size_t>(k)] = nameTextOf(image.names.record(k + 1));
            names.push_back(listedOf(k, texts[static_cast<std::size_t>(k)]));
        }
        std::sort(names.begin(), names.end());  // the numbers make every key distinct
        // The lines gathered and written a buffer at a time.
        std::string lines = "number\tcount\tname\n";
        for (const Listed& name : names) {
            appendNumber(lines, name.number);
            lines += '\t';
            appendNumber(lines, references.uses(name.number));
            lines += '\t';
            lines += shellText(texts[static_cast<std::size_t>(name.number)]);
            lines += '\n';
            if (lines.size() >= 64 * 1024) {
                out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
                lines.clear();
            }
        }
        out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
        out.flush();
        return 0;
    });
}

}  // namespace vc
