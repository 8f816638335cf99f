// The real program in tmux through whole sessions on a copy of the sample database: changes
// made in the browser, reviewed with one withdrawn, and the rewritten files checked against
// the input; Alt-F5 in the browser and the review; the data directory on the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

#include "tests/e2e/PaneImage.h"
#include "tests/e2e/TmuxSession.h"
#include "tests/support/PafDatabase.h"
#include "tests/support/TreeCheck.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";
const char* const kDataFiles[] = {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"};
const char* const kBrowserHelp = "to high light names,";
const char* const kReviewHelp = "<Ctrl-F10> to delete the change";
const char* const kReportLine = "ZORBIK has finished.  Check the results with FRCHK";

// The program run by sh in the pane (arguments as sh reads them), its exit code and standard
// error in files; the shell then waits, so that the pane keeps what was printed last.
std::string programCommand(const std::string& arguments) {
    return shellQuote(VELLUMCRAFT_BINARY) + " " + arguments + " 2> err; echo $? > rc; exec sleep 600";
}

// Copies the sample's three files into the session's scratch directory under sub, their
// names in lower case when asked.
fs::path copySample(const TmuxSession& session, const std::string& sub, bool lowerCase = false) {
    fs::path dir = session.files().path() / sub;
    fs::create_directories(dir);
    for (const std::string name : kDataFiles) {
        std::string target = name;
        if (lowerCase)
            for (char& c : target)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        fs::copy_file(kSample / name, dir / target);
    }
    return dir;
}

std::set<std::string> listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// A browser cell of a name with a count from -99 to 999: the 16-character field and the count in 3.
std::string cellText(const std::string& name, int count) {
    std::string cell = name;
    cell.resize(16, ' ');
    char digits[8];
    std::snprintf(digits, sizeof digits, "%3d", count);
    return cell + digits;
}

std::string nameField(const std::string& name) {
    std::string field = name;
    field.resize(16, ' ');
    return field;
}

// A name of the sample as the browser lists it: the recased text (the case aside, what is
// stored), its number, count and place on the first page.
struct Listed {
    std::string text;
    int number = 0;
    int count = 0;
    int position = 0;
    int row() const { return 1 + (position - 1) % 20; }
    int column() const { return 1 + 20 * ((position - 1) / 20); }
};

// The name whose text is text, case-folded; its place on the first page must be unambiguous.
Listed listed(const PafDatabase& database, const std::string& text) {
    Listed name;
    name.text = text;
    name.number = database.uniqueNumberOf(text);
    if (name.number == 0) return name;
    name.count = database.useCounts()[static_cast<std::size_t>(name.number)];
    name.position = browserPosition(database, name.number);
    return name;
}

Listed firstListed(const PafDatabase& database) {
    for (int k = 1; k <= database.nameCount(); ++k)
        if (browserPosition(database, k) == 1) {
            Listed name = listed(database, database.nameText(k));
            if (name.number != 0) return name;
        }
    return {};
}

bool onFirstPage(const Listed& name) { return name.number > 0 && name.position >= 1 && name.position <= 80; }

bool highlighted(const PaneImage& pane, int row, int column) { return pane.at(row, column).bg == 1; }

// Waits for a cell (or row) at row, column to read text, in the highlight colours when lit.
std::optional<std::string> waitForCell(TmuxSession& session, int row, int column, const std::string& text, bool lit) {
    return session.waitFor(
        [&](const std::string& captured) {
            PaneImage pane(captured);
            return pane.textAt(row, column, static_cast<int>(text.size())) == text &&
                   highlighted(pane, row, column) == lit;
        },
        true);
}

// Home, then the arrows from the first cell to the name's cell; waits for the highlight there.
bool highlightName(TmuxSession& session, const Listed& name, int shownCount) {
    std::vector<std::string> keys = {"Home"};
    keys.insert(keys.end(), static_cast<std::size_t>((name.column() - 1) / 20), "Right");
    keys.insert(keys.end(), static_cast<std::size_t>(name.row() - 1), "Down");
    session.sendKeys(keys);
    return waitForCell(session, name.row(), name.column(), cellText(name.text, shownCount), true).has_value();
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
        sample = PafDatabase::read(kSample, "DAT");
    }

    // From the warning screen through the rules menu to the browser's first page.
    static bool reachBrowser(TmuxSession& session) {
        if (!session.waitForText("Push the F1 key")) return false;
        session.sendKeys({"F1"});
        if (!session.waitForText("Rules to follow in capitalizing")) return false;
        session.sendKeys({"0"});
        return session.waitForText(kBrowserHelp).has_value();
    }

    std::string waitForExitCode(TmuxSession& session) {
        auto rc = session.waitForFile("rc");
        EXPECT_TRUE(rc.has_value()) << "the program did not end\n" << session.capture();
        return rc.value_or("none");
    }

    // After Alt-F5: exit code 0, the three files as they were and nothing else in the directory.
    void expectAbandoned(TmuxSession& session, const fs::path& data) {
        EXPECT_EQ(waitForExitCode(session), "0\n");
        EXPECT_EQ(session.files().readText("err"), "");
        EXPECT_EQ(listing(data), (std::set<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
        PafDatabase after = PafDatabase::read(data, "DAT");
        EXPECT_EQ(after.names, sample.names);
        EXPECT_EQ(after.individuals, sample.individuals);
        EXPECT_EQ(after.marriages, sample.marriages);
    }

    PafDatabase sample;
};

TEST_F(SessionTest, AWholeSessionRewritesTheDatabaseWithTheChangesThatRemain) {
    // Henery is merged into Henry and Dr. deleted; Benj. is merged into Benjamin, and that
    // change is withdrawn in the review.
    const Listed replaced = listed(sample, "Henery"), replacement = listed(sample, "Henry");
    const Listed deleted = listed(sample, "Dr."), withdrawn = listed(sample, "Benj."),
                 withdrawnTarget = listed(sample, "Benjamin");
    for (const Listed& name : {replaced, replacement, deleted, withdrawn, withdrawnTarget}) {
        ASSERT_TRUE(onFirstPage(name)) << name.text << " is not one name on the first page";
        ASSERT_GT(name.count, 0) << name.text;
        ASSERT_LT(name.count, 100) << name.text;
    }

    TmuxSession session(80, 25, programCommand("data"));
    const fs::path data = copySample(session, "data");
    ASSERT_TRUE(reachBrowser(session)) << session.capture();

    auto replace = [&](const Listed& name, const Listed& by) {
        ASSERT_TRUE(highlightName(session, name, name.count)) << name.text << "\n" << session.capture();
        session.sendKeys({"Enter"});
        ASSERT_TRUE(session.waitForText("Old Name: " + nameField(name.text))) << session.capture();
        ASSERT_TRUE(session.waitForText("New Name: ")) << session.capture();
        session.sendBytes(by.text);
        session.sendKeys({"Enter"});
        // Back in the browser on the same name, its count now negative.
        ASSERT_TRUE(waitForCell(session, name.row(), name.column(), cellText(name.text, -name.count), true))
            << name.text << "\n" << session.capture();
    };
    replace(replaced, replacement);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(highlightName(session, deleted, deleted.count)) << session.capture();
    session.sendKeys({"C-F10"});
    ASSERT_TRUE(waitForCell(session, deleted.row(), deleted.column(), cellText(deleted.text, -deleted.count), true))
        << session.capture();
    replace(withdrawn, withdrawnTarget);
    ASSERT_FALSE(HasFatalFailure());

    session.sendKeys({"Escape"});
    auto review = session.waitForText(kReviewHelp, true);
    ASSERT_TRUE(review) << session.capture();
    const std::string rows[] = {nameField(replaced.text) + " replaced by " + nameField(replacement.text),
                                nameField(deleted.text) + " to be deleted",
                                nameField(withdrawn.text) + " replaced by " + nameField(withdrawnTarget.text)};
    PaneImage reviewPane(*review);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(reviewPane.textAt(r + 1, 1, static_cast<int>(rows[r].size())), rows[r]);
    EXPECT_TRUE(highlighted(reviewPane, 1, 1));
    EXPECT_EQ(reviewPane.textAt(4, 1, 80), std::string(80, ' '));

    session.sendKeys({"Down", "Down"});
    ASSERT_TRUE(waitForCell(session, 3, 1, rows[2], true)) << session.capture();
    session.sendKeys({"C-F10"});
    auto afterWithdrawal = waitForCell(session, 3, 1, "This change deleted ", true);
    ASSERT_TRUE(afterWithdrawal) << session.capture();
    PaneImage withdrawnPane(*afterWithdrawal);
    EXPECT_EQ(withdrawnPane.textAt(1, 1, static_cast<int>(rows[0].size())), rows[0]);
    EXPECT_EQ(withdrawnPane.textAt(2, 1, static_cast<int>(rows[1].size())), rows[1]);

    session.sendKeys({"Escape"});
    ASSERT_TRUE(session.waitForText(kReportLine)) << session.capture();
    EXPECT_EQ(waitForExitCode(session), "0\n");
    EXPECT_EQ(session.files().readText("err"), "");
    // The closing report stays readable after the terminal is given back.
    EXPECT_EQ(session.paneFormat("#{alternate_on}"), "0") << "still on the alternate screen";
    std::string shown = session.capture();
    // The directory as the disk spells it (the settings step worked in DATA), without its
    // final separator.
    const std::string reportLine = std::string(kReportLine) + " data.";
    EXPECT_EQ(PaneImage(shown).textAt(7, 1, 80), reportLine + std::string(80 - reportLine.size(), ' ')) << shown;
    EXPECT_NE(shown.find("to INDIV2.OLD, MARR2.OLD, and NAME2.OLD.  If there are any problems reported"),
              std::string::npos)
        << shown;

    // The files: the old ones kept as they were, no work file left, no .NEW file, and the
    // change log with the run's section.
    EXPECT_EQ(listing(data), (std::set<std::string>{"INDIV2.DAT", "INDIV2.OLD", "MARR2.DAT", "MARR2.OLD",
                                                    "NAME2.DAT", "NAME2.OLD", "ZORBIK.LOG"}));
    const PafDatabase old = PafDatabase::read(data, "OLD");
    EXPECT_EQ(old.names, sample.names);
    EXPECT_EQ(old.individuals, sample.individuals);
    EXPECT_EQ(old.marriages, sample.marriages);

    const PafDatabase rewritten = PafDatabase::read(data, "DAT");
    EXPECT_EQ(checkTree(treeOfNameFile(rewritten.names)), "");
    ASSERT_EQ(rewritten.individualCount(), sample.individualCount());
    ASSERT_EQ(rewritten.marriageCount(), sample.marriageCount());
    EXPECT_TRUE(rewritten.numbersOf(replaced.text).empty()) << "the replaced name is dropped";
    EXPECT_TRUE(rewritten.numbersOf(deleted.text).empty()) << "the deleted name is dropped";

    // Every reference, record by record: the replaced name's now name its replacement, the
    // deleted name's are 0, and every other still names the same text.
    const int n = sample.nameCount();
    std::vector<std::string> wrong;
    auto expectReference = [&](const char* file, int record, int offset, int before, int after) {
        std::string where = std::string(file) + " " + std::to_string(record) + " offset " + std::to_string(offset);
        if (before == deleted.number || before < 1 || before > n) {
            if (after != 0) wrong.push_back(where + ": " + std::to_string(after) + " instead of 0");
            return;
        }
        std::string expected = foldedText(before == replaced.number ? replacement.text : sample.nameText(before));
        if (after < 1 || after > rewritten.nameCount() || foldedText(rewritten.nameText(after)) != expected)
            wrong.push_back(where + ": names '" + rewritten.nameText(after) + "' instead of '" + expected + "'");
    };
    for (int i = 1; i <= sample.individualCount(); ++i) {
        Bytes before = sample.individual(i), after = rewritten.individual(i);
        if (sample.individualDeleted(i)) {
            if (before != after) wrong.push_back("deleted individual " + std::to_string(i) + " changed");
            continue;
        }
        for (const std::string& byte : otherBytesDiffer(RecordKind::Individual, before, after))
            wrong.push_back("individual " + std::to_string(i) + " " + byte);
        for (int offset : individualRefOffsets) {
            expectReference("individual", i, offset, nameNumberAt(before, offset), nameNumberAt(after, offset));
        }
    }
    for (int j = 1; j <= sample.marriageCount(); ++j) {
        Bytes before = sample.marriage(j), after = rewritten.marriage(j);
        if (sample.marriageDeleted(j)) {
            if (before != after) wrong.push_back("deleted marriage " + std::to_string(j) + " changed");
            continue;
        }
        for (const std::string& byte : otherBytesDiffer(RecordKind::Marriage, before, after))
            wrong.push_back("marriage " + std::to_string(j) + " " + byte);
        for (int offset : marriageRefOffsets) {
            expectReference("marriage", j, offset, nameNumberAt(before, offset), nameNumberAt(after, offset));
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " faults, the first: " << wrong.front();

    // The merged names now share one number, and the counts moved with the references.
    std::vector<int> counts = rewritten.useCounts();
    int merged = rewritten.uniqueNumberOf(replacement.text), kept = rewritten.uniqueNumberOf(withdrawn.text);
    ASSERT_GT(merged, 0);
    ASSERT_GT(kept, 0) << "the withdrawn change left its name alone";
    EXPECT_EQ(counts[static_cast<std::size_t>(merged)], replacement.count + replaced.count);
    EXPECT_EQ(counts[static_cast<std::size_t>(kept)], withdrawn.count);
}

// Alt-F5 and its stand-in Ctrl-X.
const char* const kQuitKeys[] = {"M-F5", "C-x"};

TEST_F(SessionTest, AltF5InTheBrowserLeavesTheDatabaseUntouched) {
    const Listed first = firstListed(sample);
    ASSERT_TRUE(onFirstPage(first));
    ASSERT_GT(first.count, 0);
    ASSERT_LT(first.count, 100);
    for (const char* key : kQuitKeys) {
        SCOPED_TRACE(key);
        TmuxSession session(80, 25, programCommand("data"));
        const fs::path data = copySample(session, "data");
        ASSERT_TRUE(reachBrowser(session)) << session.capture();
        // A deletion first, so that CHANGES.LST holds a record when the run is abandoned.
        ASSERT_TRUE(waitForCell(session, 1, 1, cellText(first.text, first.count), true)) << session.capture();
        session.sendKeys({"C-F10"});
        ASSERT_TRUE(waitForCell(session, 1, 1, cellText(first.text, -first.count), true)) << session.capture();
        ASSERT_TRUE(fs::exists(data / "CHANGES.LST"));
        session.sendKeys({key});
        expectAbandoned(session, data);
    }
}

TEST_F(SessionTest, AltF5InTheReviewLeavesTheDatabaseUntouched) {
    const Listed first = firstListed(sample);
    ASSERT_TRUE(onFirstPage(first));
    ASSERT_GT(first.count, 0);
    for (const char* key : kQuitKeys) {
        SCOPED_TRACE(key);
        TmuxSession session(80, 25, programCommand("data"));
        const fs::path data = copySample(session, "data");
        ASSERT_TRUE(reachBrowser(session)) << session.capture();
        ASSERT_TRUE(waitForCell(session, 1, 1, cellText(first.text, first.count), true)) << session.capture();
        session.sendKeys({"C-F10"});
        ASSERT_TRUE(waitForCell(session, 1, 1, cellText(first.text, -first.count), true)) << session.capture();
        session.sendKeys({"Escape"});
        ASSERT_TRUE(waitForCell(session, 1, 1, nameField(first.text) + " to be deleted", true)) << session.capture();
        session.sendKeys({key});
        expectAbandoned(session, data);
    }
}

TEST_F(SessionTest, ADataDirectoryInAnyLetterCaseIsFound) {
    // The directory is PafData and its files are in lower case.
    const Listed first = firstListed(sample);
    ASSERT_TRUE(onFirstPage(first));
    ASSERT_LT(first.count, 100);
    for (const char* argument : {"\"$PWD\"/pafdata", "pafdata", "PAFDATA/"}) {
        SCOPED_TRACE(argument);
        TmuxSession session(80, 25, programCommand(argument));
        const fs::path data = copySample(session, "PafData", true);
        ASSERT_TRUE(session.waitForText("Push the F1 key")) << session.capture();
        session.sendKeys({"F1"});
        ASSERT_TRUE(session.waitForText("Rules to follow in capitalizing")) << session.capture();
        // On to the browser: the first name with its count shows that the individuals and
        // marriages were read too, from their lower-case names.
        session.sendKeys({"0"});
        ASSERT_TRUE(waitForCell(session, 1, 1, cellText(first.text, first.count), true)) << session.capture();
        session.sendKeys({"M-F5"});
        EXPECT_EQ(waitForExitCode(session), "0\n");
        EXPECT_EQ(listing(data), (std::set<std::string>{"indiv2.dat", "marr2.dat", "name2.dat"}));
        EXPECT_EQ(PafDatabase::read(data, "DAT").individuals, sample.individuals);
    }
}

TEST_F(SessionTest, ADirectoryThatWillNotDoLeadsToTheLocationMenu) {
    struct Case {
        const char* argument;
        const char* message;
    };
    const Case cases[] = {
        {"nosuchdir", "The directory you have selected does not exist."},
        {"empty", "The directory you have selected does not contain NAME2.DAT."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        TmuxSession session(80, 25, programCommand(c.argument));
        fs::create_directory(session.files().path() / "empty");
        const fs::path data = copySample(session, "PafData");
        ASSERT_TRUE(session.waitForText("Push the F1 key")) << session.capture();
        session.sendKeys({"F1"});
        auto refused = session.waitForText(c.message);
        ASSERT_TRUE(refused) << session.capture();
        PaneImage refusal(*refused);
        EXPECT_EQ(refusal.textAt(1, 1, static_cast<int>(std::string(c.message).size())), c.message);
        EXPECT_EQ(refusal.textAt(3, 1, 25), "Hit any key to try again.");
        session.sendKeys({"x"});
        ASSERT_TRUE(session.waitForText(" Where is NAME2.DAT located? ")) << session.capture();
        // "Other", with a typing error corrected, then on to the rules menu.
        session.sendKeys({"4"});
        // (the capture drops the blanks at the end of a line)
        ASSERT_TRUE(session.waitForText("Location of NAME2.DAT:")) << session.capture();
        session.sendBytes("PafDatx");
        session.sendKeys({"BSpace"});
        session.sendBytes("a");
        ASSERT_TRUE(session.waitForText("Location of NAME2.DAT: PafData")) << session.capture();
        session.sendKeys({"Enter"});
        ASSERT_TRUE(session.waitForText("Rules to follow in capitalizing")) << session.capture();
        session.sendKeys({"4"});
        ASSERT_TRUE(session.waitForText(" Where is NAME2.DAT located? ")) << session.capture();
        session.sendKeys({"Escape"});
        EXPECT_EQ(waitForExitCode(session), "0\n");
        EXPECT_EQ(listing(data), (std::set<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
    }
}

}  // namespace
}  // namespace vc::test
