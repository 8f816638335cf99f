// The real program with a link in the name of a file it writes, removes or replaces: a hard
// link to a file outside the data directory, or a symbolic link to a file, to nothing or to a
// directory outside it. Whatever the run does (a hard link is removed and the run goes on, a
// symbolic link is refused at the start), the outside file keeps every byte, and nothing
// appears outside the directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/PtyProgram.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const std::string kF1 = "\x1bOP";
const std::string kEsc = "\x1b";
const std::string kCtrlF10 = "\x1b[21;5~";

enum class Link { Hard, ToFile, ToNothing, ToDirectory };

const char* linkName(Link link) {
    switch (link) {
        case Link::Hard: return "hard_link";
        case Link::ToFile: return "symbolic_link_to_a_file";
        case Link::ToNothing: return "symbolic_link_to_nothing";
        case Link::ToDirectory: return "symbolic_link_to_a_directory";
    }
    return "link";
}

// How the run ends with such a link in such a name.
enum class Outcome {
    Rewrites,  // the run goes on to the closing report, exit 0
    Refuses,   // refused before anything is written, exit 1, the refusal on the screen
};

struct LinkedName {
    std::string name;
    Link link;
    Outcome outcome;
    std::string says;  // a phrase of the refusal, or of the closing report
};

void PrintTo(const LinkedName& c, std::ostream* out) { *out << c.name << " as a " << linkName(c.link); }

constexpr const char* kRefused = "in the data directory: it is a symbolic link, not a regular file.";
constexpr const char* kReport = "ZORBIK has finished.";

std::vector<LinkedName> cases() {
    std::vector<LinkedName> all;
    // The files the program makes: a symbolic link is refused, a hard link removed, so that
    // the file is made new in its name.
    for (const char* name : {"NAME2.NEW", "INDIV2.NEW", "MARR2.NEW", "CHANGES.LST", "ROTATION.TMP"}) {
        all.push_back({name, Link::Hard, Outcome::Rewrites, kReport});
        for (Link link : {Link::ToFile, Link::ToNothing, Link::ToDirectory})
            all.push_back({name, link, Outcome::Refuses, kRefused});
    }
    // The record of a rotation under way is read at the start: an outside file in its name
    // is no record of this program, and is refused unread beyond its first line.
    all.push_back({"ROTATION.LST", Link::Hard, Outcome::Refuses, "was not written by Vellumcraft."});
    for (Link link : {Link::ToFile, Link::ToNothing, Link::ToDirectory})
        all.push_back({"ROTATION.LST", link, Outcome::Refuses, kRefused});
    // The files the program adds to: refused at the start, a link of either kind.
    for (const char* name : {"ZORBIK.LOG", "ZORBIK.NOT"}) {
        all.push_back({name, Link::Hard, Outcome::Refuses, "in the data directory is a hard link, a file of more"});
        for (Link link : {Link::ToFile, Link::ToNothing, Link::ToDirectory})
            all.push_back({name, link, Outcome::Refuses, kRefused});
    }
    // An earlier .OLD file is deleted: a name removed, whatever it names, never written.
    for (const char* name : {"NAME2.OLD", "INDIV2.OLD", "MARR2.OLD"})
        for (Link link : {Link::Hard, Link::ToFile, Link::ToNothing, Link::ToDirectory})
            all.push_back({name, link, Outcome::Rewrites, kReport});
    return all;
}

std::string caseName(const testing::TestParamInfo<LinkedName>& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (c == '.') c = '_';
    return name + "_" + linkName(param.param.link);
}

// Every entry under a directory, a file with its bytes, a link with its target.
std::map<std::string, std::string> contentsOf(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).string();
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name] = "directory";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

class LinkedNameRun : public testing::TestWithParam<LinkedName> {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(VELLUMCRAFT_SOURCE_DIR "/examples/sample"))
            fs::copy_file(entry.path(), data.path() / entry.path().filename());
        for (const char* base : {"NAME2", "INDIV2", "MARR2"})
            fs::copy_file(data.path() / (std::string(base) + ".DAT"), data.path() / (std::string(base) + ".OLD"),
                          fs::copy_options::overwrite_existing);
        std::ofstream(outside.path() / "precious.txt", std::ios::binary) << "the only copy\r\n";
        fs::create_directory(outside.path() / "folder");
    }

    // Puts the link in the name, in place of whatever stood there.
    void plant() {
        const fs::path name = data.path() / GetParam().name;
        fs::remove(name);
        switch (GetParam().link) {
            case Link::Hard: {
                std::error_code error;
                fs::create_hard_link(outside.path() / "precious.txt", name, error);
                if (error) GTEST_SKIP() << "no hard link between these directories: " << error.message();
                break;
            }
            case Link::ToFile: fs::create_symlink(outside.path() / "precious.txt", name); break;
            case Link::ToNothing: fs::create_symlink(outside.path() / "nowhere.txt", name); break;
            case Link::ToDirectory: fs::create_symlink(outside.path() / "folder", name); break;
        }
    }

    TempDir data, outside;
};

TEST_P(LinkedNameRun, TheOutsideFileKeepsItsBytes) {
    plant();
    if (testing::Test::IsSkipped()) return;
    const auto outsideBefore = contentsOf(outside.path());
    const auto dataBefore = contentsOf(data.path());
    PtyProgram program({VELLUMCRAFT_BINARY, data.dir()}, {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    program.waitFor("Push the F1 key");
    program.send(kF1);
    if (GetParam().outcome == Outcome::Rewrites) {
        program.waitFor("Proceed");
        program.send("0");
        program.waitFor("<Esc> to proceed");
        program.send(kCtrlF10);  // a change, so that CHANGES.LST is written
        program.waitQuiet(std::chrono::milliseconds(200));
        program.send(kEsc);
        program.waitFor("to be deleted");
        program.send(kEsc);
    }
    program.waitFor(GetParam().says);
    const int status = program.waitExit();
    EXPECT_EQ(contentsOf(outside.path()), outsideBefore) << "the outside file and folder are as they were";
    if (GetParam().outcome == Outcome::Refuses) {
        EXPECT_EQ(status, 1);
        EXPECT_EQ(contentsOf(data.path()), dataBefore) << "nothing changed in the data directory";
        return;
    }
    EXPECT_EQ(status, 0);
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NAME2.OLD", "INDIV2.OLD", "MARR2.OLD"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path() / name))) << name;
    for (const char* name : {"NAME2.NEW", "INDIV2.NEW", "MARR2.NEW", "CHANGES.LST", "ROTATION.LST"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(data.path() / name))) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(data.path() / "ROTATION.TMP"))) << "a leftover is removed";
    EXPECT_EQ(fs::hard_link_count(outside.path() / "precious.txt"), 1u)
        << "no name of the data directory is left linked to the outside file";
}

INSTANTIATE_TEST_SUITE_P(EachName, LinkedNameRun, testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace vc::test
