// The key table: a key's action is that of the first row binding it, an unbound key has
// none, and the help lines keep the rows' order with their codes, named with the stand-ins.
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "screen/KeyTable.h"

namespace vc {
namespace {

// One constant table of five rows serves the lookup test and the help test, and neither changes
// it, so their order does not matter. Its rows hold the awkward cases: a row with no key codes, a
// row with two, and a code that two rows bind. The last test leaves the table aside and builds
// help lines of its own, since the text of a line depends just on the line and the column width.
enum class Act { Open, Close, Page, Other };

// Esc stands in two rows on purpose: Act::Other can come back only from a lookup that does not
// stop at the first match.
const KeyTable<Act> kTable("test screen", {
                                              {"Enter", "open", {{keys::Enter, Act::Open}}},
                                              {"Letters", "typed before the table", {}},
                                              {"Ctrl+F10, Esc", "close", {{keys::CtrlF10, Act::Close}, {keys::Esc, Act::Close}}},
                                              {"Esc again", "never reached", {{keys::Esc, Act::Other}}},
                                              {"PgDn", "page", {{keys::PageDown, Act::Page}}},
                                          });

TEST(KeyTable, AKeyDoesWhatTheFirstRowThatBindsItSays) {
    struct Case {
        int code;
        std::optional<Act> action;
    };
    // PageUp, 'a' and keys::None are bound by no row; the Letters row describes typing but lists
    // no codes, so 'a' finds nothing.
    const Case cases[] = {
        {keys::Enter, Act::Open}, {keys::CtrlF10, Act::Close}, {keys::Esc, Act::Close},
        {keys::PageDown, Act::Page}, {keys::PageUp, std::nullopt}, {'a', std::nullopt}, {keys::None, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(kTable.actionOf(c.code), c.action);
    }
}

TEST(KeyTable, TheHelpHasEveryRowInOrderWithItsCodes) {
    const ScreenKeys help = kTable.help();
    EXPECT_EQ(help.place, "test screen");
    EXPECT_EQ(keyHelpTitle(help), " Keys of the test screen ");
    ASSERT_EQ(help.lines.size(), 5u);
    EXPECT_EQ(help.lines[1].keys, "Letters");
    EXPECT_TRUE(help.lines[1].codes.empty());
    EXPECT_EQ(help.lines[2].help, "close");
    EXPECT_EQ(help.lines[2].codes, (std::vector<int>{keys::CtrlF10, keys::Esc}));
    EXPECT_EQ(help.lines[4].keys, "PgDn");
}

TEST(KeyTable, AHelpLineNamesTheStandInsOfItsKeysInTheKeyColumn) {
    struct Case {
        KeyHelpLine line;
        std::size_t column;
        std::string text;
    };
    // The column is the width the key text is padded to. "Ctrl+F10 or Ctrl-D" has 18 characters,
    // so 22 leaves four blanks and 20 leaves two; the Ctrl+Left text has 41, beyond its 20, and
    // still gets one blank.
    const Case cases[] = {
        {{"Enter", "open", {keys::Enter}}, 22, "Enter                 open"},
        {{"Ctrl+F10", "delete", {keys::CtrlF10}}, 22, "Ctrl+F10 or Ctrl-D    delete"},
        {{"Ctrl+F10", "delete", {keys::CtrlF10}}, 20, "Ctrl+F10 or Ctrl-D  delete"},
        {{"Ctrl+Left, Ctrl+Right", "word", {keys::CtrlLeft, keys::CtrlRight}}, 20,
         "Ctrl+Left, Ctrl+Right or Ctrl-B or Ctrl-F word"},
        {{"Mouse wheel", "pages", {}}, 12, "Mouse wheel pages"},
    };
    for (const Case& c : cases) EXPECT_EQ(keyHelpText(c.line, c.column), c.text);
}

}  // namespace
}  // namespace vc
