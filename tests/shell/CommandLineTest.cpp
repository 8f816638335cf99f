// The command line parsed: the directory's words joined, "--" ending the options, one option
// with its directory, and each kind of refusal.
#include <gtest/gtest.h>

#include "shell/CommandLine.h"
#include "shell/ListCommand.h"
#include "shell/UsesCommand.h"

namespace vc::test {
namespace {

// arguments are the words after the program's name. No tool is listed, since whether one is set
// follows from kind in these rows.
struct Accepted {
    std::vector<std::string> arguments;
    CommandKind kind;
    std::string directory;
};

// Without an option the words are joined with single blanks, so an unquoted "/tmp/My Files" still
// works. Only the first "--" ends the options; a later one is an ordinary word, which gives "My -x
// --". A lone "-" is a directory, and "--" by itself equals no arguments at all.
TEST(CommandLine, AcceptedLines) {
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
        // Brackets keep the word boundaries visible in a failure: [/tmp/My][Files] is not the same
        // line as [/tmp/My Files].
        for (const std::string& a : c.arguments) line += "[" + a + "]";
        SCOPED_TRACE(line);
        Command command = parseCommandLine(c.arguments);
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.directory, c.directory);
        EXPECT_EQ(command.tool != nullptr, c.kind == CommandKind::Tool);
    }
    // The table only checks that some tool is set; this pins --list to its own function.
    EXPECT_EQ(parseCommandLine({"--list", "/d"}).tool, &runListCommand);
    EXPECT_TRUE(parseCommandLine({"--list", "/d"}).checkedOutput);
}

// The refusal is compared whole, so a change of wording in the parser has to be made here too. The
// refusals of --apply use this type as well.
struct Refused {
    std::vector<std::string> arguments;
    std::string refusal;
};

// Several rows fix which refusal wins. An unknown option comes before "only one option at a time",
// as in --help --bogus. An empty word or an empty value after "=" counts as no directory, and a
// value after "=" counts as a word, so --list=a b has 2. Unlike the program's own directory, a
// tool's is not joined from several words. A single word after --uses is judged as the number: 12
// lacks a directory, while /d is a bad number.
TEST(CommandLine, RefusedLinesSayWhy) {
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

struct ApplyLine {
    std::vector<std::string> arguments;
    std::string script, directory;
    bool dryRun;
    // -1 is a rule switched on and 0 one switched off, so a test against 1 would fail.
    std::int16_t first, mc, mac;  // the rules
};

// The script is the word right after --apply or its "=" value, wherever the directory stands: /d
// --apply s still gives script s and directory /d. The rules 1, 2 and 3 are first, mc and mac, so
// --rules=2 sets only mc. Leaving out --rules gives the same three zeros as none.
TEST(CommandLine, ApplyTakesItsOptionsInAnyOrder) {
    const ApplyLine cases[] = {
        {{"--apply", "names.tsv", "/d"}, "names.tsv", "/d", false, 0, 0, 0},
        {{"--apply", "-", "/d"}, "-", "/d", false, 0, 0, 0},
        {{"--apply=-", "/d"}, "-", "/d", false, 0, 0, 0},
        {{"--dry-run", "--apply", "s", "/d"}, "s", "/d", true, 0, 0, 0},
        {{"--apply", "s", "--dry-run", "/d"}, "s", "/d", true, 0, 0, 0},
        {{"/d", "--apply", "s", "--rules", "first,mac"}, "s", "/d", false, -1, 0, -1},
        {{"--rules=2", "--apply", "s", "/d"}, "s", "/d", false, 0, -1, 0},
        {{"--rules=1,2,3", "--apply", "s", "--", "-d"}, "s", "-d", false, -1, -1, -1},
        {{"--rules=none", "--apply", "s", "/d"}, "s", "/d", false, 0, 0, 0},
    };
    for (const ApplyLine& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) line += "[" + a + "]";
        SCOPED_TRACE(line);
        const Command command = parseCommandLine(c.arguments);
        // Stops at a refused line and prints its reason, as the fields below would mean nothing
        // then.
        ASSERT_EQ(command.kind, CommandKind::Apply) << command.refusal;
        EXPECT_EQ(command.apply.script, c.script);
        EXPECT_EQ(command.apply.directory, c.directory);
        EXPECT_EQ(command.apply.dryRun, c.dryRun);
        EXPECT_EQ(command.apply.rules.alwaysCapitalFirst, c.first);
        EXPECT_EQ(command.apply.rules.capitalAfterMc, c.mc);
        EXPECT_EQ(command.apply.rules.capitalAfterMac, c.mac);
    }
}

// An option is not taken as the script, so --apply --dry-run /d lacks one, though "-" alone is
// accepted. The script counts among the words, hence 3 for s, a and b. --dry-run and --rules are
// refused without --apply, so they cannot be silently ignored when the program itself is started.
TEST(CommandLine, ApplyLinesRefusedSayWhy) {
    const Refused cases[] = {
        {{"--apply"}, "option '--apply' needs a change script and a directory"},
        {{"--apply", "s"}, "option '--apply' needs a directory after its change script"},
        {{"--apply", "--dry-run", "/d"}, "option '--apply' needs a change script and a directory"},
        {{"--apply", "s", "a", "b"}, "option '--apply' takes a change script and one directory, not 3 words"},
        {{"--apply", "s", "/d", "--apply", "t"}, "option '--apply' given twice"},
        {{"--dry-run", "/d"}, "options '--dry-run' and '--rules' go with '--apply FILE DIRECTORY'"},
        {{"--rules=mc", "/d"}, "options '--dry-run' and '--rules' go with '--apply FILE DIRECTORY'"},
        {{"--apply", "s", "/d", "--rules=mcc"}, "option '--rules' takes first, mc and mac (or 1, 2, 3), or none, not 'mcc'"},
        {{"--apply", "s", "/d", "--rules"}, "option '--rules' needs the rules, such as --rules=first,mc"},
        {{"--apply", "s", "/d", "--list"}, "option '--list' does not go with '--apply'"},
        {{"--apply", "s", "/d", "--bogus"}, "unknown option '--bogus'"},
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
    // All four lines mean the same. Here the order of the words alone decides, so 12 may even
    // stand before --uses, whereas --apply binds to the word after it.
    const std::vector<std::vector<std::string>> lines = {
        {"--uses", "12", "/d"}, {"--uses=12", "/d"}, {"12", "--uses", "/d"}, {"--uses", "12", "--", "/d"}};
    for (const std::vector<std::string>& arguments : lines) {
        // Reading arguments[1] needs at least two words in each line, which holds for the
        // shortest, --uses=12 /d.
        SCOPED_TRACE(arguments.front() + " " + arguments[1]);
        Command command = parseCommandLine(arguments);
        EXPECT_EQ(command.kind, CommandKind::Tool);
        EXPECT_EQ(command.numberTool, &runUsesCommand);
        // A tool that takes a number is held in numberTool and leaves tool null, though the kind
        // is Tool; code that runs a Tool command has to look at both.
        EXPECT_EQ(command.tool, nullptr);
        EXPECT_TRUE(command.checkedOutput);
        EXPECT_EQ(command.number, "12");
        EXPECT_EQ(command.directory, "/d");
    }
    // After "--" both words are still split into number and directory, which lets a directory
    // begin with a dash.
    EXPECT_EQ(parseCommandLine({"--uses", "--", "12", "-d"}).directory, "-d");
}

}  // namespace
}  // namespace vc::test
