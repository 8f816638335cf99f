// The change script read back: its columns, the optional header, the two words of the count
// column, CR LF, line numbers as an editor counts them, and every line that cannot be read
// named with its number and why.
#include <gtest/gtest.h>

#include "shell/ChangeScript.h"

namespace vc {
namespace {

TEST(ChangeScript, ColumnsWordsAndLineNumbers) {
    const ChangeScript script = readChangeScript(
        "number\tcount\tname\r\n"
        "12\t8\tHartwell\r\n"
        "\r\n"
        "7\tDELETE\twhatever \\ is here\r\n"
        "\t\t\n"
        "9\tmerge\tHARTWELL\n"
        "3\t\tSmith   \n"
        "40\t  Merge \tA\\x81B");
    ASSERT_TRUE(script.refusals.empty());
    ASSERT_EQ(script.lines.size(), 5u);
    const struct {
        int line;
        std::int32_t number;
        ScriptAction action;
        std::string text;
    } expected[] = {
        {2, 12, ScriptAction::Text, "Hartwell"},
        {4, 7, ScriptAction::Delete, ""},
        {6, 9, ScriptAction::Merge, "HARTWELL"},
        {7, 3, ScriptAction::Text, "Smith"},
        {8, 40, ScriptAction::Merge, "A\x81" "B"},
    };
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        EXPECT_EQ(script.lines[i].lineNumber, expected[i].line) << i;
        EXPECT_EQ(script.lines[i].number, expected[i].number) << i;
        EXPECT_EQ(script.lines[i].action, expected[i].action) << i;
        EXPECT_EQ(script.lines[i].text, expected[i].text) << i;
    }
}

TEST(ChangeScript, NoHeaderAndAHeaderAnywhereElse) {
    const ChangeScript script = readChangeScript("5\t1\tAdams\nnumber\tcount\tname\n");
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].lineNumber, 1);
    ASSERT_EQ(script.refusals.size(), 1u);  // a header is only a header on line 1
    EXPECT_EQ(script.refusals[0].lineNumber, 2);
}

TEST(ChangeScript, EveryUnreadableLineIsNamed) {
    const ChangeScript script = readChangeScript(
        "number\tcount\tname\n"
        "12 8 Hartwell\n"             // 2: blanks, no tabs
        "12\tHartwell\n"              // 3: two columns
        "x1\t3\tHartwell\n"           // 4: no number
        "0\t3\tHartwell\n"            // 5: no name has the number 0
        "123456\t3\tHartwell\n"       // 6: far too long for a name number
        "12\t3\tA\\B\n"               // 7: a backslash that begins no escape
        "12\t3\tA\tB\n"               // 8: a tab in the name
        "12\t3\tSeventeen letters\n"  // 9: longer than a name field
        "12\t3\tSixteen  letters\n"   // 10: exactly 16: read
        "13\tmerge\tSeventeen letters\n");  // 11: a merge target is a name too
    std::vector<int> refused;
    for (const ScriptRefusal& r : script.refusals) {
        refused.push_back(r.lineNumber);
        EXPECT_FALSE(r.reason.empty()) << r.lineNumber;
    }
    EXPECT_EQ(refused, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 11}));
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].lineNumber, 10);
    EXPECT_NE(script.refusals[7].reason.find("16"), std::string::npos);
}

TEST(ChangeScript, ADeleteLineIgnoresItsNameColumn) {
    const ChangeScript script = readChangeScript("7\tdelete\tA\\B\tC far too long for any name\n");
    EXPECT_TRUE(script.refusals.empty());
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].action, ScriptAction::Delete);
}

TEST(ChangeScript, ASpreadsheetsByteOrderMarkBeforeTheHeader) {
    const ChangeScript script = readChangeScript("\xEF\xBB\xBFnumber\tcount\tname\r\n5\t1\tAdams\r\n");
    EXPECT_TRUE(script.refusals.empty());
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].lineNumber, 2);
    EXPECT_EQ(script.lines[0].text, "Adams");
}

}  // namespace
}  // namespace vc
