// ZORBIK.NOT: the pairs of names the user marked "not the same" in the similar names, kept by
// their texts from run to run. One line per mark or taken-back mark, appended as it is made;
// the last line of a pair decides. Lines of any other form are passed over and left in place.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"

namespace vc {

// The most of the file that is read; what stands beyond is passed over.
inline constexpr std::size_t kNotTheSameReadBound = 1 << 20;

using NamePairTexts = std::pair<std::string, std::string>;

// Whether a name text can stand in a line of the file: no control byte.
bool markableName(std::string_view name);

// The line of a mark ("apart") or of a mark taken back ("together"), with its CR LF.
std::string notTheSameLine(std::string_view a, std::string_view b, bool apart);

// The pairs the text leaves marked, each with its texts in byte order.
std::vector<NamePairTexts> notTheSamePairs(std::string_view text);

// The pairs marked in ZORBIK.NOT of dataDirectory (ending in a separator); none when the
// file is missing.
std::vector<NamePairTexts> readNotTheSame(FileSystem& fs, const std::string& dataDirectory);

// Appends the line of a mark or a taken-back mark as a file of the program's own: never
// through a link, on stable storage before it returns; a FileError when it is refused.
void appendNotTheSame(FileSystem& fs, const std::string& dataDirectory, std::string_view a, std::string_view b,
                      bool apart);

}  // namespace vc
