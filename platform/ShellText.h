// Names written for the shell (the tools' output): in the character set of the locale, as
// the screen draws them, with every control byte and the backslash escaped as \xHH; and the
// same text read back into the stored bytes.
#pragma once

#include <string>
#include <string_view>

namespace vc {

// The code page 437 bytes of a name as text in the locale's character set (LC_CTYPE): a
// letter the set has goes out as the set writes it (0x81 as ü in UTF-8); everything else,
// every C0 and C1 control and the backslash, as \xHH with the name's own byte.
std::string shellText(std::string_view cp437);
// The same text added to the end of out.
void appendShellText(std::string& out, std::string_view cp437);

// The way back: text as shellText writes it into its code page 437 bytes, so that
// readShellText(shellText(b)) is b in every locale. \xHH (either case of hex digit) is the
// byte HH; any other character must be the glyph of a byte from 0x80 on, or printable ASCII
// other than the backslash. Returns the reason when text cannot be read; empty when it can.
std::string readShellText(std::string_view text, std::string& cp437);

}  // namespace vc
