// The text of a kept screen image, as it is printed once the terminal is given back: one
// UTF-8 line per row, trailing blanks and trailing empty rows cut.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Console.h"

namespace vc {

using ImageBytes = std::uint8_t[Console::kRows][Console::kColumns];

// Empty for a screen of blanks only.
std::string imageText(const ImageBytes& bytes);

}  // namespace vc
