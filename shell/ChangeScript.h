// A change script: the output of --list, edited, read back line by line into what each line
// asks for (a name typed for a name, a deletion, a merge) or why the line cannot be read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

enum class ScriptAction {
    Text,    // the name column is what the change dialog is given for the name
    Delete,  // the count column reads "delete"
    Merge,   // the count column reads "merge": into the name stored as the name column
};

struct ScriptLine {
    int lineNumber = 0;  // from 1, the header included, as an editor numbers lines
    std::int32_t number = 0;  // the name's record number in NAME2.DAT
    ScriptAction action = ScriptAction::Text;
    std::string text;  // the name column in code page 437 bytes, trailing blanks removed
};

struct ScriptRefusal {
    int lineNumber = 0;
    std::string reason;
};

struct ChangeScript {
    std::vector<ScriptLine> lines;         // the lines that could be read, in order
    std::vector<ScriptRefusal> refusals;   // the lines that could not, in order
};

// The header --list writes first; optional on line 1.
inline constexpr std::string_view kScriptHeader = "number\tcount\tname";

// Reads the script's text: lines ended by LF or CR LF; empty lines (or lines of tabs only, a
// spreadsheet's empty row) are passed over, and so is a UTF-8 byte-order mark at the start.
// The name column is read in the locale's character set with \xHH escapes, as --list
// writes it.
ChangeScript readChangeScript(std::string_view text);

}  // namespace vc
