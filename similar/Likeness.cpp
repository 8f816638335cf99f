// likenessOf: equal spellings are one name when they share a kind of field; equal letters
// with a meaningful mark apart, or in no field in common, are look-alikes; otherwise one edit
// of the key, in a field in common, with the same numbers, first letters that agree, a
// replaced letter of the same sound, and not a male and a female form of one name.
#include "similar/Likeness.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "similar/EditDistance.h"
#include "similar/NameKeys.h"
#include "similar/Soundex.h"

namespace vc {

namespace {

// The bit of the kind of field of the five names of an individual (FieldKind::Name), where
// the given names stand: only there does an ending tell a man from a woman.
constexpr std::uint8_t kNameFields = 1;

bool isVowel(char c) { return c != 0 && std::strchr("AEIOUY", c) != nullptr; }

// Letters of one sound: the vowels and Y together, the consonants of one Soundex class
// together; H, W, digits and the other bytes only with themselves.
bool sameSound(char a, char b) {
    if (a == b) return true;
    if (isVowel(a) && isVowel(b)) return true;
    const int ca = soundexClass(a);
    return ca > 0 && ca == soundexClass(b);
}

// First letters agree when equal, or when they are consonants of one sound class that a name
// is written with either way: C, K and Q (Carl and Karl, Catherine and Katherine), S and Z.
// B and V, D and T, G and J, of one Soundex class too, begin other names (Bello and Vello).
bool firstLettersAgree(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    if (a[0] == b[0]) return true;
    const auto either = [&](const char* letters) {
        return std::strchr(letters, a[0]) != nullptr && std::strchr(letters, b[0]) != nullptr;
    };
    return either("CKQ") || either("SZ");
}

// The endings that make a male and a female form of one given name (Louis and Louise,
// Antonio and Antonia, Julius and Julia, Julian and Julia, Francis and Frances, Paul and
// Pauline, Cecil and Cecily), the ending vowels among them, and a diminutive (Jane and Janet).
constexpr std::string_view kEndings[] = {"",    "A",    "E",    "I",    "O",    "Y",    "US",   "IA", "IE",
                                         "AN",  "ES",   "IS",   "ET",   "INA",  "INE",  "ETTE", "ETTA",
                                         "ELLE", "ELLA", "ISSA"};

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Endings that do not tell a male from a female form: I, Y and IE sound alike.
bool soundAlike(std::string_view a, std::string_view b) {
    const auto iLike = [](std::string_view e) { return e == "I" || e == "Y" || e == "IE"; };
    return iLike(a) && iLike(b);
}

// Whether the longer text is the shorter with one of its letters written twice.
bool letterDoubled(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() != b.size() + 1) return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i]) ++i;
    return i > 0 && a[i] == a[i - 1] && a.substr(i + 1) == b.substr(i);
}

bool maleAndFemale(std::string_view a, std::string_view b) {
    if (letterDoubled(a, b)) return false;  // a slip of the keys, not an ending (Theresa, Theresaa)
    for (std::string_view ea : kEndings) {
        if (!endsWith(a, ea)) continue;
        const std::string_view stem = a.substr(0, a.size() - ea.size());
        if (stem.size() < 2) continue;
        for (std::string_view eb : kEndings) {
            if (eb == ea || soundAlike(ea, eb) || b.size() != stem.size() + eb.size() || b.substr(0, stem.size()) != stem ||
                !endsWith(b, eb))
                continue;
            // A last letter written twice (Theresa, Theresaa) is a slip, not an ending.
            const std::string_view added = ea.empty() ? eb : eb.empty() ? ea : std::string_view();
            if (added.size() == 1 && added[0] == stem.back()) continue;
            return true;
        }
    }
    return false;
}

// For two keys of one length one edit apart: the one letter replaced (false for a swap).
bool replacedLetter(std::string_view a, std::string_view b, char& from, char& to) {
    std::size_t at = 0, differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            at = i;
            ++differences;
        }
    if (differences != 1) return false;
    from = a[at];
    to = b[at];
    return true;
}

// Whether two keys hold the same bytes but for one edit, counted modulo 64: a quick test that
// spares the edit distance of most pairs.
bool withinOneEditByCounts(std::string_view a, std::string_view b) {
    std::array<int, 64> counts{};
    for (char c : a) ++counts[static_cast<unsigned char>(c) % 64];
    for (char c : b) --counts[static_cast<unsigned char>(c) % 64];
    int difference = 0;
    for (int count : counts) difference += std::abs(count);
    return difference <= 2;
}

// For two keys one edit apart: whether the edit puts in, takes out, replaces or moves a vowel.
bool touchesVowel(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (a.size() != b.size()) return isVowel(a.size() > b.size() ? a[i] : b[i]);
    if (i >= a.size()) return false;
    return isVowel(a[i]) || isVowel(b[i]) || (i + 1 < a.size() && a.substr(i + 1) != b.substr(i + 1) && isVowel(a[i + 1]));
}

// One slip between two keys (or two words of them, short as they may be): one edit, first
// letters that agree, a replaced letter of the same sound, not a male and a female form in the
// names; with a key of fewer than five letters also the same phonetic code (Roan is not Roman),
// and between two such keys no vowel touched (Jean, Joan and Juan; Ivor and Ivar).
bool oneSlip(std::string_view a, std::string_view b, bool inNames, bool word = false) {
    if (!firstLettersAgree(a, b) || editDistance(a, b, 1) != 1) return false;
    if (inNames && maleAndFemale(a, b)) return false;
    char from = 0, to = 0;
    if (a.size() == b.size() && replacedLetter(a, b, from, to) && !sameSound(from, to)) return false;
    if (word || std::min(a.size(), b.size()) >= kOneEditAnyCode) return true;
    if (!soundexAgrees(soundex(a), soundex(b))) return false;
    return std::max(a.size(), b.size()) >= kOneEditAnyCode || !touchesVowel(a, b);
}

// Of two names of as many words, the one word that differs when only one does.
bool oneWordDiffers(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b, std::size_t& at) {
    if (a.size() != b.size() || a.size() < 2) return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            at = i;
            ++differing;
        }
    return differing == 1;
}

Likeness alike(AlikeReason reason, int edits = 0) { return Likeness{Offer::Alike, reason, edits}; }

// Equal keys, other spellings: why they are not one name.
Likeness sameLettersOtherSpelling(const NameForms& a, const NameForms& b) {
    if (const std::string la = a.letters(), lb = b.letters(); la != lb)
        return alike(AlikeReason::Letters, std::max(1, editDistance(la, lb, 9)));
    const auto count = [](std::string_view text, char of) { return std::count(text.begin(), text.end(), of); };
    if (count(a.spelling(), '?') != count(b.spelling(), '?')) return alike(AlikeReason::Uncertain);
    const auto withoutBrackets = [](std::string_view view) {
        std::string text(view);
        std::erase_if(text, [](char c) { return std::strchr("()[]{}<>\"?", c) != nullptr && c != 0; });
        return text;
    };
    if (withoutBrackets(a.spelling()) == withoutBrackets(b.spelling())) return alike(AlikeReason::Brackets);
    return alike(AlikeReason::Marks);
}

}  // namespace

std::string reasonText(const Likeness& likeness) {
    switch (likeness.reason) {
        case AlikeReason::None: return "";
        case AlikeReason::Letters: return likeness.edits == 1 ? "1 letter" : std::to_string(likeness.edits) + " letters";
        case AlikeReason::OtherField: return "other field";
        case AlikeReason::Uncertain: return "uncertain";
        case AlikeReason::Brackets: return "brackets";
        case AlikeReason::Marks: return "marks";
    }
    return "";
}

Likeness likenessOf(const NameForms& a, const NameForms& b) {
    if (!a.hasLetters() || !b.hasLetters()) return {};
    const bool fieldInCommon = (a.fieldKinds & b.fieldKinds) != 0;
    if (a.spelling() == b.spelling()) return fieldInCommon ? Likeness{Offer::Same, AlikeReason::None, 0} : alike(AlikeReason::OtherField);
    if (a.key() == b.key()) return fieldInCommon ? sameLettersOtherSpelling(a, b) : alike(AlikeReason::OtherField);
    if (!fieldInCommon || a.numbers() != b.numbers() || !withinOneEditByCounts(a.key(), b.key())) return {};
    const bool inNames = (a.fieldKinds & b.fieldKinds & kNameFields) != 0;
    if (!oneSlip(a.key(), b.key(), inNames)) return {};
    // The slip of a name of several words is a slip of its word, when that is a word of four
    // letters or more: of_Russia is not of_Prussia.
    const std::vector<std::string_view> wa = a.words(), wb = b.words();
    if (std::size_t at = 0; oneWordDiffers(wa, wb, at) && std::min(wa[at].size(), wb[at].size()) >= 4 &&
                            !oneSlip(wa[at], wb[at], inNames, true))
        return {};
    return alike(AlikeReason::Letters, std::max(1, editDistance(a.letters(), b.letters(), 9)));
}

Likeness likenessOf(const NameToGroup& a, const NameToGroup& b) {
    FormStore forms;
    forms.add(a.text, a.fieldKinds);
    forms.add(b.text, b.fieldKinds);
    return likenessOf(forms[0], forms[1]);
}

}  // namespace vc
