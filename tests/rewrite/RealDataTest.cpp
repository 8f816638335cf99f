// Real family trees, converted from the GEDCOM files of the shared data folder when it is
// there: rewritten without edits and with dialog-like edits, and checked like the random
// databases. Nothing converted is kept: the temporary directory goes with the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/GedcomToPaf.h"
#include "tests/support/RandomDatabase.h"
#include "tests/support/RewriteModel.h"

namespace vc::test {
namespace {

// Converts a GEDCOM file into a database, rewrites it and compares the result with a model. The
// order is fixed: the input is read and the model built before `rewriteDatabase`, because the
// rewrite puts its results in place of the DAT files. One test repeats the rewrite on its own
// result, the other makes random edits first.
class RealData : public testing::TestWithParam<const char*> {
protected:
    std::string gedcom() const { return std::string(VELLUMCRAFT_SOURCE_DIR "/../shared/data/") + GetParam(); }
};

TEST_P(RealData, RewriteWithoutEditsAndASecondRun) {
    // The data folder is optional, so a missing file skips the test and does not fail it.
    if (!std::filesystem::exists(gedcom())) GTEST_SKIP() << gedcom() << " is not there";
    RewriteRig rig;
    GedcomCounts counts = convertGedcomToPaf(gedcom(), rig.dir);
    ASSERT_GT(counts.names, 100);
    // Keeps the name numbers below the largest signed 16-bit value; the records hold them in two
    // bytes.
    ASSERT_LT(counts.names, 32767);
    const Database input = readDatabase(rig.dir, "DAT");
    rig.loadAsAfterCensus();
    rig.openChanges({});
    const RewriteModel model = modelOf(rig, {});
    rewriteDatabase(rig.state.database, rig.state.changes, rig.state.progress);
    std::vector<std::string> problems = checkRewrite(rig.dir, input, model);
    ASSERT_TRUE(problems.empty()) << joined(problems);

    RewriteRig again;
    // The DAT files now hold the first run's result, which becomes the second run's input in a
    // directory of its own.
    for (const char* file : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"}) again.dir.write(file, rig.dir.read(file));
    const Database first = readDatabase(again.dir, "DAT");
    again.loadAsAfterCensus();
    again.openChanges({});
    rewriteDatabase(again.state.database, again.state.changes, again.state.progress);
    // Compares the texts that references lead to, which must agree even where the numbers do not.
    EXPECT_EQ(referenceTexts(again.dir), referenceTexts(rig.dir));
    // Identical files are demanded only when no two names differ in case alone and none is
    // unreferenced, since a rewrite drops unused names and would renumber the rest.
    if (namesDifferInMoreThanCase(first.names) && everyNameIsReferenced(rig.dir)) {
        const Database second = readDatabase(again.dir, "DAT");
        EXPECT_EQ(second.names, first.names);
        EXPECT_EQ(second.individuals, first.individuals);
        EXPECT_EQ(second.marriages, first.marriages);
    }
}

TEST_P(RealData, RewriteWithEdits) {
    if (!std::filesystem::exists(gedcom())) GTEST_SKIP() << gedcom() << " is not there";
    // Fixed seeds make a failure repeatable. Each seed converts the file afresh, as the previous
    // rewrite changed its own copy.
    for (unsigned seed : {1u, 2u, 3u}) {
        RewriteRig rig;
        convertGedcomToPaf(gedcom(), rig.dir);
        const Database input = readDatabase(rig.dir, "DAT");
        rig.loadAsAfterCensus();
        std::mt19937 random(seed);
        auto changes = editLikeTheDialog(rig, random, 300, seed != 1);
        const RewriteModel model = modelOf(rig, changes);
        rewriteDatabase(rig.state.database, rig.state.changes, rig.state.progress);
        std::vector<std::string> problems = checkRewrite(rig.dir, input, model);
        ASSERT_TRUE(problems.empty()) << "seed " << seed << "\n" << joined(problems);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RealData, testing::Values("royal92.ged", "Queen.ged"),
                         [](const auto& p) { return testName(p.param); });

}  // namespace
}  // namespace vc::test
