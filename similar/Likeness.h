// The rule of two names: the same name written differently (one key may merge them), a
// look-alike (a merge that asks first) with the reason it is offered, or two names. It rests
// on the letters, the marks that mean something, the numbers and the kinds of field a name is
// used in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "similar/NameForms.h"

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

// The rule itself. A name without a letter or a digit is apart from every name.
Likeness likenessOf(const NameForms& a, const NameForms& b);
Likeness likenessOf(const NameToGroup& a, const NameToGroup& b);

// Lengths of keys from which one edit is a look-alike whatever the phonetic codes.
inline constexpr std::size_t kOneEditAnyCode = 5;

}  // namespace vc
