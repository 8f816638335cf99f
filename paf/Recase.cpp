// recaseName in its seven steps: trailing blanks, lower case after the first character,
// capitals after blanks with the prefix lookups, capitals after punctuation, the small
// words, and the Mc and Mac switches.
#include "paf/Recase.h"

#include "paf/TextLines.h"
#include "platform/Existence.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

// Ten characters, in this order.
constexpr std::string_view kPunctuation = ",()?[].-/\"";

// The first occurrence of word (upper case) in the upper-case form of name becomes lower.
void lowerFirstWord(std::string& name, std::string_view upperWord, std::string_view lowerWord) {
    std::size_t at = upperAscii(name).find(upperWord);
    if (at != std::string::npos) name.replace(at, lowerWord.size(), lowerWord);
}

}  // namespace

PrefixList PrefixList::fromText(std::string_view text) {
    PrefixList list;
    for (std::string& line : splitLines(text)) list.lines_.try_emplace(upperAscii(line), std::move(line));
    return list;
}

PrefixList PrefixList::load(FileSystem& fs, const std::string& dataDirectory) {
    std::string path = dataDirectory + kPrefixFileName;
    if (!fileExists(fs, path)) return {};
    return fromText(fs.readText(path));
}

const std::string* PrefixList::find(const std::string& upperText) const {
    auto it = lines_.find(upperText);
    return it == lines_.end() ? nullptr : &it->second;
}

void recaseName(std::string& name, const CaseRules& rules, const PrefixList& prefixes) {
    // 1. Trailing blanks; every later step replaces characters one for one.
    name = trimTrailingBlanks(name);
    const std::size_t length = name.size();

    // 2. The rest after the first character in lower case.
    if (length > 2) {
        if (rules.alwaysCapitalFirst != 0) name[0] = upperLetter(name[0]);
        for (std::size_t i = 1; i < length; ++i) name[i] = lowerLetter(name[i]);
    }

    // 3. A capital after each blank; the whole text before the blank may be a listed prefix.
    for (std::size_t blank = name.find(' '); blank != std::string::npos; blank = name.find(' ', blank + 1)) {
        if (blank + 1 < length) name[blank + 1] = upperLetter(name[blank + 1]);
        if (prefixes.empty()) continue;
        if (const std::string* line = prefixes.find(upperAscii(std::string_view(name).substr(0, blank))))
            name.replace(0, blank, *line);
    }

    // 4. A capital after each punctuation character.
    for (char mark : kPunctuation)
        for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at + 1))
            if (at + 1 < length) name[at + 1] = upperLetter(name[at + 1]);

    // 5. The first " of ", " or " and " and ".
    lowerFirstWord(name, " OF ", " of ");
    lowerFirstWord(name, " OR ", " or ");
    lowerFirstWord(name, " AND ", " and ");

    // 6. and 7. Mc and Mac.
    if (length > 2 && rules.capitalAfterMc != 0 && upperAscii(name.substr(0, 2)) == "MC") name[2] = upperLetter(name[2]);
    if (length > 3 && rules.capitalAfterMac != 0 && upperAscii(name.substr(0, 3)) == "MAC") name[3] = upperLetter(name[3]);
}

void recaseName(std::string& name, const CaseRules& rules, FileSystem& fs, const std::string& dataDirectory) {
    recaseName(name, rules, PrefixList::load(fs, dataDirectory));
}

}  // namespace vc
