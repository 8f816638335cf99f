// The forms of a name that the similar-name grouping compares: the letters folded to A-Z, and
// the key that also drops blanks, hyphens, periods, apostrophes and the other punctuation.
#pragma once

#include <string>
#include <string_view>

namespace vc {

// The text without trailing blanks, a-z made A-Z. Bytes of 128 and up stay as they are.
std::string foldedName(std::string_view text);

// foldedName with every byte below 128 that is not a letter or a digit taken out, and PH
// written F: "St-John", "ST JOHN" and "St. John" have the key STJOHN, Ralph and RALF the key
// RALF. A name of punctuation alone keeps its folded form.
std::string nameKey(std::string_view text);

}  // namespace vc
