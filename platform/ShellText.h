// Names written for the shell (the tools' output): in the character set of the locale, as
// the screen draws them, with every control byte and the backslash escaped as \xHH.
#pragma once

#include <string>
#include <string_view>

namespace vc {

// The code page 437 bytes of a name as text in the locale's character set (LC_CTYPE): a
// letter the set has goes out as the set writes it (0x81 as ü in UTF-8); everything else,
// every C0 and C1 control and the backslash, as \xHH with the name's own byte.
std::string shellText(std::string_view cp437);

}  // namespace vc
