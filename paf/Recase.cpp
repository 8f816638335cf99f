// recaseName in its seven steps: trailing blanks, lower case after the first character,
// capitals after blanks with the prefix lookups, capitals after punctuation, the small
// words, and the Mc and Mac switches.
#include "paf/Recase.h"

#include <array>

#include "paf/TextLines.h"
#include "platform/Existence.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

// Ten characters, in this order.
constexpr std::string_view kPunctuation = ",()?[].-/\"";
constexpr auto kIsMark = [] {
    std::array<bool, 256> marks{};
    for (char mark : kPunctuation) marks[static_cast<unsigned char>(mark)] = true;
    return marks;
}();

// The first occurrence of word (upper case) in upper, the upper-case form of name, becomes
// lower in name. Lowering a word leaves the upper-case form as it was, so one serves all three.
void lowerFirstWord(std::string& name, const std::string& upper, std::string_view upperWord, std::string_view lowerWord) {
    std::size_t at = upper.find(upperWord);
    if (at != std::string::npos) name.replace(at, lowerWord.size(), lowerWord);
}

// The first characters of name, upper-cased, equal text (upper case).
bool startsUpper(const std::string& name, std::string_view text) {
    if (name.size() < text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (upperLetter(name[i]) != text[i]) return false;
    return true;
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
    const std::size_t kept = name.find_last_not_of(' ');
    name.resize(kept == std::string::npos ? 0 : kept + 1);
    const std::size_t length = name.size();

    // 2. The rest after the first character in lower case.
    if (length > 2) {
        if (rules.alwaysCapitalFirst != 0) name[0] = upperLetter(name[0]);
        for (std::size_t i = 1; i < length; ++i) name[i] = lowerLetter(name[i]);
    }

    // 3. A capital after each blank; the whole text before the blank may be a listed prefix.
    std::string upper;
    for (std::size_t blank = name.find(' '); blank != std::string::npos; blank = name.find(' ', blank + 1)) {
        if (blank + 1 < length) name[blank + 1] = upperLetter(name[blank + 1]);
        if (prefixes.empty()) continue;
        upper.assign(name, 0, blank);
        for (char& c : upper) c = upperLetter(c);
        if (const std::string* line = prefixes.find(upper)) name.replace(0, blank, *line);
    }

    // 4. A capital after each punctuation character. Taken mark by mark in list order, or in
    // one pass from the left, the same characters become capitals: no mark is a letter, so
    // making a capital never adds or removes a mark.
    for (std::size_t at = 0; at + 1 < length; ++at)
        if (kIsMark[static_cast<unsigned char>(name[at])]) name[at + 1] = upperLetter(name[at + 1]);

    // 5. The first " of ", " or " and " and ".
    upper.assign(name);
    for (char& c : upper) c = upperLetter(c);
    lowerFirstWord(name, upper, " OF ", " of ");
    lowerFirstWord(name, upper, " OR ", " or ");
    lowerFirstWord(name, upper, " AND ", " and ");

    // 6. and 7. Mc and Mac.
    if (length > 2 && rules.capitalAfterMc != 0 && startsUpper(name, "MC")) name[2] = upperLetter(name[2]);
    if (length > 3 && rules.capitalAfterMac != 0 && startsUpper(name, "MAC")) name[3] = upperLetter(name[3]);
}

void recaseName(std::string& name, const CaseRules& rules, FileSystem& fs, const std::string& dataDirectory) {
    recaseName(name, rules, PrefixList::load(fs, dataDirectory));
}

}  // namespace vc
