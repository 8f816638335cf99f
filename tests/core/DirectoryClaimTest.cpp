// The claim of a data directory: a directory is claimed once, a second claim finds it in
// use until the first goes, a missing directory is no claim; the words of a directory in use.
#include <gtest/gtest.h>

#include "core/DirectoryClaim.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

TEST(DirectoryClaim, OneClaimAtATime) {
    TempDir dir;
    PosixFileSystem fs;
    {
        DirectoryClaim first = claimDirectory(fs, dir.dir());
        ASSERT_EQ(first.outcome, DirectoryClaim::Outcome::Claimed);
        EXPECT_NE(first.lock, nullptr);
        const DirectoryClaim second = claimDirectory(fs, dir.dir());
        EXPECT_EQ(second.outcome, DirectoryClaim::Outcome::InUse);
        EXPECT_EQ(second.lock, nullptr);
    }
    EXPECT_EQ(claimDirectory(fs, dir.dir()).outcome, DirectoryClaim::Outcome::Claimed) << "the lock went with the claim";
    EXPECT_EQ(claimDirectory(fs, dir.file("NOWHERE") + "/").outcome, DirectoryClaim::Outcome::NoDirectory);
}

TEST(DirectoryClaim, TheWordsOfADirectoryInUse) {
    EXPECT_EQ(inUseLines("/data/"), (std::vector<std::string>{"The data directory is in use by another run of Vellumcraft:",
                                                               "  /data/",
                                                               "Nothing has been changed.  Try again when that run has ended."}));
    EXPECT_EQ(inUseLine("/data/"), "the data directory /data/ is in use by another run of Vellumcraft; nothing was changed");
}

}  // namespace
}  // namespace vc::test
