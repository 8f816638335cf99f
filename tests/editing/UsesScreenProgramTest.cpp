// Who uses a name, inside the whole program: F4 in the name list on every name of the small
// fixture (both files, deleted records, references outside 1 to N, records beyond the counts)
// gives as many rows as the fixture's own count, the rows of one name exactly, a box for a
// name nothing uses, F4 and the fields line in the similar names, and the page keys.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/UsesFixture.h"

namespace vc::test {
namespace {

// The keys that bring a run of dir to its name list.
std::vector<int> toTheNameList(const TempDir& dir) {
    std::vector<int> codes = {keys::F1, keys::Esc};
    codes.insert(codes.end(), static_cast<std::size_t>(beyondCountNotices(dir)), keys::F1);
    return codes;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The rows 1 to 20 of a list screen, trailing blanks cut, up to the first empty one.
std::vector<std::string> listRows(const VirtualConsole& console) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 20; ++r) {
        std::string row = trimmed(console.rowText(r));
        if (row.empty()) break;
        rows.push_back(row);
    }
    return rows;
}

bool highlighted(const VirtualConsole& console, int row) {
    return console.at(row, 1).fg == 14 && console.at(row, 1).bg == 4;
}

void endRun(VirtualConsole& console, const TempDir& dir) {
    console.key(keys::AltF5);
    PosixFileSystem fs;
    const ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(result.exitCode, 0) << result.message << result.fileError;
    EXPECT_TRUE(console.scriptDone()) << console.dump();
}

TEST(UsesScreenProgram, EveryNameOfTheListHasAsManyRowsAsReferences) {
    TempDir dir;
    UsesFixture fixture;
    fixture.write(dir);
    // The name list, in order: Boston, John, Jones, Jones, Mary, Nobody, Smith.
    const std::map<std::string, std::vector<int>> numbersOf = {
        {"Boston", {3}}, {"John", {2}}, {"Jones", {5, 6}}, {"Mary", {4}}, {"Nobody", {7}}, {"Smith", {1}}};
    // The rows F4 shows for each text of the list (0 for the box), against the fixture's count.
    std::map<std::string, std::multiset<int>> shown, expected;
    for (const auto& [name, numbers] : numbersOf)
        for (int number : numbers) expected[name].insert(fixture.usesOf(number));
    VirtualConsole console;
    console.keys(toTheNameList(dir));
    std::vector<std::string> names(8);  // the text of each cell, read while the program runs
    for (int cell = 1; cell <= 7; ++cell) {
        std::string& name = names[static_cast<std::size_t>(cell)];
        console.key(keys::Home);
        for (int d = 1; d < cell; ++d) console.key(keys::Down);
        console.check([&, cell] { name = trimmed(console.textAt(cell, 1, 16)); });
        console.key(keys::F4).check([&] {
            SCOPED_TRACE(name);
            if (console.contains("Hit any key to continue")) {
                EXPECT_TRUE(console.contains("uses the name " + name + ".")) << console.dump();
                shown[name].insert(0);
                return;
            }
            const std::vector<std::string> rows = listRows(console);
            shown[name].insert(static_cast<int>(rows.size()));
            const std::string count = "Who uses " + name + ": " + std::to_string(rows.size()) + " reference";
            EXPECT_TRUE(console.rowText(22).starts_with(count)) << console.rowText(22);
        });
        console.key(keys::Esc);
    }
    endRun(console, dir);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(expected.at("Nobody"), std::multiset<int>{0}) << "a name used only where nothing counts";
}

TEST(UsesScreenProgram, TheRowsOfANameWithTheIndividualsNamesAsTheListShowsThem) {
    TempDir dir;
    UsesFixture().write(dir);
    VirtualConsole console;
    console.keys(toTheNameList(dir)).text("Boston").key(keys::F4).check([&] {
        // SMITH and JONES recased as in the name list; 8 and -1 name nothing, 0 is empty.
        EXPECT_EQ(listRows(console), (std::vector<std::string>{
                                         "Individual 1      birth place 1              Smith John",
                                         "Individual 1      death place 1              Smith John",
                                         "Individual 1      baptism temple             Smith John",
                                         "Individual 3      christening place 1        Smith Mary",
                                         "Individual 5      birth place 1              Jones Mary",
                                         "Marriage 1        marriage place 1",
                                         "Marriage 1        sealing to spouse temple",
                                     }))
            << console.dump();
        EXPECT_EQ(trimmed(console.rowText(22)), "Who uses Boston: 7 references in individuals, then marriages.");
        EXPECT_TRUE(highlighted(console, 1));
        EXPECT_FALSE(highlighted(console, 2));
    });
    console.keys({keys::Down, keys::Down}).check([&] {
        EXPECT_TRUE(highlighted(console, 3));
        EXPECT_FALSE(highlighted(console, 1));
    });
    console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Down}).check([&] {
        EXPECT_TRUE(highlighted(console, 7)) << "the highlight stops at the last row";
    });
    console.key(keys::F1).check([&] {
        EXPECT_TRUE(console.contains("Keys of the uses of a name")) << console.dump();
        EXPECT_TRUE(console.contains("back to the list the name was chosen in"));
    });
    console.key(keys::Enter);  // the help goes; Enter means nothing here
    console.key(keys::Esc).check([&] {
        // Back in the name list, on the same name.
        EXPECT_EQ(console.textAt(1, 1, 19), "Boston            7");
        EXPECT_TRUE(highlighted(console, 1));
        EXPECT_TRUE(console.contains("<Esc> to proceed"));
    });
    endRun(console, dir);
}

TEST(UsesScreenProgram, InTheSimilarNamesTheFieldsLineAndF4) {
    TempDir dir;
    UsesFixture().write(dir);
    VirtualConsole console;
    // Each row of the similar names as the highlight reaches it: its text and the fields line.
    std::vector<std::pair<std::string, std::string>> seen;
    auto note = [&] {
        for (int r = 1; r <= 20; ++r)
            if (highlighted(console, r)) seen.emplace_back(console.rowText(r), trimmed(console.rowText(21)));
    };
    console.keys(toTheNameList(dir)).key(keys::F3).check(note);
    for (int d = 0; d < 6; ++d) console.key(keys::Down).check(note);
    std::string firstRow, usesOfFirst;
    std::vector<std::string> rowsOfFirst;
    console.key(keys::Home).check([&] { firstRow = console.rowText(1); });
    console.key(keys::F4).check([&] {
        rowsOfFirst = listRows(console);
        usesOfFirst = trimmed(console.rowText(22));
    });
    console.key(keys::Esc).check([&] {
        EXPECT_EQ(console.rowText(1), firstRow) << "back in the similar names";
        EXPECT_TRUE(highlighted(console, 1));
        EXPECT_EQ(trimmed(console.rowText(21)), seen.front().second);
    });
    console.key(keys::Esc);
    endRun(console, dir);

    // The two Jones: one a surname only, the other also the second level of a marriage's place.
    std::set<std::string> jonesLines;
    for (const auto& [row, line] : seen)
        if (row.find("Jones") != std::string::npos) jonesLines.insert(line);
    EXPECT_EQ(jonesLines, (std::set<std::string>{"name part 1: 1", "name part 1: 1, place part 2: 1"}));
    // F4 on the first row: the uses of the name it shows.
    const std::map<std::string, std::vector<std::string>> usesOf = {
        {"name part 1: 1", {"Individual 4      surname                    Jones John"}},
        {"name part 1: 1, place part 2: 1",
         {"Individual 5      surname                    Jones Mary", "Marriage 1        marriage place 2"}},
    };
    ASSERT_EQ(usesOf.count(seen.front().second), 1u) << seen.front().first;
    EXPECT_EQ(rowsOfFirst, usesOf.at(seen.front().second));
    EXPECT_EQ(usesOfFirst.substr(0, 16), "Who uses Jones: ");
}

// A name used 60 times: three pages, each key of the list.
TEST(UsesScreenProgram, PagesOfReferences) {
    TempDir dir;
    std::vector<IndividualSpec> individuals;
    for (int i = 0; i < 30; ++i) individuals.push_back(IndividualSpec{{{0, 2}, {2, 1}, {17, 2}}, false, {}});
    writeDatabase(dir, {"Adam", "Kent"}, individuals, {});
    VirtualConsole console;
    auto firstRow = [&](const std::string& expected) {
        return [&console, expected] {
            EXPECT_EQ(trimmed(console.rowText(1)).substr(0, 45), expected) << console.dump();
            EXPECT_TRUE(highlighted(console, 1));
        };
    };
    console.keys(toTheNameList(dir)).text("Kent").key(keys::F4);
    console.check(firstRow("Individual 1      surname                    "));
    console.check([&] {
        EXPECT_EQ(trimmed(console.rowText(2)), "Individual 1      birth place 2              Kent Adam");
        EXPECT_EQ(trimmed(console.rowText(20)), "Individual 10     birth place 2              Kent Adam");
    });
    console.key(keys::PageDown).check(firstRow("Individual 11     surname                    "));
    console.key(keys::End).check(firstRow("Individual 21     surname                    "));
    console.check([&] { EXPECT_EQ(trimmed(console.rowText(20)).substr(0, 13), "Individual 30"); });
    console.key(keys::PageDown).check(firstRow("Individual 21     surname                    "));
    console.key(keys::PageUp).check(firstRow("Individual 11     surname                    "));
    console.key(keys::Home).check(firstRow("Individual 1      surname                    "));
    console.key(keys::Esc);
    endRun(console, dir);
}

}  // namespace
}  // namespace vc::test
