// wrappedLines and WrappingBuffer: the breaking of long lines for standard error.
#include "platform/ShellLines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace vc {

namespace {

// With width 10, "  ab cde fgh" (12 characters) is cut at the blank at index 8, giving "  ab cde"
// and then "    fgh", whose indent is 2 + 2.
void wrapLine(std::string_view line, std::size_t width, std::string& out) {
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    // Capped at half the width, so a deeply indented line still leaves room for text: at width 80
    // an indent of 50 continues at 40, not 52.
    const std::string continuation(std::min(indent + 2, width / 2), ' ');
    std::string_view rest = line;
    std::string_view lead;  // the indent of the current output line
    bool first = true;
    while (lead.size() + rest.size() > width) {
        const std::size_t room = width - lead.size();
        // The search starts one past the last free column, so a word ending exactly at the width
        // still fits.
        std::size_t cut = rest.rfind(' ', room);
        // Blanks that only indent are no place to break.
        if (cut != std::string_view::npos && first && cut < indent) cut = std::string_view::npos;
        if (cut == std::string_view::npos || cut == 0) {
            cut = rest.find(' ', room);  // a word longer than the line stands alone
            if (cut == std::string_view::npos) break;
        }
        std::size_t end = cut;
        while (end > 0 && rest[end - 1] == ' ') --end;
        out.append(lead);
        out.append(rest.substr(0, end));
        out.push_back('\n');
        std::size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        // The blanks at the break are dropped; at least one goes each time, so the loop ends.
        rest.remove_prefix(next);
        lead = continuation;
        first = false;
    }
    out.append(lead);
    out.append(rest);
}

}  // namespace

std::string wrappedLines(std::string_view text, std::size_t width) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        wrapLine(text.substr(0, end), width, out);
        // Text without a final newline gets none added.
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        text.remove_prefix(end + 1);
    }
    return out;
}

bool standardErrorIsTheScreen() {
    if (!::isatty(STDERR_FILENO) || !::isatty(STDOUT_FILENO)) return false;
    struct stat error, output;
    if (::fstat(STDERR_FILENO, &error) != 0 || ::fstat(STDOUT_FILENO, &output) != 0) return false;
    // st_rdev identifies the terminal device itself, so two descriptors opened separately on it
    // still match.
    return error.st_rdev == output.st_rdev;
}

bool standardErrorIsATerminal() { return ::isatty(STDERR_FILENO) != 0; }

// No put area is ever set, so each character written arrives here.
WrappingBuffer::int_type WrappingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    if (pending_.back() == '\n') emit(false);
    return c;
}

int WrappingBuffer::sync() {
    emit(true);
    out_.flush();
    return out_ ? 0 : -1;
}

void WrappingBuffer::emit(bool flush) {
    // Without a newline, rfind gives npos and adding 1 wraps to 0, so the unfinished line stays
    // pending.
    const std::size_t end = flush ? pending_.size() : pending_.rfind('\n') + 1;
    if (end == 0) return;
    out_ << wrappedLines(pending_.substr(0, end));
    pending_.erase(0, end);
}

}  // namespace vc
