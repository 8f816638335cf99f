// ZORBIK.NOT: the lines it reads (the last line of a pair decides; foreign, cut and control
// lines passed over; the bound), what it writes, that the lines it does not know stay in place,
// and that nothing is written through a link.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/NotTheSame.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// Joins the pairs into one string, so that a case can state both the pairs and the order of the
// names inside them.
std::string pairsOf(const std::string& text) {
    std::string out;
    for (const auto& [a, b] : notTheSamePairs(text)) out += a + "/" + b + ";";
    return out;
}

// A pair is the same whichever name comes first: John and Joan come back as Joan/John, and a line
// in one order can take back a line in the other. The name that is too long has 17 letters.
TEST(NotTheSame, TheLastLineOfAPairDecidesAndForeignLinesArePassedOver) {
    const struct {
        const char* what;
        std::string text;
        const char* pairs;
    } cases[] = {
        {"one mark", "apart\tJoan\tJohn\r\n", "Joan/John;"},
        {"either order of the names", "apart\tJohn\tJoan\r\n", "Joan/John;"},
        {"taken back", "apart\tJoan\tJohn\r\ntogether\tJohn\tJoan\r\n", ""},
        {"marked again", "apart\tJoan\tJohn\r\ntogether\tJoan\tJohn\r\napart\tJoan\tJohn\n", "Joan/John;"},
        {"a last line without its end", "apart\tJoan\tJohn", "Joan/John;"},
        {"foreign lines", "# my notes\r\nAPART\tA\tB\r\napart\tA\r\napart\tA\tB\tC\r\n\r\napart\tAnn\tAnna\r\n", "Ann/Anna;"},
        {"a name too long or empty", "apart\tAbcdefghijklmnopq\tAbc\r\napart\t\tAbc\r\n", ""},
        {"a control byte or a trailing blank", std::string("apart\tA\x01\tB\r\napart\tA \tB\r\n"), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pairsOf(c.text), c.pairs) << c.what;
}

TEST(NotTheSame, OnlyWholeLinesWithinTheBoundAreRead) {
    std::string text = "apart\tAnn\tAnna\r\n";
    // The first line has 16 bytes. The filler and its CR LF bring the text to three bytes below
    // the bound, so only the first three bytes of the last line fall within it. Half a line must
    // not count as a mark.
    text += std::string(kNotTheSameReadBound - text.size() - 5, '#') + "\r\n";
    text += "apart\tJoan\tJohn\r\n";  // the bound falls inside this line
    EXPECT_EQ(pairsOf(text), "Ann/Anna;");
}

TEST(NotTheSame, AppendsAfterTheLinesItDoesNotKnow) {
    TempDir dir;
    dir.writeText("ZORBIK.NOT", "# kept by hand");
    PosixFileSystem fs;
    // The old last line has no end and gets CR LF first, or the mark would become part of the
    // note. The names are given as John and Joan but written in their fixed order.
    appendNotTheSame(fs, dir.dir(), "John", "Joan", true);
    appendNotTheSame(fs, dir.dir(), "Joan", "John", false);
    EXPECT_EQ(dir.readText("ZORBIK.NOT"), "# kept by hand\r\napart\tJoan\tJohn\r\ntogether\tJoan\tJohn\r\n");
    // Both lines stay in the file, and the later one takes the mark back.
    EXPECT_TRUE(readNotTheSame(fs, dir.dir()).empty());
}

TEST(NotTheSame, IsNeverWrittenThroughALink) {
    // A hard link looks like an ordinary file, so a test for symbolic links alone would miss it.
    // Each pass has a directory of its own.
    for (const bool hard : {false, true}) {
        TempDir dir;
        dir.writeText("ELSEWHERE", "theirs\n");
        const std::filesystem::path target = dir.dir() + std::string("ELSEWHERE");
        const std::filesystem::path link = dir.dir() + std::string("ZORBIK.NOT");
        if (hard)
            std::filesystem::create_hard_link(target, link);
        else
            std::filesystem::create_symlink(target, link);
        PosixFileSystem fs;
        EXPECT_THROW(appendNotTheSame(fs, dir.dir(), "John", "Joan", true), FileError) << (hard ? "hard" : "symbolic");
        // The refusal has to come before the first byte is written, as the other file must keep
        // its exact text.
        EXPECT_EQ(dir.readText("ELSEWHERE"), "theirs\n");
    }
}

}  // namespace
}  // namespace vc::test
