// One program at a time on a data directory: a second program or tool is told the directory
// is in use and changes nothing; a holder killed outright does not keep the next one out.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/KeyCodes.h"
#include "shell/ListCommand.h"
#include "shell/RestoreCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

// Another process that takes the directory's lock and then waits to be killed.
class LockHolder {
public:
    // The child reports over a pipe whether it got the lock, and the constructor waits for that
    // byte, so locked() is settled once the object exists. If the pipe or the fork fails, locked()
    // stays false.
    explicit LockHolder(const std::string& directory) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            PosixFileSystem fs;
            auto lock = fs.lockDirectory(directory);
            char got = lock ? 'y' : 'n';
            if (::write(ready[1], &got, 1) != 1) ::_exit(1);
            // The child must not return from here, or it would run the rest of the test a second
            // time. Pausing inside this scope also keeps lock alive until SIGKILL ends the process
            // without running destructors.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char got = 0;
        // With the parent's write end closed, a child that dies before writing gives end of file,
        // a read of 0, instead of blocking forever.
        locked_ = ::read(ready[0], &got, 1) == 1 && got == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() { kill(); }
    bool locked() const { return locked_; }
    void kill() {
        // Passing -1 to ::kill would signal every process the user may signal, so an unforked or
        // already killed holder stops here. That also lets the destructor follow an explicit
        // kill().
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

void writeSmallDatabase(const TempDir& dir) {
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
}

TEST(DirectoryLock, ASecondProgramIsToldTheDirectoryIsInUse) {
    TempDir dir;
    writeSmallDatabase(dir);
    dir.writeText("NAME2.OLD", "earlier");
    dir.writeText("INDIV2.OLD", "earlier");
    dir.writeText("MARR2.OLD", "earlier");
    LockHolder holder(dir.dir());
    ASSERT_TRUE(holder.locked());
    // Taken with the lock already held, so whatever the holder's locking does to the directory is
    // not counted as a change.
    const Snapshot before = snapshot(dir);

    VirtualConsole console;
    console.keys({keys::F1, keys::Esc, keys::Esc});
    PosixFileSystem fs;
    ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(result.exitCode, 1) << console.dump();
    EXPECT_TRUE(console.contains("The data directory is in use by another run of Vellumcraft:")) << console.dump();

    for (auto tool : {runListCommand, runRestoreCommand}) {
        ToolRun run = runTool(tool, dir.dir());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("is in use by another run of Vellumcraft; nothing was changed"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(snapshot(dir), before);
}

TEST(DirectoryLock, AHolderKilledOutrightDoesNotKeepTheNextOneOut) {
    TempDir dir;
    writeSmallDatabase(dir);
    LockHolder holder(dir.dir());
    ASSERT_TRUE(holder.locked());
    // Shows that the holder really blocks the tool, so the success below can be put down to its
    // death.
    EXPECT_EQ(runTool(runListCommand, dir.dir()).exitCode, 1);
    holder.kill();
    ToolRun run = runTool(runListCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).size(), 3u);
}

}  // namespace
}  // namespace vc::test
