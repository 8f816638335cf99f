// The real program on a pseudo-terminal under the terminal-log library, on the sample
// database: what reaches the terminal in a whole run without edits. Every phase's status text
// is on the screen after some write, a page of the name list goes out in at most four write
// calls, and the whole run sends less than 64 KB.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/PtyProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/TerminalLog.h"
#include "tests/support/TerminalModel.h"

namespace vc::test {
namespace {

const std::string kF1 = "\x1bOP";
const std::string kPageDown = "\x1b[6~";
const std::string kEsc = "\x1b";

struct LoggedRun {
    int exitCode = -1;
    std::vector<TerminalLogRecord> log;
};

// F1, Proceed in the rules menu, PgDn in the name list once its first page is up, and Esc
// once the second is; then the run goes to its end.
LoggedRun runWithoutEdits() {
    TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(VELLUMCRAFT_SOURCE_DIR "/examples/sample"))
        std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
    TempDir logs;
    const std::string logPath = logs.file("terminal.log");
    LoggedRun run;
    {
        PtyProgram program({VELLUMCRAFT_BINARY, dir.dir()},
                           {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                            "LD_PRELOAD=" VELLUMCRAFT_TERMINAL_LOG_LIBRARY, "VC_TEST_TERMINAL_LOG=" + logPath,
                            "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
        program.waitFor("Push the F1 key");
        program.send(kF1);
        program.waitFor("Proceed");
        program.send("0");
        program.waitFor("<Esc> to proceed");
        const std::string firstRow = program.screen().row(1);
        program.send(kPageDown);
        program.waitUntil([&](const TerminalModel& screen) { return screen.row(1) != firstRow; },
                          "the second page");
        program.send(kEsc);
        program.waitFor("has finished");
        run.exitCode = program.waitExit();
    }
    run.log = readTerminalLog(logPath);
    return run;
}

const LoggedRun& loggedRun() {
    static const LoggedRun run = runWithoutEdits();
    return run;
}

TEST(TerminalTraffic, EveryPhaseStatusTextReachesTheTerminal) {
    const LoggedRun& run = loggedRun();
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> phases = {
        "Gathering information", "Search each individual and count the names",
        "Search the marriages and count the names", "Alphabetizing the names", "Re-ordering the names",
        "Establishing the new order of names", "Establishing the new INDIV2.DAT", "Establishing the new MARR2.DAT",
        "Clearing names no longer required", "Alphabetizing the names", "Developing new left and right links",
        "Writing the new NAME2.DAT file"};
    // The screen after each write call, as the terminal shows it: the status window's row.
    TerminalModel screen;
    std::size_t next = 0;
    for (const TerminalLogRecord& record : run.log) {
        if (record.kind != TerminalLogRecord::Kind::Write) continue;
        screen.feed(record.bytes);
        if (next < phases.size() && screen.row(22).find(phases[next]) != std::string::npos) ++next;
    }
    EXPECT_EQ(next, phases.size()) << "never on the screen: " << (next < phases.size() ? phases[next] : "");
}

TEST(TerminalTraffic, APageOfTheNameListGoesOutInAtMostFourWrites) {
    const LoggedRun& run = loggedRun();
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> writes = writesAfterKey(run.log, kPageDown);
    std::size_t bytes = 0;
    for (const std::string& write : writes) bytes += write.size();
    EXPECT_GE(writes.size(), 1u);
    EXPECT_LE(writes.size(), 4u) << bytes << " bytes";
}

TEST(TerminalTraffic, AWholeRunSendsLessThan64KB) {
    const LoggedRun& run = loggedRun();
    ASSERT_EQ(run.exitCode, 0);
    std::size_t bytes = 0, writes = 0;
    for (const TerminalLogRecord& record : run.log)
        if (record.kind == TerminalLogRecord::Kind::Write) {
            bytes += record.bytes.size();
            ++writes;
        }
    EXPECT_GT(bytes, 0u);
    EXPECT_LT(bytes, 64u * 1024u) << writes << " writes";
}

}  // namespace
}  // namespace vc::test
