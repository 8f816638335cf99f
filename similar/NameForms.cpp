// FormStore: a name's key, spelling, numbers and word keys written one after the other in one
// pass over its text each (the spelling left out when it is the key), then copied into the
// last block; NameForms reads them back as views.
#include "similar/NameForms.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/AsciiLetters.h"
#include "similar/NameKeys.h"

namespace vc {

namespace {

// What a byte is to the forms, one bit each.
constexpr std::uint8_t kLetterOrDigit = 1, kIgnoredMark = 2, kPartner = 4, kEndsWord = 8, kEndsNumberWord = 16, kDigit = 32,
                       kNumeral = 64;

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 128; c < 256; ++c) classes[static_cast<std::size_t>(c)] = kLetterOrDigit;
    for (char c = 'A'; c <= 'Z'; ++c) classes[static_cast<unsigned char>(c)] = classes[static_cast<unsigned char>(c + 32)] = kLetterOrDigit;
    for (char c = '0'; c <= '9'; ++c) classes[static_cast<unsigned char>(c)] = kLetterOrDigit | kDigit;
    for (char c : {'I', 'V', 'X'}) classes[static_cast<unsigned char>(c)] |= kNumeral;
    for (char c : {' ', '_', '.', ',', ';', ':', '\'', '-'}) classes[static_cast<unsigned char>(c)] |= kIgnoredMark;
    for (char c : {'"', '(', ')', '[', ']', '{', '}', '<', '>'}) classes[static_cast<unsigned char>(c)] |= kPartner;
    for (char c : {' ', '_', '-'}) classes[static_cast<unsigned char>(c)] |= kEndsWord;
    for (char c : {' ', '_'}) classes[static_cast<unsigned char>(c)] |= kEndsNumberWord;
    return classes;
}();

bool is(char c, std::uint8_t what) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }

// The letters and digits of text in capitals, PH written F (keyOfLetters), at out; the end.
char* writeLetters(std::string_view text, char* out) {
    char* const start = out;
    for (char c : text) {
        if (!is(c, kLetterOrDigit)) continue;
        c = upperLetter(c);
        if (c == 'H' && out > start && out[-1] == 'P')
            out[-1] = 'F';
        else
            *out++ = c;
    }
    return out;
}

// spellingOf text, trimmed its trailing blanks, at out; the end.
char* writeSpelling(std::string_view trimmed, std::string_view text, char* out) {
    if (std::any_of(trimmed.begin(), trimmed.end(), [](char c) { return is(c, kPartner); })) {  // partners to find: the rare way
        const std::string spelling = spellingOf(text);
        return std::copy(spelling.begin(), spelling.end(), out);
    }
    for (char c : trimmed)
        if (!is(c, kIgnoredMark)) *out++ = upperLetter(c);
    return out;
}

// The number of a word after the first when it is a Roman numeral (its letters and digits
// all I, V or X in capitals), at out; the end, or nullptr when it is none.
char* writeRomanNumeral(std::string_view word, char* out) {
    std::size_t letters = 0;
    for (char c : word) {
        if (!is(c, kLetterOrDigit)) continue;
        if (!is(upperLetter(c), kNumeral)) return nullptr;
        ++letters;
    }
    if (letters == 0) return nullptr;
    *out++ = 'R';
    for (char c : word)
        if (is(c, kLetterOrDigit)) *out++ = upperLetter(c);
    *out++ = '|';
    return out;
}

// numbersOf the text without its trailing blanks (trimmed, not yet folded), at out; the end.
char* writeNumbers(std::string_view trimmed, char* out) {
    // A name that is a numeral alone, written in capitals, as a regnal number is.
    if (trimmed.size() >= 2 && std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return is(c, kNumeral); })) {
        *out++ = 'R';
        out = std::copy(trimmed.begin(), trimmed.end(), out);
        *out++ = '|';
        return out;
    }
    bool firstWord = true;
    for (std::size_t i = 0; i < trimmed.size();) {
        if (is(trimmed[i], kEndsNumberWord)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < trimmed.size() && !is(trimmed[end], kEndsNumberWord)) ++end;
        const std::string_view word = trimmed.substr(i, end - i);  // folded letter by letter
        char* const numeral = firstWord ? nullptr : writeRomanNumeral(word, out);
        if (numeral) {
            out = numeral;
        } else {
            for (std::size_t k = 0; k < word.size();) {
                if (!is(word[k], kDigit)) {
                    ++k;
                    continue;
                }
                for (; k < word.size() && is(word[k], kDigit); ++k) *out++ = word[k];
                *out++ = '|';
            }
        }
        firstWord = false;
        i = end;
    }
    return out;
}

// wordKeysOf text, each after a 0 byte, when there are two or more, at out; the end.
char* writeWords(std::string_view text, char* out) {
    char* const start = out;
    int words = 0;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = from;
        while (end < text.size() && !is(text[end], kEndsWord)) ++end;
        char* const word = out + 1;
        char* const wordEnd = writeLetters(text.substr(from, end - from), word);
        if (wordEnd != word) {
            *out = '\0';
            out = wordEnd;
            ++words;
        }
        from = end + 1;
    }
    return words >= 2 ? out : start;
}

}  // namespace

void FormStore::add(std::string_view text, std::uint8_t fieldKinds) {
    text = text.substr(0, std::min(text.size(), kLongestText));
    std::size_t trimmedLength = text.size();
    while (trimmedLength > 0 && text[trimmedLength - 1] == ' ') --trimmedLength;
    const std::string_view trimmed = text.substr(0, trimmedLength);
    // The key and the spelling are as long as the text at most, the numbers twice as long,
    // the words with their 0 bytes twice as long and one more.
    if (scratch_.size() < 6 * text.size() + 8) scratch_.resize(6 * text.size() + 8);
    char* const begin = scratch_.data();
    Entry entry;
    entry.fieldKinds = fieldKinds;
    // Trailing blanks are no letters and end only words without any: the trimmed text gives
    // the same key and words.
    char* out = writeLetters(trimmed, begin);
    if (out != begin)
        entry.flags |= kHasLetters;
    else
        for (char c : trimmed) *out++ = upperLetter(c);  // foldedName
    entry.keyLength = static_cast<std::uint16_t>(out - begin);
    char* const spellingEnd = writeSpelling(trimmed, text, out);
    entry.spellingLength = static_cast<std::uint16_t>(spellingEnd - out);
    if (entry.spellingLength == entry.keyLength && std::equal(begin, out, out))
        entry.flags |= kSpellingIsKey;
    else
        out = spellingEnd;
    char* const numbersEnd = writeNumbers(trimmed, out);
    entry.numbersLength = static_cast<std::uint16_t>(numbersEnd - out);
    out = writeWords(trimmed, numbersEnd);
    entry.wordsLength = static_cast<std::uint16_t>(out - numbersEnd);
    const auto size = static_cast<std::size_t>(out - begin);
    if (blocks_.empty() || used_ + size >= kBlock) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        used_ = 0;
    }
    entry.block = static_cast<std::uint16_t>(blocks_.size() - 1);
    entry.offset = static_cast<std::uint16_t>(used_);
    std::memcpy(blocks_.back().get() + used_, begin, size);
    used_ += size;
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
