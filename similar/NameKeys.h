// The forms of a name that the similar-name grouping compares: the letters folded to A-Z; the
// key of letters and digits alone; the spelling that keeps the marks that mean something (a
// question mark, a bracketed or quoted part); the numbers a name carries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The text without trailing blanks, a-z made A-Z. Bytes of 128 and up stay as they are.
std::string foldedName(std::string_view text);

// The letters and digits of foldedName alone (bytes of 128 and up count as letters).
std::string lettersAndDigits(std::string_view text);

// lettersAndDigits with PH written F: "St-John", "ST JOHN" and "St. John" have the key
// STJOHN, Ralph and RALF the key RALF. A name of punctuation alone keeps its folded form.
std::string nameKey(std::string_view text);

// nameKey of a text whose lettersAndDigits are letters, when they are not empty.
std::string keyOfLetters(std::string letters);

// foldedName without what never makes two names two: blanks, underscores, the marks
// . , ; : ' - and a bracket or a quote that has no partner. A question mark and a bracketed
// or quoted part stay: "Elizabeth(?)" and "(Lady)" are not "Elizabeth" and "Lady".
std::string spellingOf(std::string_view text);

// The numbers of a name, each ended by '|': runs of digits, and Roman numerals (a word of
// I, V and X after a blank or an underscore, never the first word, or a name that is one
// such word in capitals), so that Charles_II and Charles_IX, Louis 14 and Louis 15, VII and
// VIII carry different numbers.
std::string numbersOf(std::string_view text);

// The keys (as nameKey makes them) of the words of a name, split at blanks, underscores and
// hyphens; words without a letter or a digit left out.
std::vector<std::string> wordKeysOf(std::string_view text);

// Whether the text has a letter or a digit; a name of marks alone is never offered.
bool hasLetterOrDigit(std::string_view text);

// A text without brackets, quotes, question marks and marks at its ends: the form a group
// of names written in several ways is best led by.
bool isWellWritten(std::string_view text);

}  // namespace vc
