// Lines for standard error: every line broken between words to fit 80 columns, a stream
// buffer that does so to each line as it is written, and whether standard error is the
// terminal the screens were drawn on.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace vc {

inline constexpr std::size_t kShellLineWidth = 80;

// text with every line longer than width broken at the last blank that fits; the lines that
// follow keep its indent and add two blanks. A word longer than a line stands alone.
std::string wrappedLines(std::string_view text, std::size_t width = kShellLineWidth);

// Writes to another stream line by line, each line wrapped; an unfinished last line goes
// out when the buffer is flushed or destroyed.
// True when standard error and standard output (where the screens are drawn) are one
// terminal: a message that the last screen shows needs no second copy there.
bool standardErrorIsTheScreen();
// True when standard error is a terminal, where a tool's running report is read.
bool standardErrorIsATerminal();

class WrappingBuffer : public std::streambuf {
public:
    explicit WrappingBuffer(std::ostream& out) : out_(out) {}
    ~WrappingBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void emit(bool flush);
    std::ostream& out_;
    std::string pending_;
};

}  // namespace vc
