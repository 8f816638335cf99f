// parseCommandLine: the options' table, options told from the directory's words, and the
// refusals of an unknown option and of a missing or extra argument.
#include "shell/CommandLine.h"

#include <algorithm>
#include <string_view>

#include "shell/CheckCommand.h"
#include "shell/ListCommand.h"
#include "shell/RestoreCommand.h"
#include "shell/SimilarCommand.h"
#include "shell/UsesCommand.h"

namespace vc {

namespace {

// A row with both function pointers null is an option without arguments, such as --help.
// parseCommandLine tests numberTool before tool, so a row that sets numberTool leaves tool null.
struct OptionSpec {
    std::string_view name;
    CommandKind kind;
    ToolFunction tool;  // a tool takes exactly one directory; the other options take nothing
    bool checkedOutput;
    NumberToolFunction numberTool = nullptr;  // takes a name number, then one directory
};

// --apply, --dry-run and --rules are not rows here, because isApplyLine catches them before this
// table is searched. So --dry-run=x, which isApplyLine does not match, ends as an unknown option.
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

// A lone "-" counts as a plain word, which lets --apply take it for standard input. "--" does look
// like an option, so callers must test for it first.
bool looksLikeOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

Command refused(std::string why) {
    Command command;
    command.kind = CommandKind::Refused;
    command.refusal = std::move(why);
    return command;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The refusal of a word that names no option of the program.
std::string unknownOption(std::string_view word) { return "unknown option " + quoted(word); }

// "--name" or "--name=value": the value, and whether the word is that option.
bool isOption(const std::string& word, std::string_view name, std::string* value) {
    // An exact match leaves value untouched; parseApplyLine then fetches the value from the next
    // word through takeValue.
    if (word == name) return true;
    // The "=" must follow the name directly, so --rulesx is not taken for --rules. Only that first
    // "=" is cut off: --apply=a=b gives "a=b".
    if (word.size() > name.size() && word.compare(0, name.size(), name) == 0 && word[name.size()] == '=') {
        if (value) *value = word.substr(name.size() + 1);
        return true;
    }
    return false;
}

// The options of --apply in any order: --apply FILE, --dry-run, --rules RULES (or with "="),
// then DIR; FILE may be "-".
Command parseApplyLine(const std::vector<std::string>& arguments) {
    Command command;
    command.kind = CommandKind::Apply;
    std::vector<std::string> words;
    bool sawApply = false, sawScript = false, optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        std::string value;
        // The option's value: after its "=", or the next word when that is no option itself.
        auto takeValue = [&](std::string_view name) -> bool {
            // A word longer than the option's name was matched with "=", so isOption has already
            // filled value, possibly with nothing.
            if (word.size() > name.size()) return true;
            // A script whose name begins with "-" has to be given as --apply=-name, since as a
            // separate word it would pass for an option.
            if (i + 1 >= arguments.size() || looksLikeOption(arguments[i + 1])) return false;
            // Moving i on keeps the loop from reading the value again as a directory; word still
            // refers to the option itself.
            value = arguments[++i];
            return true;
        };
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && isOption(word, "--apply", &value)) {
            if (sawApply) return refused("option '--apply' given twice");
            if (!takeValue("--apply")) return refused("option '--apply' needs a change script and a directory");
            sawApply = sawScript = true;
            command.apply.script = value;
        } else if (!optionsEnded && word == "--dry-run") {
            command.apply.dryRun = true;
        } else if (!optionsEnded && isOption(word, "--rules", &value)) {
            if (!takeValue("--rules")) return refused("option '--rules' needs the rules, such as --rules=first,mc");
            if (!parseCaseRules(value, command.apply.rules))
                return refused("option '--rules' takes first, mc and mac (or 1, 2, 3), or none, not " + quoted(value));
        } else if (!optionsEnded && looksLikeOption(word)) {
            // Only the part before "=" is looked up, so --list=x is refused as an option that does
            // not go with --apply, not as an unknown one.
            return refused(findOption(word.substr(0, word.find('='))) ? "option " + quoted(word) + " does not go with '--apply'"
                                                                     : unknownOption(word));
        } else {
            words.push_back(word);
        }
    }
    // Reached when --dry-run or --rules stands alone, or when --apply comes only after "--", where
    // it is a plain word.
    if (!sawApply) return refused("options '--dry-run' and '--rules' go with '--apply FILE DIRECTORY'");
    if (!sawScript || command.apply.script.empty()) return refused("option '--apply' needs a change script");
    if (words.empty() || (words.size() == 1 && words.front().empty()))
        return refused("option '--apply' needs a directory after its change script");
    // The script was taken out of words, so one is added back: --apply f d1 d2 is refused with
    // "not 3 words".
    if (words.size() > 1)
        return refused("option '--apply' takes a change script and one directory, not " + std::to_string(words.size() + 1) +
                       " words");
    command.apply.directory = words.front();
    command.directory = words.front();
    return command;
}

// True when the line holds --apply, --dry-run or --rules before any "--".
bool isApplyLine(const std::vector<std::string>& arguments) {
    // The place of the word does not matter: --list --dry-run DIR also goes to parseApplyLine,
    // which then refuses --list.
    for (const std::string& word : arguments) {
        if (word == "--") return false;
        if (isOption(word, "--apply", nullptr) || word == "--dry-run" || isOption(word, "--rules", nullptr)) return true;
    }
    return false;
}

// Signs, blanks and the empty string fail, but size is not judged: 0 or a number of twenty digits
// passes.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The words after a tool that takes a name number: the number, then one directory.
Command numberToolCommand(const OptionSpec& option, const std::vector<std::string>& words) {
    const std::string name = quoted(option.name);
    if (words.empty() || (words.size() == 2 && words.back().empty()))
        return refused("option " + name + " needs a name number and a directory");
    // Tested before the count of words, so --uses DIR is told that DIR is no name number, while
    // --uses 5 is told that the directory is missing.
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

bool parseCaseRules(const std::string& text, CaseRules& rules) {
    // Starting from all off makes a repeated --rules replace the earlier one. After a false return
    // the rules may be half set, as with "first,x", so the caller must drop them.
    rules = CaseRules{};
    if (text == "none") return true;
    std::size_t start = 0;
    // The "<=" gives an empty last item its turn: in "mc," start reaches 3, the size, and the
    // empty item is refused. Empty text is refused the same way, while "first,mc" ends with start
    // at 9, past its size of 8.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        if (item == "1" || item == "first") rules.alwaysCapitalFirst = -1;
        else if (item == "2" || item == "mc") rules.capitalAfterMc = -1;
        else if (item == "3" || item == "mac") rules.capitalAfterMac = -1;
        else return false;
        start = end + 1;
    }
    return true;
}

Command parseCommandLine(const std::vector<std::string>& arguments) {
    // Comes first because an --apply line may combine several options with values, while the code
    // below accepts a single option.
    if (isApplyLine(arguments)) return parseApplyLine(arguments);
    std::vector<std::string> options, words;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && looksLikeOption(argument)) {
            options.push_back(argument);
        } else {
            words.push_back(argument);
        }
    }

    Command command;
    // Without an option, all words form one directory, so a path with a blank in it works
    // unquoted: MY and DATA become "MY DATA". No words leave the directory empty.
    if (options.empty()) {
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
        // Only names with two dashes are split at "=", so -h=x is looked up whole and refused as
        // unknown.
        if (std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos)
            name = name.substr(0, equals);
        const OptionSpec* spec = findOption(name);
        if (!spec) return refused(unknownOption(option));
        // The same option given twice is refused here too.
        if (chosen) return refused("only one option at a time: " + quoted(chosenWord) + " and " + quoted(option));
        chosen = spec;
        chosenWord = option;
    }
    // The value goes in front of the other words, so DIR --uses=12 still yields the number and
    // then the directory. With --list= an empty word goes in, which is refused below as a missing
    // directory.
    if (chosenWord.size() > chosen->name.size()) words.insert(words.begin(), chosenWord.substr(chosen->name.size() + 1));

    // Must precede the test of tool: --uses has no tool and would otherwise be refused as taking
    // no argument.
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
    // words is empty for an option without a tool, so front() may be read only here.
    if (chosen->tool) command.directory = words.front();
    return command;
}

}  // namespace vc
