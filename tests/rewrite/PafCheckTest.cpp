// The check of a rewritten database that the fuzz run relies on: a sound database passes,
// and each kind of damage a rewrite could do is reported.
#include "tests/support/PafCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/support/PafFixture.h"
#include "tests/support/RewriteRig.h"

namespace vc::test {
namespace {

// A database as a finished run leaves it: the root name and Smith to its right; one live
// individual naming Smith with a marked placeholder before the run, cleared after it; one
// deleted marriage.
struct Rewritten {
    Bytes names, individualsBefore, individualsAfter, marriagesBefore, marriagesAfter;
};

Bytes nameHeader(const std::string& text) { return Bytes(text.begin(), text.end()); }

Rewritten soundDatabase() {
    Rewritten d;
    // The text must fill a whole 21-byte record, since the name records follow it directly; the
    // count 2 is at byte 1 and the 0 at byte 11.
    d.names = nameHeader(" 2         0         ");
    // The order here gives the numbers: Name is 1 and Smith is 2. Name has 2 as its right link
    // because Smith sorts after it.
    for (const Bytes& record : {nameRecord("Name", 0, 2), nameRecord("Smith", 0, 0)})
        d.names.insert(d.names.end(), record.begin(), record.end());
    // Bytes 0 and 2 both refer to name 2. Byte 14 is the placeholder's 2, which is gone after the
    // run, while the 7 at byte 80 must be copied unchanged.
    d.individualsBefore = individualFile({{{{0, 2}, {2, 2}}, false, {{11, {0, 0, 0, 2}}, {80, {7}}}}});
    d.individualsAfter = individualFile({{{{0, 2}, {2, 2}}, false, {{80, {7}}}}});
    // The 5 at byte 10 is beyond the two names and still passes, because a deleted record only has
    // to stay as it was.
    d.marriagesBefore = d.marriagesAfter = marriageFile({{{{10, 5}}, true, {}}});
    return d;
}

std::vector<std::string> problemsOf(const Rewritten& d) {
    std::vector<std::string> problems;
    // The name file goes first because its count limits the references in both record files. All
    // three checks add to one list.
    const std::optional<long> names = checkNameFile(d.names, problems);
    checkRecordFile(RecordKind::Individual, d.individualsAfter, d.individualsBefore, names, problems);
    checkRecordFile(RecordKind::Marriage, d.marriagesAfter, d.marriagesBefore, names, problems);
    return problems;
}

TEST(PafCheck, ASoundRewrittenDatabasePasses) {
    // The damage cases start from this same database, so it must give no problems of its own, or
    // they would prove nothing.
    EXPECT_EQ(problemsOf(soundDatabase()), std::vector<std::string>{});
}

struct Damage {
    const char* what;
    std::function<void(Rewritten&)> damage;
    const char* reported;  // a part of the problem that must be reported
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.what; }

// Name record r starts at 21 * r, after a header of the same size. Inside it the left link is at
// 0, the text at 2 and the right link at 19, so 21 * 2 + 2 + 5 is the byte just after Smith.
// Individual records take 92 bytes and marriages 28, again behind a header of one record.
const Damage kDamages[] = {
    {"a name header counting another number of names", [](Rewritten& d) { d.names[1] = '3'; }, "header counts 3 names"},
    {"a name header not in the written form", [](Rewritten& d) { d.names[11] = ' '; }, "header is not"},
    {"a name file cut inside a record", [](Rewritten& d) { d.names.pop_back(); }, "not whole 21-byte records"},
    {"a name ending in a blank", [](Rewritten& d) { d.names[21 * 2 + 2 + 5] = ' '; }, "ends in a blank"},
    {"a byte after the end of a name", [](Rewritten& d) { d.names[21 * 2 + 2 + 10] = 'x'; }, "other than NUL"},
    {"a root that is not the root name", [](Rewritten& d) { d.names[21 + 2] = 'M'; }, "not the root name"},
    {"a link beyond the names", [](Rewritten& d) { d.names[21 * 2] = 9; }, "beyond the 2 names"},
    {"a tree out of order", [](Rewritten& d) {
         // Smith moves to the left of Name and is still reached once, so the order is the only
         // thing wrong.
         d.names[21] = 2;
         d.names[21 + 19] = 0;
     }, "the NAME2.DAT tree"},
    {"a name not reached from the root", [](Rewritten& d) { d.names[21 + 19] = 0; }, "the NAME2.DAT tree"},
    {"a reference beyond the names", [](Rewritten& d) { d.individualsAfter[92 + 2] = 3; }, "outside 0 to 2"},
    {"a marked placeholder kept", [](Rewritten& d) { d.individualsAfter[92 + 14] = 2; }, "changed byte 14"},
    {"a copied byte changed", [](Rewritten& d) { d.individualsAfter[92 + 80] = 8; }, "changed byte 80"},
    {"a deleted record changed", [](Rewritten& d) { d.marriagesAfter[28 + 10] = 1; }, "marked deleted but was changed"},
    {"the header record not kept", [](Rewritten& d) { d.individualsAfter[15] = 'x'; }, "does not keep the header"},
    {"a record dropped", [](Rewritten& d) { d.individualsAfter.resize(92); }, "its header and 1 records make 184"},
};

class PafCheckDamage : public testing::TestWithParam<Damage> {};

TEST_P(PafCheckDamage, IsReported) {
    Rewritten d = soundDatabase();
    GetParam().damage(d);
    const std::vector<std::string> problems = problemsOf(d);
    bool found = false;
    // Other problems may come with the expected one, so a match anywhere in the list is enough.
    for (const std::string& problem : problems) found = found || problem.find(GetParam().reported) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << GetParam().reported << "\" among " << problems.size() << " problems"
                       << (problems.empty() ? "" : ", the first: " + problems.front());
}

INSTANTIATE_TEST_SUITE_P(Cases, PafCheckDamage, testing::ValuesIn(kDamages),
                         [](const auto& p) { return testName(p.param.what); });

}  // namespace
}  // namespace vc::test
