// --list read back by --apply: the sample database's listing, unchanged, is no change at all
// in a UTF-8 locale and in the C locale, with LF or with a spreadsheet's CR LF: exit 0, and
// the database and ZORBIK.DCT stay as they are.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "shell/ListCommand.h"
#include "tests/shell/ApplyTestSupport.h"

namespace vc::test {
namespace {

const std::filesystem::path kSample = std::filesystem::path(VELLUMCRAFT_SOURCE_DIR) / "examples/sample";

std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

TEST(ApplyRoundTrip, AListingReadBackUnchangedIsNoChange) {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    for (const char* locale : {"C.UTF-8", "C"}) {
        if (!std::setlocale(LC_CTYPE, locale)) continue;
        for (bool crlf : {false, true}) {
            SCOPED_TRACE(std::string(locale) + (crlf ? " CR LF" : " LF"));
            TempDir dir;
            for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"})
                std::filesystem::copy_file(kSample / name, dir.path() / name);
            // Letter cases chosen before, that the listing does not show.
            dir.writeText("ZORBIK.DCT", "McCormack\r\nMacKenzie\r\n");
            const ToolRun listed = runTool(runListCommand, dir.dir());
            ASSERT_EQ(listed.exitCode, 0) << listed.err;
            // The sample's letters beyond ASCII: escaped in the C locale, letters in UTF-8.
            if (std::string(locale) == "C")
                ASSERT_NE(listed.out.find("M\\x9ALLER"), std::string::npos) << listed.out;
            else
                ASSERT_NE(listed.out.find("M\xC3\x9CLLER"), std::string::npos) << listed.out;
            const Snapshot before = snapshot(dir);
            const ToolRun applied = applyScript(dir.dir(), crlf ? withCrLf(listed.out) : listed.out);
            EXPECT_EQ(applied.exitCode, 0) << applied.err;
            EXPECT_EQ(applied.err, "");
            EXPECT_EQ(applied.out, "No line of standard input changes a name: nothing was rewritten.\n");
            EXPECT_EQ(snapshot(dir), before);
        }
    }
    std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace
}  // namespace vc::test
