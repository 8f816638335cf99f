// readChangeScript: the lines split into their three columns, the number checked, the two
// words of the count column told apart, and the name column read back into stored bytes.
#include "shell/ChangeScript.h"

#include "platform/AsciiLetters.h"
#include "platform/ShellText.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// A name number of 1 to 5 digits, nothing else; -1 when it is none.
std::int32_t numberOf(std::string_view text) {
    text = withoutBlanks(text);
    if (text.empty() || text.size() > 5) return -1;
    std::int32_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

ScriptAction actionOf(std::string_view count) {
    count = withoutBlanks(count);
    if (equalLetters(count, "delete")) return ScriptAction::Delete;
    if (equalLetters(count, "merge")) return ScriptAction::Merge;
    return ScriptAction::Text;
}

bool onlyTabs(std::string_view line) { return line.find_first_not_of('\t') == std::string_view::npos; }

// One line, or the reason it cannot be read.
std::string readLine(std::string_view line, ScriptLine& out) {
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) return "it is not number<TAB>count<TAB>name";
    out.number = numberOf(line.substr(0, tab1));
    if (out.number < 1) return "'" + std::string(line.substr(0, tab1)) + "' is not a name number";
    out.action = actionOf(line.substr(tab1 + 1, tab2 - tab1 - 1));
    if (out.action == ScriptAction::Delete) return {};  // its name column is not read
    std::string bytes;
    if (std::string why = readShellText(line.substr(tab2 + 1), bytes); !why.empty())
        return "its name holds " + why;
    out.text = trimTrailingBlanks(bytes);
    if (out.text.size() > static_cast<std::size_t>(kNameLength))
        return "its name is longer than the " + std::to_string(kNameLength) + " characters a name takes";
    return {};
}

}  // namespace

ChangeScript readChangeScript(std::string_view text) {
    ChangeScript script;
    int lineNumber = 0;
    // A spreadsheet saving its table as UTF-8 may begin it with the byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        if (onlyTabs(line) || (lineNumber == 1 && line == kScriptHeader)) continue;
        ScriptLine read;
        read.lineNumber = lineNumber;
        if (std::string why = readLine(line, read); !why.empty())
            script.refusals.push_back(ScriptRefusal{lineNumber, why});
        else
            script.lines.push_back(std::move(read));
    }
    return script;
}

}  // namespace vc
