// FormStore: a name's key, spelling, numbers and word keys written one after the other in one
// pass over its text each (the spelling left out when it is the key), then copied into the
// last block; NameForms reads them back as views.
#include "similar/NameForms.h"

#include <algorithm>
#include <cstring>

#include "platform/AsciiLetters.h"
#include "similar/NameKeys.h"

namespace vc {

namespace {

bool isLetterOrDigit(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 128 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
}

bool isIgnoredMark(char c) {
    switch (c) {
        case ' ': case '_': case '.': case ',': case ';': case ':': case '\'': case '-': return true;
        default: return false;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumeralLetter(char c) { return c == 'I' || c == 'V' || c == 'X'; }

// The letters and digits of text in capitals, PH written F (keyOfLetters), after out;
// whether there was one.
bool appendLetters(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    for (char c : text) {
        if (!isLetterOrDigit(c)) continue;
        c = upperLetter(c);
        if (c == 'H' && out.size() > start && out.back() == 'P')
            out.back() = 'F';
        else
            out.push_back(c);
    }
    return out.size() > start;
}

// spellingOf text, trimmed its trailing blanks, after out.
void appendSpelling(std::string_view trimmed, std::string_view text, std::string& out) {
    if (trimmed.find_first_of("\"()[]{}<>") != std::string_view::npos) {  // partners to find: the rare way
        out += spellingOf(text);
        return;
    }
    for (char c : trimmed)
        if (!isIgnoredMark(c)) out.push_back(upperLetter(c));
}

// The number of a word after the first when it is a Roman numeral (its letters and digits
// all I, V or X in capitals), after out; whether it is one.
bool appendRomanNumeral(std::string_view word, std::string& out) {
    std::size_t letters = 0;
    for (char c : word) {
        if (!isLetterOrDigit(c)) continue;
        if (!isNumeralLetter(upperLetter(c))) return false;
        ++letters;
    }
    if (letters == 0) return false;
    out.push_back('R');
    for (char c : word)
        if (isLetterOrDigit(c)) out.push_back(upperLetter(c));
    out.push_back('|');
    return true;
}

// numbersOf the text without its trailing blanks (trimmed, not yet folded), after out.
void appendNumbers(std::string_view trimmed, std::string& out) {
    // A name that is a numeral alone, written in capitals, as a regnal number is.
    if (trimmed.size() >= 2 && std::all_of(trimmed.begin(), trimmed.end(), isNumeralLetter)) {
        out.push_back('R');
        out += trimmed;
        out.push_back('|');
        return;
    }
    bool firstWord = true;
    for (std::size_t i = 0; i < trimmed.size();) {
        if (trimmed[i] == ' ' || trimmed[i] == '_') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(trimmed.find_first_of(" _", i), trimmed.size());
        const std::string_view word = trimmed.substr(i, end - i);  // folded letter by letter
        if (firstWord || !appendRomanNumeral(word, out))
            for (std::size_t k = 0; k < word.size();) {
                if (!isDigit(word[k])) {
                    ++k;
                    continue;
                }
                for (; k < word.size() && isDigit(word[k]); ++k) out.push_back(word[k]);
                out.push_back('|');
            }
        firstWord = false;
        i = end;
    }
}

// wordKeysOf text, each after a 0 byte, when there are two or more, after out.
void appendWords(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    int words = 0;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" _-", from), text.size());
        out.push_back('\0');
        if (appendLetters(text.substr(from, end - from), out))
            ++words;
        else
            out.pop_back();
        from = end + 1;
    }
    if (words < 2) out.resize(start);
}

}  // namespace

void FormStore::add(std::string_view text, std::uint8_t fieldKinds) {
    text = text.substr(0, std::min(text.size(), kLongestText));
    const std::size_t end = text.find_last_not_of(' ');
    const std::string_view trimmed = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
    Entry entry;
    entry.fieldKinds = fieldKinds;
    scratch_.clear();
    if (appendLetters(text, scratch_))
        entry.flags |= kHasLetters;
    else
        for (char c : trimmed) scratch_.push_back(upperLetter(c));  // foldedName
    entry.keyLength = static_cast<std::uint16_t>(scratch_.size());
    appendSpelling(trimmed, text, scratch_);
    const std::size_t spellingLength = scratch_.size() - entry.keyLength;
    if (spellingLength == entry.keyLength && std::memcmp(scratch_.data(), scratch_.data() + entry.keyLength, spellingLength) == 0) {
        entry.flags |= kSpellingIsKey;
        scratch_.resize(entry.keyLength);
    }
    entry.spellingLength = static_cast<std::uint16_t>(spellingLength);
    std::size_t at = scratch_.size();
    appendNumbers(trimmed, scratch_);
    entry.numbersLength = static_cast<std::uint16_t>(scratch_.size() - at);
    at = scratch_.size();
    appendWords(text, scratch_);
    entry.wordsLength = static_cast<std::uint16_t>(scratch_.size() - at);
    if (blocks_.empty() || used_ + scratch_.size() >= kBlock) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        used_ = 0;
    }
    entry.block = static_cast<std::uint16_t>(blocks_.size() - 1);
    entry.offset = static_cast<std::uint16_t>(used_);
    std::memcpy(blocks_.back().get() + used_, scratch_.data(), scratch_.size());
    used_ += scratch_.size();
    entries_.push_back(entry);
}

void FormStore::addNone() { entries_.push_back(Entry{}); }

NameForms FormStore::operator[](std::size_t name) const {
    const Entry& entry = entries_[name];
    NameForms forms;
    forms.fieldKinds = entry.fieldKinds;
    forms.hasLetters_ = (entry.flags & kHasLetters) != 0;
    if (blocks_.empty()) return forms;
    const char* at = blocks_[entry.block].get() + entry.offset;
    forms.key_ = std::string_view(at, entry.keyLength);
    at += entry.keyLength;
    if (entry.flags & kSpellingIsKey) {
        forms.spelling_ = forms.key_;
    } else {
        forms.spelling_ = std::string_view(at, entry.spellingLength);
        at += entry.spellingLength;
    }
    forms.numbers_ = std::string_view(at, entry.numbersLength);
    forms.words_ = std::string_view(at + entry.numbersLength, entry.wordsLength);
    return forms;
}

std::string NameForms::letters() const { return lettersAndDigits(spelling_); }

std::vector<std::string_view> NameForms::words() const {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < words_.size();) {
        const std::size_t end = std::min(words_.find('\0', at + 1), words_.size());
        words.push_back(words_.substr(at + 1, end - at - 1));
        at = end;
    }
    return words;
}

}  // namespace vc
