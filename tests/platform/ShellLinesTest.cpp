// wrappedLines and the wrapping stream buffer: long lines broken between words within 80
// columns, indents kept, a word longer than a line left whole, short lines untouched.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ShellLines.h"

namespace vc {
namespace {

// Two kinds of check on the wrapping code. Each row of kCases runs as its own parameterised test
// and compares the exact output for one width; the tests after it use a long message and a stream
// buffer, where they look at properties such as line length, kept words and the moment text
// reaches the sink.
struct WrapCase {
    const char* what;
    std::string text;
    std::size_t width;
    std::string wrapped;
};

// With width 14, "  NAME2.NEW is" is exactly 14 columns and stays whole. The rest is indented by
// 4, the line's own 2 plus 2, and "    a directory" would be 15, so "a" stands alone.
const WrapCase kCases[] = {
    {"short", "vellumcraft: out of memory\n", 80, "vellumcraft: out of memory\n"},
    {"exactly the width", "aaaa bbbb\n", 9, "aaaa bbbb\n"},
    {"one break", "aaaa bbbb cc\n", 9, "aaaa bbbb\n  cc\n"},
    {"blanks at the break dropped", "aaaa.  bbbb\n", 6, "aaaa.\n  bbbb\n"},
    {"indent kept and two more", "  NAME2.NEW is a directory\n", 14, "  NAME2.NEW is\n    a\n    directory\n"},
    {"a word longer than a line", "see /a/very/long/path/of/a/directory now\n", 10,
     "see\n  /a/very/long/path/of/a/directory\n  now\n"},
    {"several lines", "one two three\nfour\n", 8, "one two\n  three\nfour\n"},
    {"no final line end", "one two three", 8, "one two\n  three"},
    {"empty lines kept", "a\n\nb\n", 80, "a\n\nb\n"},
};

class Wrapping : public testing::TestWithParam<WrapCase> {};
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.what; }

TEST_P(Wrapping, BreaksBetweenWords) { EXPECT_EQ(wrappedLines(GetParam().text, GetParam().width), GetParam().wrapped); }

INSTANTIATE_TEST_SUITE_P(Cases, Wrapping, testing::ValuesIn(kCases), [](const testing::TestParamInfo<WrapCase>& testCase) {
    // GoogleTest accepts only letters, digits and underscores here, and no name twice, so labels
    // must still differ once blanks are replaced.
    std::string name = testCase.param.what;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

TEST(Wrapping, EveryLineOfARealMessageFitsAndNoWordIsLost) {
    const std::string message =
        "vellumcraft: an earlier run was interrupted while it put the new database in place in "
        "/home/someone/genealogy/paf/data/.  Start vellumcraft on that directory to finish it.  Nothing was read.";
    const std::string wrapped = wrappedLines(message);
    std::istringstream lines(wrapped);
    std::string words, line;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), kShellLineWidth) << line;
        // Needs a non-blank on every line: on an empty one find_first_not_of gives npos and substr
        // throws.
        words += (words.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    }
    std::string expected = message;
    // A break swallows both blanks after a full stop, so double blanks are reduced to one on both
    // sides before comparing.
    for (std::size_t at; (at = expected.find("  ")) != std::string::npos;) expected.erase(at, 1);
    std::string got = words;
    for (std::size_t at; (at = got.find("  ")) != std::string::npos;) got.erase(at, 1);
    EXPECT_EQ(got, expected);
}

TEST(WrappingBuffer, WrapsEachLineAsItIsWrittenAndTheRestWhenFlushed) {
    std::ostringstream sink;
    {
        WrappingBuffer buffer(sink);
        std::ostream err(&buffer);
        err << std::string(50, 'a') << ' ' << std::string(50, 'b') << '\n';
        EXPECT_EQ(sink.str(), std::string(50, 'a') + "\n  " + std::string(50, 'b') + "\n");
        err << "unfinished";
        EXPECT_EQ(sink.str().find("unfinished"), std::string::npos);
    }
    // Leaving the block destroyed the stream and then the buffer, which must hand over the
    // unfinished line; sink is declared outside to outlive both.
    EXPECT_NE(sink.str().find("unfinished"), std::string::npos);
}

}  // namespace
}  // namespace vc
