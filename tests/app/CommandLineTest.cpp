// The command line parsed: the directory's words joined, "--" ending the options, one option
// with its directory, and each kind of refusal.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/ListCommand.h"
#include "app/UsesCommand.h"

namespace vc::test {
namespace {

// One accepted line and what the parser must make of it. The row names no tool function: the test
// derives from kind whether the tool pointer must be set.
struct Accepted {
    std::vector<std::string> arguments;
    CommandKind kind;
    std::string directory;
};

TEST(CommandLine, AcceptedLines) {
    // The first "--" ends the options and is dropped, while a later one is an ordinary word: My,
    // --, -x, -- gives the directory "My -x --". A lone "-" is a word too, not an option.
    const Accepted cases[] = {
        {{}, CommandKind::Program, ""},
        {{"/tmp/paf"}, CommandKind::Program, "/tmp/paf"},
        {{"/tmp/My", "Files"}, CommandKind::Program, "/tmp/My Files"},
        {{"--", "-x"}, CommandKind::Program, "-x"},
        {{"--", "--help"}, CommandKind::Program, "--help"},
        {{"My", "--", "-x", "--"}, CommandKind::Program, "My -x --"},
        {{"-"}, CommandKind::Program, "-"},
        {{"--"}, CommandKind::Program, ""},
        {{"--help"}, CommandKind::Help, ""},
        {{"-h"}, CommandKind::Help, ""},
        {{"--version"}, CommandKind::Version, ""},
        {{"--key-test"}, CommandKind::KeyTest, ""},
        {{"--list", "/d"}, CommandKind::Tool, "/d"},
        {{"/d", "--check"}, CommandKind::Tool, "/d"},
        {{"--list=/d"}, CommandKind::Tool, "/d"},
        {{"--restore", "--", "-d"}, CommandKind::Tool, "-d"},
    };
    for (const Accepted& c : cases) {
        std::string line;
        // Brackets keep the word boundaries visible in a failure: the two words of "/tmp/My Files"
        // show as [/tmp/My][Files], which a joined line would hide.
        for (const std::string& a : c.arguments) line += "[" + a + "]";
        SCOPED_TRACE(line);
        Command command = parseCommandLine(c.arguments);
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.directory, c.directory);
        // Holds because no row uses --uses, whose command is also of kind Tool but leaves this
        // pointer null.
        EXPECT_EQ(command.tool != nullptr, c.kind == CommandKind::Tool);
    }
    // The table only tells a null tool from a set one, so this pins which function --list selects.
    EXPECT_EQ(parseCommandLine({"--list", "/d"}).tool, &runListCommand);
    EXPECT_TRUE(parseCommandLine({"--list", "/d"}).checkedOutput);
}

// The refusal is compared whole, so a change to the wording or the quoting in the parser must be
// made here as well.
struct Refused {
    std::vector<std::string> arguments;
    std::string refusal;
};

TEST(CommandLine, RefusedLinesSayWhy) {
    // Several rows fix which complaint wins when more than one could apply: --help with --bogus
    // reports the unknown option, and --uses with only /d reports the bad number, not the missing
    // directory. The word counts include a value attached with "=", so --list=a b is 2 words, and
    // the name number, so 12 /d e is 3.
    const Refused cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--help=foo"}, "option '--help' takes no argument"},
        {{"/tmp/paf", "-x"}, "unknown option '-x'"},
        {{"--LIST", "/d"}, "unknown option '--LIST'"},
        {{"--version", "x"}, "option '--version' takes no argument"},
        {{"--key-test", "--", "x"}, "option '--key-test' takes no argument"},
        {{"--list"}, "option '--list' needs a directory"},
        {{"--check", "--"}, "option '--check' needs a directory"},
        {{"--list="}, "option '--list' needs a directory"},
        {{"--similar", ""}, "option '--similar' needs a directory"},
        {{"--list", "a", "b"}, "option '--list' takes one directory, not 2 words"},
        {{"--list=a", "b"}, "option '--list' takes one directory, not 2 words"},
        {{"--list", "/d", "--check"}, "only one option at a time: '--list' and '--check'"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"--uses"}, "option '--uses' needs a name number and a directory"},
        {{"--uses", "12"}, "option '--uses' needs a directory after the name number"},
        {{"--uses", "/d"}, "option '--uses' needs a name number, not '/d'"},
        {{"--uses", "1x", "/d"}, "option '--uses' needs a name number, not '1x'"},
        {{"--uses", "12", ""}, "option '--uses' needs a name number and a directory"},
        {{"--uses", "12", "/d", "e"}, "option '--uses' takes a name number and one directory, not 3 words"},
        {{"--uses", "12", "/d", "--list"}, "only one option at a time: '--uses' and '--list'"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.refusal);
        Command command = parseCommandLine(c.arguments);
        EXPECT_EQ(command.kind, CommandKind::Refused);
        EXPECT_EQ(command.refusal, c.refusal);
    }
}

// --uses takes the name number, then the directory, in the words after it or in its own word.
TEST(CommandLine, UsesTakesANameNumberThenADirectory) {
    const std::vector<std::vector<std::string>> lines = {
        {"--uses", "12", "/d"}, {"--uses=12", "/d"}, {"12", "--uses", "/d"}, {"--uses", "12", "--", "/d"}};
    for (const std::vector<std::string>& arguments : lines) {
        // Every line above needs at least two words, since arguments[1] is read unchecked.
        SCOPED_TRACE(arguments.front() + " " + arguments[1]);
        Command command = parseCommandLine(arguments);
        EXPECT_EQ(command.kind, CommandKind::Tool);
        EXPECT_EQ(command.numberTool, &runUsesCommand);
        // Kind Tool alone does not say which pointer is set: --uses fills numberTool and leaves
        // tool null.
        EXPECT_EQ(command.tool, nullptr);
        EXPECT_TRUE(command.checkedOutput);
        EXPECT_EQ(command.number, "12");
        EXPECT_EQ(command.directory, "/d");
    }
    // After "--" the number is still taken first, and -d is then a directory instead of an unknown
    // option.
    EXPECT_EQ(parseCommandLine({"--uses", "--", "12", "-d"}).directory, "-d");
}

}  // namespace
}  // namespace vc::test
