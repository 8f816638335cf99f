// The rule of two names: the same name written differently (one key may merge them), a
// look-alike (a merge that asks first) with the reason it is offered, or two names. It rests
// on the letters, the marks that mean something, the numbers and the kinds of field a name is
// used in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct NameToGroup {
    std::string text;         // as the list shows it, trailing blanks allowed
    std::int64_t uses;        // how often it is used; names of 0 uses are never grouped
    std::uint8_t fieldKinds;  // a FieldKindMask: one bit for each kind of field it is used in
};

enum class Offer : std::uint8_t { Apart, Same, Alike };

// Why a look-alike is offered.
enum class AlikeReason : std::uint8_t {
    None,
    Letters,     // letters differ; Likeness::edits says how many
    OtherField,  // the same letters, never used in a kind of field in common
    Uncertain,   // the same letters, a question mark in one only
    Brackets,    // the same letters, a bracketed or quoted part in one only
    Marks,       // the same letters, other marks differ
};

struct Likeness {
    Offer offer = Offer::Apart;
    AlikeReason reason = AlikeReason::None;
    int edits = 0;  // the letters apart, for AlikeReason::Letters
};

// "1 letter", "2 letters", "other field", "uncertain", "brackets", "marks"; "" for no reason.
std::string reasonText(const Likeness& likeness);

// The forms of one name that the rule compares, made once, and kept in one text: a list of
// many names holds one of these for each.
class NameForms {
public:
    std::string_view key() const { return std::string_view(packed_).substr(0, keyLength_); }  // nameKey
    std::string_view spelling() const { return std::string_view(packed_).substr(keyLength_, spellingLength_); }  // spellingOf
    std::string_view numbers() const {  // numbersOf
        return std::string_view(packed_).substr(keyLength_ + spellingLength_, numbersLength_);
    }
    // lettersAndDigits, which are the letters and digits of the spelling.
    std::string letters() const;
    bool hasLetters() const { return hasLetters_; }
    // wordKeysOf for a name of two words or more, none for a name of one: the rule compares
    // the words of two names only then.
    std::vector<std::string_view> words() const;
    std::uint8_t fieldKinds = 0;

private:
    friend NameForms formsOf(const NameToGroup& name);
    std::string packed_;  // the key, the spelling, the numbers, then each word's key after a 0 byte
    std::uint32_t keyLength_ = 0, spellingLength_ = 0, numbersLength_ = 0;
    bool hasLetters_ = false;
};
NameForms formsOf(const NameToGroup& name);

// The rule itself. A name without a letter or a digit is apart from every name.
Likeness likenessOf(const NameForms& a, const NameForms& b);
Likeness likenessOf(const NameToGroup& a, const NameToGroup& b);

// Lengths of keys from which one edit is a look-alike whatever the phonetic codes.
inline constexpr std::size_t kOneEditAnyCode = 5;

}  // namespace vc
