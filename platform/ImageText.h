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

// The text of each of the 256 bytes, made once by a writer (UTF-8 by default): a screen is
// 2,000 cells and a writer may ask the locale about every one.
struct GlyphTexts {
    std::string of[256];
    std::size_t longest = 0;  // the most bytes of any
};
GlyphTexts glyphTexts(GlyphWriter writeGlyph = nullptr);

// Empty for a screen of blanks only. Each cell's text is its byte's in glyphs; UTF-8 by default.
std::string imageText(const ImageBytes& bytes, const GlyphTexts& glyphs = glyphTexts());

using ImageCells = Cell[Console::kRows][Console::kColumns];

// The terminal's sequence that sets a DOS colour pair (the blink bit left out).
using ColourWriter = std::string (*)(void* context, int fg, int bg);

// The same in colour: each run of one colour pair opened by its sequence, each row that shows
// anything closed by reset before its line end. A row keeps its cells up to the last one that
// is not a blank on black; a blank on a colour shows. Rows of blanks at the bottom, of any
// colour, are left out.
std::string colouredImageText(const ImageCells& cells, const GlyphTexts& glyphs, ColourWriter colourOf,
                              void* context, const std::string& reset);

}  // namespace vc
