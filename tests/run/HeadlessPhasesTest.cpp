// The loading and census phases on the database alone, with a progress that records what
// they report: the status texts and passes in order, and a refusal as a value with the
// lines a screen shows and the message stderr gets, with nothing drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Database.h"
#include "core/RunFailure.h"
#include "platform/PosixFileSystem.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "tests/support/PafFixture.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// Runs the phases without a screen by handing them a progress that appends a line of text to one
// list for each call it gets. Headless joins that recorder to a database in a temporary directory.
// The first test runs loading, both counts and the sort in that order and compares the whole list,
// so a missing, extra or misplaced report fails it. The second makes loading stop in two ways and
// inspects the RunFailure it throws.
struct RecordingProgress : Progress {
    std::vector<std::string> events;
    bool answer = true;
    void startPhase(std::string_view text) override { events.push_back("phase " + std::string(text)); }
    void startPass(std::int64_t items) override { events.push_back("pass " + std::to_string(items)); }
    void step(std::int64_t item) override { events.push_back("step " + std::to_string(item)); }
    void showPercent(double) override { events.push_back("percent"); }
    bool askToGoOn(const std::vector<std::string>& lines) override {
        events.push_back("notice " + lines.front());
        return answer;
    }
    void tell(const std::vector<std::string>&, bool) override { events.push_back("tell"); }
};

// Members are built in the order they are declared, so fs has to stand before database, which is
// constructed from it.
struct Headless {
    TempDir dir;
    PosixFileSystem fs;
    Database database{fs};
    RecordingProgress progress;
    Headless() { database.directory = dir.dir(); }
};

TEST(HeadlessPhases, ReportEveryPhaseAndStepInOrder) {
    Headless h;
    IndividualSpec person;
    person.refs = {{0, 1}, {27, 2}};
    writeDatabase(h.dir, {"SMITH", "JONES"}, {person, person}, {});
    loadNames(h.progress, h.database);
    countIndividualUses(h.progress, h.database);
    countMarriageUses(h.progress, h.database);
    alphabetizeNames(h.progress, h.database);
    // Two names and two individuals give passes of 2 with a step for each item. With no marriages
    // the pass is still announced, as 0, and no step follows. The sort reports its phase text and
    // no pass.
    EXPECT_EQ(h.progress.events,
              (std::vector<std::string>{"phase Gathering information", "pass 2", "step 1", "step 2",
                                        "phase Search each individual and count the names", "pass 2", "step 1",
                                        "step 2", "phase Search the marriages and count the names", "pass 0",
                                        "phase Alphabetizing the names"}));
    EXPECT_EQ(h.database.references.uses(1), 2);
    // The references go by the number of the name in the file. JONES is still 2 here, used at
    // offset 27, although the sort has moved it to entry 1 of the table.
    EXPECT_EQ(h.database.references.fieldKinds(2), fieldKindBit(FieldKind::Place));
    EXPECT_EQ(nameField(h.database.names.entry(1)), "Jones           ") << "recased by the case rules, then sorted";
}

TEST(HeadlessPhases, ARefusalIsAValueAndAStopAtANoticeEndsWithZero) {
    {
        Headless h;
        auto names = nameFile({"SMITH"});
        names[1] = '9';  // a count the file does not hold
        h.dir.write("NAME2.DAT", names);
        try {
            loadNames(h.progress, h.database);
            ADD_FAILURE() << "the load must be refused";
        } catch (const RunFailure& failure) {
            EXPECT_EQ(failure.exitCode, 1);
            EXPECT_EQ(failure.show, RunFailure::Show::ClearedScreen);
            EXPECT_FALSE(failure.lines.empty());
            EXPECT_NE(failure.message.find("Nothing was changed."), std::string::npos) << failure.message;
        }
        // The refusal must come before the table is made, so that no half-loaded table is left
        // behind.
        EXPECT_FALSE(h.database.names.created());
    }
    {
        Headless h;
        // Answers no at the notice about the extra individual.
        h.progress.answer = false;
        auto individuals = individualFile({{}, {}});
        individuals[1] = '1';  // one whole record beyond the count
        h.dir.write("NAME2.DAT", nameFile({"SMITH"}));
        h.dir.write("INDIV2.DAT", individuals);
        try {
            loadNames(h.progress, h.database);
            ADD_FAILURE() << "the load must stop";
        } catch (const RunFailure& failure) {
            // Stopping at the user's wish is not an error: the code is 0 and there is nothing to
            // show, unlike the refusal above with its code 1 and its lines.
            EXPECT_EQ(failure.exitCode, 0);
            EXPECT_EQ(failure.show, RunFailure::Show::Nothing);
        }
        // A search from the end limited to position 0 finds a match at the start or none, so this
        // tests for a prefix. It also shows that nothing was reported after the notice.
        EXPECT_EQ(h.progress.events.back().rfind("notice ", 0), 0u);
        EXPECT_TRUE(h.database.closingNotes.empty());
    }
}

}  // namespace
}  // namespace vc::test
