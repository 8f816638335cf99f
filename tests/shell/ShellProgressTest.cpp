// A tool's progress: silent unless stderr is a terminal; there one line per phase and the
// whole percentage as it changes; a notice is answered "stop" and kept.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/ShellProgress.h"

namespace vc::test {
namespace {

void walk(Progress& progress) {
    progress.startPhase("Search each individual and count the names");
    progress.startPass(4);
    for (int i = 1; i <= 4; ++i) progress.step(i);
    progress.tell({"", "Root name verified not present."}, false);
}

TEST(ShellProgress, SaysNothingWhereStderrIsNoTerminal) {
    std::ostringstream err;
    ShellProgress progress(err, false);
    walk(progress);
    EXPECT_EQ(err.str(), "");
}

TEST(ShellProgress, OnATerminalEachPhaseAndItsPercentage) {
    std::ostringstream err;
    ShellProgress progress(err, true);
    walk(progress);
    EXPECT_EQ(err.str(),
              "vellumcraft: Search each individual and count the names\n"
              "\r  25%\r  50%\r  75%\r  100%\n"
              "vellumcraft: Root name verified not present.\n");
}

TEST(ShellProgress, ANoticeIsAnsweredStopAndKept) {
    std::ostringstream err;
    ShellProgress progress(err, true);
    EXPECT_TRUE(progress.notice().empty());
    EXPECT_FALSE(progress.askToGoOn({"INDIV2.DAT holds 2 records beyond its count.", "F1 goes on."}));
    EXPECT_EQ(progress.notice(), (std::vector<std::string>{"INDIV2.DAT holds 2 records beyond its count.", "F1 goes on."}));
    EXPECT_EQ(err.str(), "") << "the tool says the notice itself";
}

}  // namespace
}  // namespace vc::test
