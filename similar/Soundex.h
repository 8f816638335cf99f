// American Soundex, the phonetic code of the similar-name grouping: a name's first letter and
// three digits for the consonants that follow (HARTWELL H634, HARTWEL H634, Philips P412).
#pragma once

#include <string>
#include <string_view>

namespace vc {

// The code of a key made by nameKey (letters A-Z; digits and other bytes are passed over).
// Empty when the key holds no letter A-Z.
std::string soundex(std::string_view key);

// The digit class of a letter: 1 BFPV, 2 CGJKQSXZ, 3 DT, 4 L, 5 MN, 6 R; 0 for the vowels,
// Y, H and W; -1 for anything that is not a letter A-Z.
int soundexClass(char letter);

// Two codes agree when they are equal, or when only their first letters differ and those
// letters are consonants of one class (Carl and Karl, Catherine and Katherine): the code
// keeps the first letter as it is written, so a first letter spelt two ways would otherwise
// never meet. The vowels, H, W and Y make no class: Ada, Oda and Ida are three names.
bool soundexAgrees(std::string_view a, std::string_view b);

}  // namespace vc
