// A refusal that ends the program, in a real terminal: it reads once there, whether the
// reprinted last screen shows it (standard error on the same terminal) or standard error
// goes to a file, and every line of standard error fits 80 columns.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/AsciiLetters.h"
#include "tests/e2e/TmuxSession.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";

// A data directory whose name is long enough that a refusal naming it runs past 80 columns.
fs::path copySample(const TmuxSession& session) {
    // The test body spells this same name on the command line it hands to the shell, so the two
    // must stay alike. The name alone is 63 characters, which leaves a refusal 17 columns of an
    // 80-column line beside it.
    fs::path dir = session.files().path() / "a-data-directory-with-a-rather-long-name-for-the-family-history";
    fs::create_directories(dir);
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"}) fs::copy_file(kSample / name, dir / name);
    return dir;
}

// One way to make the program refuse. The rest of the sample directory stays as copied, so the
// phrase looked for belongs to the one thing that prepare changed.
struct Refusal {
    const char* what;
    // Null stands for the lock case: the test then holds a lock on the directory instead of
    // changing its files. As a plain function pointer it takes only lambdas that capture nothing.
    void (*prepare)(const fs::path& dir);
    bool rulesMenu;      // the refusal comes after the rules menu
    const char* phrase;  // a phrase of the refusal, found once on the terminal
};

const Refusal kRefusals[] = {
    {"damaged_header",
     [](const fs::path& dir) {
         // Opening for both reading and writing keeps the file's contents, where writing alone
         // would empty it. The ten bytes after the first are overwritten in place: five digits
         // padded with five spaces, which the refusal shows as 99,999.
         std::fstream file(dir / "INDIV2.DAT", std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(1);
         file.write("99999     ", 10);
     },
     true, "counts 99,999 records"},
    {"mixed_directory",
     [](const fs::path& dir) {
         // The copy has to come first, while NAME2.DAT still has its name. What is left is a .NEW
         // and an .OLD file with no NAME2.DAT and no ROTATION.LST.
         fs::copy_file(dir / "NAME2.DAT", dir / "NAME2.NEW");
         fs::rename(dir / "NAME2.DAT", dir / "NAME2.OLD");
     },
     false, "nothing records how that came to be"},
    {"lock", nullptr, false, "in use by another run of Vellumcraft"},
    // Damaged and wrong-kind data files: with standard error sent elsewhere, the screen still
    // says why.
    {"empty_name_file", [](const fs::path& dir) { std::ofstream(dir / "NAME2.DAT", std::ios::trunc); }, true,
     "NAME2.DAT is damaged: the file is empty"},
    {"name_file_cut_short",
     [](const fs::path& dir) { fs::resize_file(dir / "NAME2.DAT", fs::file_size(dir / "NAME2.DAT") - 30); }, true,
     "but the file holds"},
    {"name_file_header_cut", [](const fs::path& dir) { fs::resize_file(dir / "NAME2.DAT", 9); }, true,
     "the file ends within its header"},
    {"name_file_bad_header",
     [](const fs::path& dir) {
         // The same ten bytes as in damaged_header, here filled with a word in place of digits.
         std::fstream file(dir / "NAME2.DAT", std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(1);
         file.write("none      ", 10);
     },
     true, "The header of NAME2.DAT holds no record count,"},
    {"fifo_as_marriages",
     [](const fs::path& dir) {
         // mkfifo fails on a name that exists, so the copied file goes first.
         fs::remove(dir / "MARR2.DAT");
         ASSERT_EQ(::mkfifo((dir / "MARR2.DAT").c_str(), 0644), 0);
     },
     false, "MARR2.DAT is a FIFO, a device or a socket, not a regular file."},
    {"directory_as_old_names", [](const fs::path& dir) { fs::create_directory(dir / "NAME2.OLD"); }, false,
     "NAME2.OLD is a directory, not a regular file."},
    {"directory_as_prefixes", [](const fs::path& dir) { fs::create_directory(dir / "ZORBIK.PFX"); }, false,
     "ZORBIK.PFX is a directory, not a regular file."},
    {"link_as_new_names", [](const fs::path& dir) { fs::create_symlink("/dev/null", dir / "NAME2.NEW"); }, false,
     "it is a symbolic link, not a regular file."},
    // A file failure, which ends the run with its report on the last screen too.
    {"loop_of_links_as_dictionary", [](const fs::path& dir) { fs::create_symlink("ZORBIK.DCT", dir / "ZORBIK.DCT"); },
     false, "Too many levels of symbolic links"},
    {"foreign_rotation_record",
     [](const fs::path& dir) { std::ofstream(dir / "ROTATION.LST") << "not a record\n"; }, false,
     "was not written by Vellumcraft."},
};

// GoogleTest finds this by its name and prints the case as its short label.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". A phrase broken by a newline is not found.
std::size_t occurrences(const std::string& text, const std::string& phrase) {
    std::size_t count = 0;
    for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) ++count;
    return count;
}

// The bool says whether standard error goes to a file.
class RefusalOnce : public testing::TestWithParam<std::tuple<Refusal, bool>> {};

TEST_P(RefusalOnce, ReadsOnceAndFitsEightyColumns) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
    const auto& [refusal, toFile] = GetParam();
    const std::string data = "a-data-directory-with-a-rather-long-name-for-the-family-history";
    // The shell starts before the data directory exists, because the session provides the folder
    // it is made in; it therefore polls for the file "go". Afterwards it writes the exit status to
    // "rc" and sleeps, which keeps the pane open to be captured.
    TmuxSession session(80, 25,
                        "until [ -e go ]; do sleep 0.01; done; " + shellQuote(VELLUMCRAFT_BINARY) + " " + data +
                            (toFile ? " 2> err" : "") + "; echo $? > rc; exec sleep 600");
    const fs::path dir = copySample(session);
    if (refusal.prepare) refusal.prepare(dir);
    int lock = -1;
    // The lock is taken by the test process before "go" appears and is held until the close at the
    // end, so the program meets it for its whole run. LOCK_NB makes a lock that cannot be had fail
    // at once instead of hanging the test.
    if (!refusal.prepare) {
        lock = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    }
    // From here the program may start, so everything it is to find in the directory must be in
    // place.
    session.files().writeText("go", "");
    ASSERT_TRUE(session.waitForText("Push the F1 key")) << session.capture();
    session.sendKeys({"F1"});
    if (refusal.rulesMenu) {
        ASSERT_TRUE(session.waitForText("Rules to follow in capitalizing")) << session.capture();
        session.sendKeys({"Escape"});
    }
    // "rc" is written only once the program has ended, so the pane captured next holds its final
    // output.
    const auto rc = session.waitForFile("rc");
    ASSERT_TRUE(rc.has_value()) << session.capture();
    EXPECT_EQ(*rc, "1\n");
    const std::string pane = session.capture();
    // Exactly one, in both variants: two would mean the reprinted screen and standard error both
    // show it, none that the screen is silent when standard error goes to a file.
    EXPECT_EQ(occurrences(pane, refusal.phrase), 1u) << pane;
    if (toFile) {
        const std::string err = session.files().readText("err");
        EXPECT_NE(err.find(refusal.phrase), std::string::npos) << err;
        // rfind from position 0 can match only at the very start, so this checks the prefix.
        EXPECT_EQ(err.rfind("vellumcraft: ", 0), 0u) << err;
        EXPECT_EQ(err.find(upperAscii(data)), std::string::npos) << "the directory as the disk spells it:\n" << err;
        std::size_t lines = 0;
        // Walks the text line by line: "ab\ncd\n" gives two lines, as the position after the last
        // newline is already the end. Without a final newline, substr stops at the end of the text
        // and the loop finishes there.
        for (std::size_t at = 0; at < err.size();) {
            const std::size_t end = err.find('\n', at);
            const std::string line = err.substr(at, end - at);
            EXPECT_LE(line.size(), 80u) << line;
            EXPECT_NE(line.back(), ' ') << line;
            ++lines;
            at = end == std::string::npos ? err.size() : end + 1;
        }
        EXPECT_GE(lines, 1u);
    }
    if (lock >= 0) ::close(lock);
}

// Each refusal runs twice, giving names such as lock_stderr_to_a_file. GoogleTest wants these
// unique and made of letters, digits and underscores, which binds the labels in the table.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusalOnce, testing::Combine(testing::ValuesIn(kRefusals), testing::Bool()),
                         [](const auto& testCase) {
                             return std::string(std::get<0>(testCase.param).what) +
                                    (std::get<1>(testCase.param) ? "_stderr_to_a_file" : "_stderr_on_the_terminal");
                         });

}  // namespace
}  // namespace vc::test
