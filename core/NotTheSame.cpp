// The lines of ZORBIK.NOT: "apart", a tab, the first name, a tab, the second, CR LF (the
// names trimmed, in byte order); "together" in place of "apart" takes a mark back.
#include "core/NotTheSame.h"

#include <algorithm>
#include <set>

#include "paf/FileNames.h"
#include "paf/TextLines.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

constexpr std::string_view kApart = "apart";
constexpr std::string_view kTogether = "together";

NamePairTexts ordered(std::string_view a, std::string_view b) {
    std::string x = trimTrailingBlanks(a), y = trimTrailingBlanks(b);
    if (y < x) std::swap(x, y);
    return {x, y};
}

}  // namespace

bool markableName(std::string_view name) {
    const std::string trimmed = trimTrailingBlanks(name);
    if (trimmed.empty() || trimmed.size() > kNameLength) return false;
    return std::none_of(trimmed.begin(), trimmed.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

std::string notTheSameLine(std::string_view a, std::string_view b, bool apart) {
    const auto [x, y] = ordered(a, b);
    return std::string(apart ? kApart : kTogether) + "\t" + x + "\t" + y + "\r\n";
}

std::vector<NamePairTexts> notTheSamePairs(std::string_view text) {
    std::set<NamePairTexts> marked;
    if (text.size() > kNotTheSameReadBound) {  // the whole lines within the bound
        const std::size_t end = text.rfind('\n', kNotTheSameReadBound - 1);
        text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    }
    forEachLine(text, [&](std::string_view line) {
        const std::size_t first = line.find('\t');
        if (first == std::string_view::npos) return;
        const std::size_t second = line.find('\t', first + 1);
        if (second == std::string_view::npos) return;
        const std::string_view verb = line.substr(0, first);
        const std::string_view a = line.substr(first + 1, second - first - 1);
        const std::string_view b = line.substr(second + 1);
        if ((verb != kApart && verb != kTogether) || !markableName(a) || !markableName(b)) return;
        if (trimTrailingBlanks(a) != a || trimTrailingBlanks(b) != b) return;
        if (verb == kApart)
            marked.insert(ordered(a, b));
        else
            marked.erase(ordered(a, b));
    });
    return {marked.begin(), marked.end()};
}

std::vector<NamePairTexts> readNotTheSame(FileSystem& fs, const std::string& dataDirectory) {
    const std::string path = dataDirectory + kNotTheSameFileName;
    if (fs.kind(path) == EntryKind::Missing) return {};
    auto file = fs.open(path, OpenMode::ReadOnly);
    // One byte beyond the bound, so that a line cut there is known to be cut.
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), kNotTheSameReadBound + 1)), '\0');
    text.resize(file->readAt(0, text.data(), text.size()));
    file->close();
    return notTheSamePairs(text);
}

void appendNotTheSame(FileSystem& fs, const std::string& dataDirectory, std::string_view a, std::string_view b,
                      bool apart) {
    const std::string path = dataDirectory + kNotTheSameFileName;
    std::string text;
    if (fs.kind(path) == EntryKind::RegularFile) {  // a last line without its end, written by hand, is closed first
        auto file = fs.open(path, OpenMode::ReadOnly);
        char last = '\n';
        if (const std::uint64_t size = file->size(); size > 0) file->readAt(size - 1, &last, 1);
        file->close();
        if (last != '\n') text = "\r\n";
    }
    text += notTheSameLine(a, b, apart);
    fs.appendOwnFile(path, text, OwnFileSync::Synced);
}

}  // namespace vc
