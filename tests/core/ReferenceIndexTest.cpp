// The reference index: the kind of field of every reference slot, what counts and what does
// not, and the tools' census of an image against the program's census phases on random
// databases.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/ReferenceIndex.h"
#include "core/RunFailure.h"
#include "paf/PafFiles.h"
#include "platform/KeyCodes.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "tests/run/PhaseFixture.h"
#include "tests/support/RandomDatabase.h"

namespace vc::test {
namespace {

std::vector<std::string> someNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("NAME" + std::to_string(i));
    return names;
}

ReferenceIndex imageIndex(const TempDir& dir, std::int32_t nameCount) {
    PosixFileSystem fs;
    return indexReferences(readDatabaseImage(fs, dir.dir()), nameCount);
}

struct SlotCase {
    RecordKind kind;
    int offset;
    FieldKind expected;
};

// One reference in one slot: the name gets that slot's kind and nothing else.
TEST(ReferenceIndex, EachReferenceFieldGivesItsKind) {
    const std::vector<SlotCase> cases = {
        {RecordKind::Individual, 0, FieldKind::Name},   {RecordKind::Individual, 8, FieldKind::Name},
        {RecordKind::Individual, 27, FieldKind::Place}, {RecordKind::Individual, individualRefOffsets[20], FieldKind::Place},
        {RecordKind::Individual, 62, FieldKind::IndividualSingle1},
        {RecordKind::Individual, 67, FieldKind::IndividualSingle2},
        {RecordKind::Individual, 72, FieldKind::IndividualSingle3},
        {RecordKind::Marriage, 10, FieldKind::Place},   {RecordKind::Marriage, 16, FieldKind::Place},
        {RecordKind::Marriage, 21, FieldKind::MarriageSingle},
    };
    for (const SlotCase& c : cases) {
        TempDir dir;
        IndividualSpec person;
        MarriageSpec couple;
        if (c.kind == RecordKind::Individual) person.refs = {{c.offset, 2}};
        else couple.refs = {{c.offset, 2}};
        writeDatabase(dir, someNames(3), {person}, {couple});
        const ReferenceIndex index = imageIndex(dir, 3);
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(index.uses(2), 1);
        EXPECT_EQ(index.fieldKinds(2), fieldKindBit(c.expected));
        EXPECT_EQ(index.fieldKinds(1), 0);
        EXPECT_EQ(index.fieldKinds(3), 0);
    }
}

TEST(ReferenceIndex, KindsGatherOverRecordsAndDeletedRecordsAndStrayNumbersGiveNone) {
    TempDir dir;
    writeDatabase(dir, someNames(3),
                  {
                      {{{0, 1}, {27, 1}}, false, {}},
                      {{{62, 1}, {0, 3}}, true, {}},  // deleted
                      {{{0, 4}, {2, 0}, {27, 0x8001}}, false, {}},  // N + 1, 0, a negative
                  },
                  {{{{21, 1}, {10, 2}}, false, {}}});
    const ReferenceIndex index = imageIndex(dir, 3);
    EXPECT_EQ(index.uses(1), 3);
    EXPECT_EQ(index.fieldKinds(1), fieldKindBit(FieldKind::Name) | fieldKindBit(FieldKind::Place) |
                                       fieldKindBit(FieldKind::MarriageSingle));
    EXPECT_EQ(index.uses(2), 1);
    EXPECT_EQ(index.fieldKinds(2), fieldKindBit(FieldKind::Place));
    EXPECT_EQ(index.uses(3), 0);
    EXPECT_EQ(index.fieldKinds(3), 0);
    for (std::int32_t outside : {0, -1, 4, 0x7FFF}) {
        EXPECT_EQ(index.uses(outside), 0) << outside;
        EXPECT_EQ(index.fieldKinds(outside), 0) << outside;
    }
}

// The program's census phases and the tools' census of the image are one: the same counts,
// and the same kinds, on databases with the mess of real ones.
TEST(ReferenceIndex, TheToolsAndThePhasesCountAlike) {
    std::mt19937 random(26);
    int compared = 0;
    for (int round = 0; round < 30; ++round) {
        PhaseFixture f;
        writeRandomDatabase(f.dir, random, RandomDatabaseOptions{});
        for (int i = 0; i < 2; ++i) f.console.key(keys::F1);  // past any notice of records beyond a count
        try {
            loadNames(f.state.progress, f.state.database);
        } catch (const RunFailure&) {
            continue;  // a header the program refuses: nothing is counted
        }
        countIndividualUses(f.state.progress, f.state.database);
        countMarriageUses(f.state.progress, f.state.database);
        ++compared;
        const std::int32_t n = f.state.counts.nameCount;
        const ReferenceIndex image = imageIndex(f.dir, n);
        ASSERT_EQ(f.state.references.nameCount(), n);
        for (std::int32_t k = 1; k <= n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(f.state.references.uses(k), image.uses(k));
            EXPECT_EQ(f.state.references.fieldKinds(k), image.fieldKinds(k));
            EXPECT_EQ(f.entry(k).useCount, image.uses(k));
        }
    }
    EXPECT_GE(compared, 15);
}

}  // namespace
}  // namespace vc::test
