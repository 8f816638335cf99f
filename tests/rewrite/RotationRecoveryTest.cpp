// The check of a data directory at start-up: an interrupted rotation finished from every
// state its files can be in, the cases that cannot be finished or are not ours refused with
// nothing changed, and a directory that mixes old and new files without a record refused.
#include <gtest/gtest.h>

#include <map>

#include "paf/Rotation.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

using Listing = std::map<std::string, std::string>;

// Maps each file name to its whole text, so comparing two listings checks at once which files
// exist and what they hold, whatever order the directory gives them in.
Listing listingOf(const TempDir& dir) {
    Listing out;
    for (const std::string& name : dir.listing()) out[name] = dir.readText(name);
    return out;
}

// One base name's files, each holding a text that says which version it is: "d" the
// database before the rewrite as .DAT, "n" the new file as .NEW, "o" an earlier .OLD; after
// a rotation, "r" (the new file as .DAT and the previous one as .OLD).
void writeBase(const TempDir& dir, const std::string& base, const std::string& files) {
    // Each letter adds files, so "mn" leaves an .OLD and a .NEW but no .DAT, and an empty string
    // writes nothing. The letters o, r and m all write .OLD, and a later one would replace an
    // earlier one.
    for (char f : files) {
        switch (f) {
            case 'd': dir.writeText(base + ".DAT", base + " before"); break;
            case 'n': dir.writeText(base + ".NEW", base + " rewritten"); break;
            case 'o': dir.writeText(base + ".OLD", base + " of an earlier run"); break;
            case 'r':
                dir.writeText(base + ".DAT", base + " rewritten");
                dir.writeText(base + ".OLD", base + " before");
                break;
            case 'm': dir.writeText(base + ".OLD", base + " before"); break;  // .DAT renamed, .NEW not yet
        }
    }
}

// The one correct end state: no .NEW remains, and .OLD holds the database from just before the
// rewrite, not that of an earlier run.
Listing rotated(const std::vector<std::string>& bases) {
    Listing out;
    for (const std::string& base : bases) {
        out[base + ".DAT"] = base + " rewritten";
        out[base + ".OLD"] = base + " before";
    }
    return out;
}

// Every state that the rotation's steps leave, one base name after the other: NAME2's
// files, then INDIV2's and MARR2's.
struct Interrupted {
    const char* when;
    const char* name2;
    const char* indiv2;
    const char* marr2;
    bool changeList;
};

// A base name goes from "dno" to "dn" when its .OLD is deleted, to "mn" when .DAT is renamed to
// .OLD, and to "r" when .NEW is renamed to .DAT. NAME2 completes all three steps before INDIV2
// starts, and INDIV2 before MARR2, so at most one base name is in a middle state.
const Interrupted kInterrupted[] = {
    {"before CHANGES.LST was deleted", "dno", "dno", "dno", true},
    {"before the first step", "dno", "dno", "dno", false},
    {"NAME2.OLD deleted", "dn", "dno", "dno", false},
    {"NAME2.DAT renamed", "mn", "dno", "dno", false},
    {"NAME2 rotated", "r", "dno", "dno", false},
    {"INDIV2.OLD deleted", "r", "dn", "dno", false},
    {"INDIV2.DAT renamed", "r", "mn", "dno", false},
    {"INDIV2 rotated", "r", "r", "dno", false},
    {"MARR2.DAT renamed", "r", "r", "mn", false},
    {"all renamed", "r", "r", "r", false},
    {"no earlier .OLD files, nothing renamed", "dn", "dn", "dn", false},
};

class FinishRotation : public testing::TestWithParam<Interrupted> {};
// GoogleTest finds this overload through the argument's namespace and prints the description of a
// failing case with it.
void PrintTo(const Interrupted& c, std::ostream* out) { *out << c.when; }

TEST_P(FinishRotation, EndsAsACompleteRotationAndSaysWhatItDid) {
    const Interrupted& c = GetParam();
    TempDir dir;
    writeBase(dir, "NAME2", c.name2);
    writeBase(dir, "INDIV2", c.indiv2);
    writeBase(dir, "MARR2", c.marr2);
    if (c.changeList) dir.writeText("CHANGES.LST", "changes");
    dir.writeText("ZORBIK.DCT", "Smith\r\n");
    // The complete record is present in every case, even when all files are already renamed; it is
    // what permits the check to finish the rotation.
    dir.writeText(kRotationRecordName, kRotationRecordText);

    PosixFileSystem fs;
    RotationCheck check = checkRotation(fs, dir.dir());
    EXPECT_EQ(check.outcome, RotationCheck::Outcome::Finished) << c.when;
    // Whatever the starting state, the same listing is expected. It has neither CHANGES.LST nor
    // the rotation record, so both must be gone, while the unrelated dictionary must keep its
    // text.
    Listing expected = rotated({"NAME2", "INDIV2", "MARR2"});
    expected["ZORBIK.DCT"] = "Smith\r\n";
    EXPECT_EQ(listingOf(dir), expected) << c.when;
    ASSERT_FALSE(check.lines.empty());
    EXPECT_EQ(check.lines[0], "An earlier run of Vellumcraft was interrupted while it put the new database in");
    const std::string said = [&] {
        std::string all;
        for (const std::string& line : check.lines) all += line + "\n";
        return all;
    }();
    // Only a base name that starts as "r" counts as already done. With "mn" the last rename is
    // still to come, so the message must say that the .NEW file became the .DAT.
    const bool name2Done = std::string(c.name2) == "r";
    EXPECT_EQ(said.find("NAME2.DAT was already the new file.") != std::string::npos, name2Done) << said;
    EXPECT_EQ(said.find("NAME2.NEW became NAME2.DAT; the previous one is NAME2.OLD.") != std::string::npos, !name2Done)
        << said;

    // Finished is finished: the next start finds nothing to do.
    EXPECT_EQ(checkRotation(fs, dir.dir()).outcome, RotationCheck::Outcome::Clean);
}

INSTANTIATE_TEST_SUITE_P(States, FinishRotation, testing::ValuesIn(kInterrupted), [](const auto& p) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here, so "NAME2.DAT renamed" becomes
    // NAME2_DAT_renamed. The descriptions must stay distinct after this change. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char ch : std::string(p.param.when)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// The finishing is itself cut short at each of its operations, then run again.
TEST(FinishRotation, AFailureWhileFinishingIsFinishedByTheNextStart) {
    // There is no upper limit: k grows until it passes the last operation, the check returns
    // without a FileError, and the loop breaks.
    for (int k = 1;; ++k) {
        // A fresh directory for each k, so that every round starts from the same half-done
        // rotation.
        TempDir dir;
        writeBase(dir, "NAME2", "mn");
        writeBase(dir, "INDIV2", "dno");
        writeBase(dir, "MARR2", "dno");
        dir.writeText(kRotationRecordName, kRotationRecordText);
        PosixFileSystem posix;
        FaultFileSystem faulty(posix);
        faulty.failAtOperation(k);
        try {
            checkRotation(faulty, dir.dir());
            // Guards against a loop that ends too early, for instance because an error was
            // swallowed, and so would have tried few failure points.
            EXPECT_GT(k, 10) << "the finishing takes more operations than that";
            break;
        } catch (const FileError&) {
        }
        // Read before the second check, which may remove the record. If the record is already
        // gone, the failure came after the renames were complete and the next start has nothing to
        // do; otherwise it must finish the work. The files must be the same in both cases.
        const bool recordLeft = dir.exists(kRotationRecordName);
        RotationCheck again = checkRotation(posix, dir.dir());
        EXPECT_EQ(again.outcome, recordLeft ? RotationCheck::Outcome::Finished : RotationCheck::Outcome::Clean)
            << "failed at operation " << k;
        EXPECT_EQ(listingOf(dir), rotated({"NAME2", "INDIV2", "MARR2"})) << "failed at operation " << k;
    }
}

// The three base name fields use the letters of writeBase. The expected text is compared with a
// whole line of the report, leading blanks included.
struct Refusal {
    const char* what;
    const char* name2;
    const char* indiv2;
    const char* marr2;
    const char* record;  // nullptr: no record
    const char* says;
};

const Refusal kRefusals[] = {
    {"record, INDIV2.NEW gone and no .OLD", "r", "d", "dn", kRotationRecordText,
     "  INDIV2.NEW is missing, and only INDIV2.DAT is there."},
    {"record, INDIV2 has only its .OLD", "r", "m", "dn", kRotationRecordText,
     "  INDIV2.NEW is missing, and only INDIV2.OLD is there."},
    {"record, MARR2 has no file at all", "r", "r", "", kRotationRecordText,
     "  none of MARR2.DAT, MARR2.NEW and MARR2.OLD is there."},
    {"a record of someone else's", "mn", "dn", "dn", "rotate everything\r\n",
     "ROTATION.LST in the data directory was not written by Vellumcraft."},
    {"no record, NAME2.NEW beside NAME2.OLD", "mn", "dn", "dn", nullptr,
     "NAME2.DAT is missing, but NAME2.NEW and NAME2.OLD are both in the"},
    {"no record, MARR2.NEW beside MARR2.OLD", "r", "r", "mn", nullptr,
     "MARR2.DAT is missing, but MARR2.NEW and MARR2.OLD are both in the"},
};

TEST(CheckRotation, RefusesWhatCannotBeFinishedAndChangesNothing) {
    for (const Refusal& c : kRefusals) {
        TempDir dir;
        writeBase(dir, "NAME2", c.name2);
        writeBase(dir, "INDIV2", c.indiv2);
        writeBase(dir, "MARR2", c.marr2);
        if (c.record) dir.writeText(kRotationRecordName, c.record);
        // Taken after the record is written, so a refusal that deleted the record would fail the
        // comparison too.
        const Listing before = listingOf(dir);
        PosixFileSystem fs;
        RotationCheck check = checkRotation(fs, dir.dir());
        EXPECT_EQ(check.outcome, RotationCheck::Outcome::Refused) << c.what;
        bool said = false;
        // The line may stand anywhere in the report, since the explanation can take several lines.
        for (const std::string& line : check.lines) said = said || line == c.says;
        EXPECT_TRUE(said) << c.what << ": " << (check.lines.empty() ? "" : check.lines[0]);
        EXPECT_EQ(listingOf(dir), before) << c.what;
    }
}

TEST(CheckRotation, ARecordCutShortMeansNoFileWasReplaced) {
    const std::string whole = kRotationRecordText;
    // An empty record, a single character, and all but the last character: even one missing
    // character must count as cut short.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, whole.size() - 1}) {
        TempDir dir;
        writeBase(dir, "NAME2", "dno");
        writeBase(dir, "INDIV2", "dn");
        writeBase(dir, "MARR2", "dno");
        dir.writeText(kRotationRecordName, whole.substr(0, length));
        // The .NEW files stay beside their .DAT files: the check drops the record and does not
        // carry out the rotation, yet still reports Finished.
        Listing expected = listingOf(dir);
        expected.erase(kRotationRecordName);
        PosixFileSystem fs;
        RotationCheck check = checkRotation(fs, dir.dir());
        EXPECT_EQ(check.outcome, RotationCheck::Outcome::Finished) << length;
        EXPECT_EQ(listingOf(dir), expected) << "only the record goes, " << length;
    }
}

TEST(CheckRotation, LeftoversOfARunThatNeverRotatedAreNoConcern) {
    // In each combination the .DAT is present, which sets these apart from the refused mixtures
    // without a record.
    for (const char* files : {"dn", "dno", "do", "d"}) {
        TempDir dir;
        for (const char* base : {"NAME2", "INDIV2", "MARR2"}) writeBase(dir, base, files);
        const Listing before = listingOf(dir);
        PosixFileSystem fs;
        EXPECT_EQ(checkRotation(fs, dir.dir()).outcome, RotationCheck::Outcome::Clean) << files;
        EXPECT_EQ(listingOf(dir), before) << files;
    }
    PosixFileSystem fs;
    // A directory that does not exist is reported as clean, not as an error.
    EXPECT_EQ(checkRotation(fs, "/no/such/directory/").outcome, RotationCheck::Outcome::Clean);
}

}  // namespace
}  // namespace vc::test
