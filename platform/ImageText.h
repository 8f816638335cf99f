// The text of a kept screen image, as it is printed once the terminal is given back: one
// line per row (UTF-8, or the glyphs a given writer chooses), trailing blanks and trailing
// empty rows cut.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Console.h"

namespace vc {

using ImageBytes = std::uint8_t[Console::kRows][Console::kColumns];

// Appends the text of one cell's byte.
using GlyphWriter = void (*)(std::string& out, std::uint8_t byte);

// Empty for a screen of blanks only. The writer makes each cell's text; UTF-8 by default.
std::string imageText(const ImageBytes& bytes, GlyphWriter writeGlyph = nullptr);

}  // namespace vc
