// parseCommandLine: the options' table, options told from the directory's words, and the
// refusals of an unknown option and of a missing or extra argument.
#include "app/CommandLine.h"

#include <string_view>

#include "app/CheckCommand.h"
#include "app/ListCommand.h"
#include "app/RestoreCommand.h"
#include "app/SimilarCommand.h"
#include "app/UsesCommand.h"

namespace vc {

namespace {

// Turns the argument list into one Command by looking the option up in a table that ties its name
// to a kind and, for tools, to the function that runs it. parseCommandLine first splits the
// arguments into options and words, then lets a single option pick a table row, whose function
// pointers decide which words may follow. Without an option the words form a directory. Errors
// come back as a Command of kind Refused that carries its text, so the caller decides how to show
// them.
struct OptionSpec {
    std::string_view name;
    CommandKind kind;
    ToolFunction tool;  // a tool takes exactly one directory; the other options take nothing
    bool checkedOutput;
    NumberToolFunction numberTool = nullptr;  // takes a name number, then one directory
};

const OptionSpec kOptions[] = {
    {"--list", CommandKind::Tool, runListCommand, true},
    {"--similar", CommandKind::Tool, runSimilarCommand, true},
    {"--check", CommandKind::Tool, runCheckCommand, true},
    {"--restore", CommandKind::Tool, runRestoreCommand, false},
    {"--uses", CommandKind::Tool, nullptr, true, runUsesCommand},
    {"--help", CommandKind::Help, nullptr, true},
    {"-h", CommandKind::Help, nullptr, true},
    {"--version", CommandKind::Version, nullptr, true},
    {"--key-test", CommandKind::KeyTest, nullptr, true},
};

const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

// A lone "-" counts as a word. "--" would pass here too, so parseCommandLine tests for it first.
bool looksLikeOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

Command refused(std::string why) {
    Command command;
    command.kind = CommandKind::Refused;
    command.refusal = std::move(why);
    return command;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Empty text is not a number. No range is checked, and the digits are handed on as text.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The words after a tool that takes a name number: the number, then one directory.
Command numberToolCommand(const OptionSpec& option, const std::vector<std::string>& words) {
    const std::string name = quoted(option.name);
    // An empty second word, as in --uses 12 "", counts as a missing directory.
    if (words.empty() || (words.size() == 2 && words.back().empty()))
        return refused("option " + name + " needs a name number and a directory");
    if (!isDigits(words.front())) return refused("option " + name + " needs a name number, not " + quoted(words.front()));
    if (words.size() == 1) return refused("option " + name + " needs a directory after the name number");
    if (words.size() > 2)
        return refused("option " + name + " takes a name number and one directory, not " +
                       std::to_string(words.size()) + " words");
    Command command;
    command.kind = option.kind;
    command.numberTool = option.numberTool;
    command.checkedOutput = option.checkedOutput;
    command.number = words.front();
    command.directory = words.back();
    return command;
}

}  // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> options, words;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // Only the first "--" is dropped; after it everything is a word, so "--list -- -old" lists
        // the directory "-old".
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && looksLikeOption(argument)) {
            options.push_back(argument);
        } else {
            words.push_back(argument);
        }
    }

    Command command;
    if (options.empty()) {
        // A directory with blanks that the shell split is joined again: "MY" and "DATA" give "MY
        // DATA". No words at all leave the directory empty.
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) command.directory += ' ';
            command.directory += words[i];
        }
        return command;
    }

    // "--name=value" gives the option its argument in the same word.
    const OptionSpec* chosen = nullptr;
    std::string chosenWord;
    for (const std::string& option : options) {
        std::string_view name = option;
        // Only names with two dashes are cut at "=", so "-h=x" stays whole and is refused as
        // unknown.
        if (std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos)
            name = name.substr(0, equals);
        const OptionSpec* spec = findOption(name);
        if (!spec) return refused("unknown option " + quoted(option));
        // The same option given twice is refused here as well.
        if (chosen) return refused("only one option at a time: " + quoted(chosenWord) + " and " + quoted(option));
        chosen = spec;
        chosenWord = option;
    }
    // The table name matched exactly, so a longer word must hold "=": "--list=DATA" has 11
    // characters against 6, and the text from position 7 is "DATA". It goes in front of the other
    // words, so that "--uses=12 DIR" yields number, then directory. "--list=" inserts an empty
    // word, which the checks below refuse.
    if (chosenWord.size() > chosen->name.size()) words.insert(words.begin(), chosenWord.substr(chosen->name.size() + 1));

    // Must come before the test of tool, which is null in such a row and would make it an option
    // without arguments.
    if (chosen->numberTool) return numberToolCommand(*chosen, words);
    if (!chosen->tool) {
        if (!words.empty()) return refused("option " + quoted(chosen->name) + " takes no argument");
    } else if (words.empty() || (words.size() == 1 && words.front().empty())) {
        return refused("option " + quoted(chosen->name) + " needs a directory");
    } else if (words.size() > 1) {
        return refused("option " + quoted(chosen->name) + " takes one directory, not " +
                       std::to_string(words.size()) + " words");
    }
    command.kind = chosen->kind;
    command.tool = chosen->tool;
    command.checkedOutput = chosen->checkedOutput;
    if (chosen->tool) command.directory = words.front();
    return command;
}

}  // namespace vc
