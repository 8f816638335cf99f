// The command line: at most one option (a tool with its directory, a name number first for
// --uses, --help, --version, --key-test), or --apply with its script and directory and the
// options that go with it (--dry-run, --rules), or the words of the data directory joined
// into one; "--" ends the options. A line that is none of these is refused with the reason.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "shell/ApplyCommand.h"

namespace vc {

enum class CommandKind { Program, Help, Version, KeyTest, Tool, Apply, Refused };

// A tool's entry: the file system, its directory, standard output and standard error; the exit code.
using ToolFunction = int (*)(FileSystem&, const std::string&, std::ostream&, std::ostream&);
// A tool that takes a name number before its directory: the number as typed comes first.
using NumberToolFunction = int (*)(FileSystem&, const std::string&, const std::string&, std::ostream&, std::ostream&);

struct Command {
    CommandKind kind = CommandKind::Program;
    std::string directory;  // Program: the words joined with blanks; Tool: its one directory
    ToolFunction tool = nullptr;
    NumberToolFunction numberTool = nullptr;  // a Tool has this or tool
    std::string number;                       // numberTool: the name number, digits only
    bool checkedOutput = false;  // a tool whose standard output is read by the shell
    std::string refusal;         // Refused: why, as "unknown option '--bogus'"
    ApplyRequest apply;          // Apply: the script, the directory, --dry-run and the rules
};

// The rules option's argument: a comma-separated list of the rules menu's items, each by its
// digit or its word (1 or first, 2 or mc, 3 or mac), or "none". False when it is none of these.
bool parseCaseRules(const std::string& text, CaseRules& rules);

// arguments: argv without the program's name.
Command parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vc
