// foldedName, the keys and spellings, the numbers, and the tests of how a name is written.
#include "similar/NameKeys.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/AsciiLetters.h"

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
bool isBracket(char c) {
    switch (c) {
        case '(': case ')': case '[': case ']': case '{': case '}': case '<': case '>': return true;
        default: return false;
    }
}

char partnerOf(char open) {
    switch (open) {
        case '(': return ')';
        case '[': return ']';
        case '{': return '}';
        case '<': return '>';
        default: return 0;
    }
}

// Which characters of text are brackets or quotes with a partner: an opening bracket with the
// nearest closing one of its kind after it, quotes two by two.
std::vector<bool> partnered(std::string_view text) {
    std::vector<bool> paired(text.size(), false);
    std::vector<std::size_t> open;  // the opening brackets not yet closed
    std::size_t quote = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (quote == std::string_view::npos) {
                quote = i;
            } else {
                paired[quote] = paired[i] = true;
                quote = std::string_view::npos;
            }
        } else if (partnerOf(c) != 0) {
            open.push_back(i);
        } else if (isBracket(c)) {
            for (std::size_t k = open.size(); k-- > 0;)
                if (partnerOf(text[open[k]]) == c) {
                    paired[open[k]] = paired[i] = true;
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
        }
    }
    return paired;
}

bool isRomanNumeral(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c != 'I' && c != 'V' && c != 'X') return false;
    return true;
}

// Whether the letters and digits of a word (in capitals) make a Roman numeral; if so they
// are added to out as its number.
bool addRomanNumeral(std::string_view word, std::string& out) {
    std::size_t letters = 0;
    for (char c : word) {
        if (!isLetterOrDigit(c)) continue;
        if (c != 'I' && c != 'V' && c != 'X') return false;
        ++letters;
    }
    if (letters == 0) return false;
    out += 'R';
    for (char c : word)
        if (isLetterOrDigit(c)) out += c;
    out += '|';
    return true;
}

}  // namespace

std::string foldedName(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return upperAscii(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string lettersAndDigits(std::string_view text) {
    // Trailing blanks are no letters: the text is filtered whole.
    std::string out;
    for (char c : text)
        if (isLetterOrDigit(c)) out.push_back(upperLetter(c));
    return out;
}

std::string keyOfLetters(std::string key) {
    // PH sounds as F in every name it is written in: Ralph and Ralf, Philips and Filips.
    for (std::size_t at = key.find("PH"); at != std::string::npos; at = key.find("PH", at)) key.replace(at, 2, "F");
    return key;
}

std::string nameKey(std::string_view text) {
    std::string key = lettersAndDigits(text);
    if (key.empty()) return foldedName(text);
    return keyOfLetters(std::move(key));
}

std::string spellingOf(std::string_view text) {
    const std::string folded = foldedName(text);
    if (folded.find_first_of("\"()[]{}<>") == std::string::npos) {  // no partners to find
        std::string out;
        for (char c : folded)
            if (!isIgnoredMark(c)) out.push_back(c);
        return out;
    }
    const std::vector<bool> paired = partnered(folded);
    std::string out;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        if (isIgnoredMark(c) || ((c == '"' || isBracket(c)) && !paired[i])) continue;
        out.push_back(c);
    }
    return out;
}

std::string numbersOf(std::string_view text) {
    const std::string folded = foldedName(text);
    // A name that is a numeral alone, in capitals, as a regnal number is written.
    // The letters and digits are the folded text itself when nothing else is in it.
    const bool whole = std::all_of(folded.begin(), folded.end(), isLetterOrDigit);
    if (whole && folded.size() >= 2 && text.substr(0, folded.size()) == folded && isRomanNumeral(folded))
        return "R" + folded + "|";
    std::string out;
    std::size_t i = 0;
    bool firstWord = true;
    while (i < folded.size()) {
        if (folded[i] == ' ' || folded[i] == '_') {
            ++i;
            continue;
        }
        const std::size_t end = folded.find_first_of(" _", i);
        const std::string_view word = std::string_view(folded).substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (firstWord || !addRomanNumeral(word, out)) {
            for (std::size_t k = 0; k < word.size(); ++k) {
                if (word[k] < '0' || word[k] > '9') continue;
                std::size_t run = k;
                while (run < word.size() && word[run] >= '0' && word[run] <= '9') ++run;
                out += std::string(word.substr(k, run - k)) + "|";
                k = run - 1;
            }
        }
        firstWord = false;
        i += word.size();
    }
    return out;
}

std::vector<std::string> wordKeysOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ' || text[i] == '_' || text[i] == '-') {
            if (hasLetterOrDigit(text.substr(start, i - start))) words.push_back(nameKey(text.substr(start, i - start)));
            start = i + 1;
        }
    return words;
}

bool hasLetterOrDigit(std::string_view text) {
    for (char c : text)
        if (isLetterOrDigit(c)) return true;
    return false;
}

bool isWellWritten(std::string_view text) {
    std::size_t first = 0, end = text.size();
    while (first < end && text[first] == ' ') ++first;
    if (first == end) return false;
    while (text[end - 1] == ' ') --end;
    if (!isLetterOrDigit(text[first]) || !isLetterOrDigit(text[end - 1])) return false;
    for (char c : text)
        if (c == '?' || c == '"' || isBracket(c)) return false;
    return true;
}

}  // namespace vc
