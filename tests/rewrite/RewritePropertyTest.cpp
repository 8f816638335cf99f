// Many random databases through the whole rewrite, with random edits: the new name file is
// a sound tree under the root, every reference names what it named before (or what its
// name was replaced by), the old files are kept, and a second run changes nothing more.
#include <gtest/gtest.h>

#include "app/ProgramEnd.h"
#include "tests/support/RandomDatabase.h"
#include "tests/support/RewriteModel.h"

namespace vc::test {
namespace {

void copyDatabase(const TempDir& from, const TempDir& to) {
    for (const char* file : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"}) to.write(file, from.read(file));
}

TEST(RewriteProperty, RandomDatabasesWithRandomEdits) {
    int secondRunsCompared = 0;
    int rootsAdded = 0;
    int endsForLackOfRoom = 0;
    for (unsigned seed = 1; seed <= 160; ++seed) {
        std::mt19937 random(seed);
        RandomDatabaseOptions options;
        options.caseTwins = seed % 3 != 0;
        options.rootName = seed % 7 != 0;
        options.unusedNames = seed % 4 != 0;
        const std::string context = "seed " + std::to_string(seed);

        RewriteRig rig;
        writeRandomDatabase(rig.dir, random, options);
        const Database input = readDatabase(rig.dir, "DAT");
        rig.loadAsAfterCensus();
        // Now and then a database that uses every name and has no root, left unedited.
        const int edits = seed % 28 == 0 ? 0 : static_cast<int>(random() % 14);
        auto changes = editLikeTheDialog(rig, random, edits, seed % 2 == 0);
        const RewriteModel model = modelOf(rig, changes);

        if (model.endsForLackOfRoom) {
            ++endsForLackOfRoom;
            try {
                runOnScreen(rig.state.progress,
                            [&] { rewriteDatabase(rig.state.database, rig.state.changes, rig.state.progress); });
                ADD_FAILURE() << context << ": the run must end without a root";
            } catch (const ProgramEnd& end) {
                EXPECT_NE(end.exitCode, 0) << context;
            }
            EXPECT_EQ(readDatabase(rig.dir, "DAT").names, input.names) << context;
            EXPECT_EQ(readDatabase(rig.dir, "DAT").individuals, input.individuals) << context;
            EXPECT_EQ(readDatabase(rig.dir, "DAT").marriages, input.marriages) << context;
            EXPECT_TRUE(rig.dir.exists("CHANGES.LST")) << context;
            EXPECT_TRUE(rig.dir.exists("INDIV2.NEW")) << context;
            EXPECT_TRUE(rig.dir.exists("MARR2.NEW")) << context;
            EXPECT_FALSE(rig.dir.exists("NAME2.NEW")) << context;
            continue;
        }
        if (model.rootAdded) ++rootsAdded;

        rewriteDatabase(rig.state.database, rig.state.changes, rig.state.progress);
        std::vector<std::string> problems = checkRewrite(rig.dir, input, model);
        ASSERT_TRUE(problems.empty()) << context << "\n" << joined(problems);

        // A second run without edits over the result.
        RewriteRig again;
        copyDatabase(rig.dir, again.dir);
        const Database firstResult = readDatabase(again.dir, "DAT");
        again.loadAsAfterCensus();
        again.openChanges({});
        const RewriteModel model2 = modelOf(again, {});
        rewriteDatabase(again.state.database, again.state.changes, again.state.progress);
        problems = checkRewrite(again.dir, firstResult, model2);
        ASSERT_TRUE(problems.empty()) << context << ", second run\n" << joined(problems);
        EXPECT_EQ(referenceTexts(again.dir), referenceTexts(rig.dir)) << context;
        if (namesDifferInMoreThanCase(firstResult.names) && everyNameIsReferenced(rig.dir)) {
            ++secondRunsCompared;
            const Database secondResult = readDatabase(again.dir, "DAT");
            EXPECT_EQ(secondResult.names, firstResult.names) << context;
            EXPECT_EQ(secondResult.individuals, firstResult.individuals) << context;
            EXPECT_EQ(secondResult.marriages, firstResult.marriages) << context;
        }
    }
    // The generator must reach every kind of run.
    EXPECT_GE(secondRunsCompared, 10);
    EXPECT_GE(rootsAdded, 3);
    EXPECT_GE(endsForLackOfRoom, 1);
}

}  // namespace
}  // namespace vc::test
