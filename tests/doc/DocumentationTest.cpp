// The manual page and the README agree with the program: the manual page renders with groff
// without a warning and has the usual sections; every option of --help, every key by the name
// the key test gives it, every stand-in, every row of every screen's key table and every file
// of the data directory is in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editing/ScreenKeys.h"
#include "paf/FileNames.h"
#include "paf/Recase.h"
#include "paf/Rotation.h"
#include "platform/KeyCodes.h"
#include "platform/KeyNames.h"
#include "platform/TerminalKeys.h"

namespace vc {
namespace {

const std::string kManualPage = std::string(VELLUMCRAFT_SOURCE_DIR) + "/doc/vellumcraft.1.in";
const std::string kReadme = std::string(VELLUMCRAFT_SOURCE_DIR) + "/README.md";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string run(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// The manual page's source as a reader sees its words: "\-" is a hyphen, font changes go.
std::string manualText() {
    std::string text = readFile(kManualPage);
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    return text;
}

// The text of one section, from its .SH line to the next, a sentence broken over two source
// lines read on as one.
std::string manualSection(const std::string& text, const std::string& name) {
    std::size_t start = text.find("\n.SH " + name + "\n");
    if (start == std::string::npos) return {};
    std::size_t end = text.find("\n.SH ", start + 1);
    std::string section = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return std::regex_replace(section, std::regex(R"(\n([^.\n]))"), " $1");
}

TEST(Documentation, TheManualPageRendersWithoutAWarning) {
    if (run("command -v groff").empty()) GTEST_SKIP() << "groff is not installed: the manual page is not rendered";
    for (const char* device : {"utf8", "ascii", "ps"}) {
        std::string warnings = run("groff -man -ww -T" + std::string(device) + " -z '" + kManualPage + "' 2>&1");
        EXPECT_EQ(warnings, "") << device;
    }
    std::string page = run("groff -man -Tascii -P-cbou '" + kManualPage + "' 2>/dev/null");
    EXPECT_NE(page.find("vellumcraft - clean up the names of a PAF 2 genealogy database"), std::string::npos) << page;
}

TEST(Documentation, TheManualPageHasTheUsualSectionsInOrder) {
    std::string text = readFile(kManualPage);
    std::size_t last = 0;
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "EXIT STATUS",
                                "ENVIRONMENT", "SAFETY", "EXAMPLES"}) {
        std::size_t at = text.find("\n.SH " + std::string(section) + "\n");
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GT(at, last) << section << " is out of order";
        last = at;
    }
}

TEST(Documentation, EveryOptionOfTheHelpIsInTheManualPageAndTheReadme) {
    std::string help = run("'" VELLUMCRAFT_BINARY "' --help < /dev/null");
    std::set<std::string> options;
    std::regex option(R"((^|[\s|\[])(--[a-z][a-z-]*|-h)\b)");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        options.insert((*it)[2]);
    EXPECT_EQ(options, (std::set<std::string>{"--help", "-h", "--version", "--key-test", "--list", "--similar", "--check",
                                              "--restore", "--apply", "--dry-run", "--rules", "--uses"}));
    std::string manual = manualText(), synopsis = manualSection(manual, "SYNOPSIS"), readme = readFile(kReadme);
    for (const std::string& name : options) {
        EXPECT_NE(synopsis.find(name), std::string::npos) << name << " is not in the manual page's synopsis";
        EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
    }
}

TEST(Documentation, EveryKeyAndItsStandInIsInBoth) {
    std::string keysSection = manualSection(manualText(), "KEYS");
    std::string readme = readFile(kReadme);
    // The keys of the key table, by the names the key test shows.
    for (int code : {keys::F1, keys::F3, keys::F4, keys::Up, keys::Down, keys::Left, keys::Right, keys::PageUp, keys::PageDown, keys::Home,
                     keys::End, keys::Enter, keys::Esc, keys::Ins, keys::Del, keys::Backspace, keys::CtrlF10,
                     keys::AltF5, keys::CtrlLeft, keys::CtrlRight}) {
        std::string name = keyName(code);
        EXPECT_NE(keysSection.find(name), std::string::npos) << name << " is not in the manual page's KEYS";
        EXPECT_NE(readme.find(name), std::string::npos) << name << " is not in the README";
    }
    for (const ControlStandIn& standIn : controlStandIns()) {
        std::string control = std::string("Ctrl-") + standIn.letter, key(standIn.name);
        EXPECT_NE(keysSection.find(control + " for " + key), std::string::npos) << control;
        EXPECT_NE(readme.find(control + " instead of " + key), std::string::npos) << control;
        // The key's row of the README's key table names its stand-in.
        std::regex row("\\n\\| [^|\\n]*" + std::regex_replace(key, std::regex(R"([+])"), R"(\+)") +
                       "[^|\\n]*\\|[^\\n]*" + control);
        EXPECT_TRUE(std::regex_search(readme, row)) << "the README's key table row of " << key;
    }
}

// The text from a heading to the next heading of the same kind or a higher one; nothing when
// the heading is not there.
std::string textUnder(const std::string& text, const std::string& heading, const std::vector<std::string>& ends) {
    std::size_t start = text.find(heading);
    if (start == std::string::npos) return {};
    std::size_t end = std::string::npos;
    for (const std::string& next : ends) end = std::min(end, text.find(next, start + heading.size()));
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The stand-ins of a row's keys, as the docs write them: "Ctrl-D".
std::string standInsOf(const KeyHelpLine& line) {
    std::string standIns;
    for (int code : line.codes)
        for (const ControlStandIn& standIn : controlStandIns())
            if (standIn.code == code) standIns += (standIns.empty() ? "Ctrl-" : ", Ctrl-") + std::string(1, standIn.letter);
    return standIns;
}

// Each screen with a key table has a table of its own in the README and a subsection of KEYS
// in the manual page, row for row as the screen's F1 window shows them, and no other rows.
TEST(Documentation, EveryScreensKeyTableIsInBoth) {
    const std::string readme = readFile(kReadme);
    const std::string keysSection = manualSection(manualText(), "KEYS") + "\n";
    for (const ScreenKeys& screen : screenKeys()) {
        SCOPED_TRACE(screen.place);
        const std::string table = textUnder(readme, "\n### The " + screen.place + "\n", {"\n## ", "\n### "});
        const std::string manual = textUnder(keysSection, "\n.SS The " + screen.place + "\n", {"\n.SS ", "\n.SH "});
        ASSERT_FALSE(table.empty()) << "the README has no key table of the " << screen.place;
        ASSERT_FALSE(manual.empty()) << "the manual page's KEYS has no subsection of the " << screen.place;
        std::size_t readmeRows = 0;
        for (std::size_t at = table.find("\n| "); at != std::string::npos; at = table.find("\n| ", at + 1)) ++readmeRows;
        EXPECT_EQ(readmeRows, screen.lines.size() + 1) << "the README's table has other rows than the screen:" << table;
        std::size_t manualRows = 0;
        for (std::size_t at = manual.find("\n.B "); at != std::string::npos; at = manual.find("\n.B ", at + 1)) ++manualRows;
        EXPECT_EQ(manualRows, screen.lines.size()) << "the manual page has other entries than the screen:" << manual;
        for (const KeyHelpLine& line : screen.lines) {
            const std::string standIns = standInsOf(line);
            const std::string row = "\n| " + line.keys + " | " + line.help + " | " + standIns + (standIns.empty() ? "|" : " |");
            EXPECT_NE(table.find(row + "\n"), std::string::npos) << "the README lacks the row" << row;
            std::string entry = "\n.B " + line.keys + " " + line.help + ".";
            if (!standIns.empty()) entry += " Stand-in: " + standIns + ".";
            EXPECT_NE(manual.find(entry), std::string::npos) << "the manual page lacks the entry" << entry;
        }
    }
}

TEST(Documentation, EveryFileOfTheDataDirectoryIsInBoth) {
    std::vector<std::string> files = {kRotationRecordName, kPrefixFileName, kDictionaryFileName, kChangeFileName,
                                      kChangeLogFileName};
    for (const char* base : kRotationBases)
        for (const char* extension : {".DAT", ".NEW", ".OLD"}) files.push_back(std::string(base) + extension);
    std::string filesSection = manualSection(manualText(), "FILES");
    std::string readme = readFile(kReadme);
    for (const std::string& file : files) {
        EXPECT_NE(filesSection.find(file), std::string::npos) << file << " is not in the manual page's FILES";
        EXPECT_NE(readme.find(file), std::string::npos) << file << " is not in the README";
    }
}

}  // namespace
}  // namespace vc
