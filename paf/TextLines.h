// The lines of the program's small text files (ZORBIK.PFX, ZORBIK.DCT): ended by CR LF or a
// lone LF; a last line without a line end counts too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vc {

// Calls line(text of the line, without its end) for each line in turn.
template <class LineFunction>
void forEachLine(std::string_view text, LineFunction&& line) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            break;
        }
        std::size_t stop = (end > start && text[end - 1] == '\r') ? end - 1 : end;
        line(text.substr(start, stop - start));
        start = end + 1;
    }
}

inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace vc
