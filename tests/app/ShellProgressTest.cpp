// The progress of --apply: on a terminal's standard error each phase's status text with its
// percentage rewritten in place, a line of its own for each phase; nowhere else anything.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ShellProgress.h"
#include "tests/app/ApplyTestSupport.h"

namespace vc::test {
namespace {

TEST(ShellProgress, APhaseAndItsPercentOnOneLine) {
    std::ostringstream shown;
    {
        // The stream outlives this block, so the comparison below also sees whatever the end of
        // progress writes.
        ShellProgress progress(shown, true);
        progress.startPhase("Gathering information");
        // Four steps make each one worth 25 percent, so step(1) shows 25% and step(4) shows 100%.
        progress.startPass(4);
        for (int i = 1; i <= 4; ++i) progress.step(i);
        progress.startPhase("Alphabetizing the names");
        // A percentage can also be given directly, with no startPass for this phase.
        progress.showPercent(50.0);
        progress.showPercent(50.0);  // the same percentage is not written again
        // The question gets no for an answer, and its notice is kept in unanswered() instead of
        // being written to the stream.
        EXPECT_FALSE(progress.askToGoOn({"A notice"}));
        EXPECT_EQ(progress.unanswered(), std::vector<std::string>{"A notice"});
    }
    // Each rewrite repeats the whole status after a carriage return, and no text is shorter than
    // the one it covers, so no old characters stay behind.
    EXPECT_EQ(shown.str(),
              "vellumcraft: Gathering information"
              "\rvellumcraft: Gathering information  25%\rvellumcraft: Gathering information  50%"
              "\rvellumcraft: Gathering information  75%\rvellumcraft: Gathering information  100%\n"
              "vellumcraft: Alphabetizing the names\rvellumcraft: Alphabetizing the names  50%\n");
}

TEST(ShellProgress, NothingWhereStandardErrorIsNoTerminal) {
    std::ostringstream shown;
    {
        ShellProgress progress(shown, false);
        progress.startPhase("Gathering information");
        progress.startPass(2);
        progress.step(1);
        // Even a message passed to tell must leave the stream empty here.
        progress.tell({"Root name verified not present."}, false);
    }
    EXPECT_EQ(shown.str(), "");
}

TEST(ShellProgress, ApplyShowsEveryPhaseOfTheRunAndEndsItsLine) {
    TempDir dir;
    writeApplyFamily(dir);
    PosixFileSystem fs;
    ApplyRequest request;
    // The script comes from the input stream given to runApplyCommand.
    request.script = "-";
    request.directory = dir.dir();
    std::istringstream in("3\t1\tSmith\n");
    // Progress has its own stream, so err can be required to stay empty.
    std::ostringstream out, err, shown;
    ASSERT_EQ(runApplyCommand(fs, request, in, out, err, &shown), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::string text = shown.str();
    for (const char* status : {"Gathering information", "Establishing the new INDIV2.DAT", "Writing the new NAME2.DAT file"})
        EXPECT_NE(text.find("vellumcraft: " + std::string(status)), std::string::npos) << status << "\n" << text;
    EXPECT_NE(text.find("100%"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace vc::test
