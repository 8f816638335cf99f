// The screen messages of the loading phase that end the program: a name file with more
// names than name numbers can reach, a damaged record count, and a name table that cannot
// be created.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

// The number of names the memory messages give as the practical limit.
inline constexpr std::int32_t kPracticalNameCount = 8500;

// A count with a comma between groups of three digits: 32,767.
std::string groupedNumber(std::int64_t value);
// A number as printed output shows it: a minus sign or a blank, the digits, a blank.
std::string printedNumber(std::int64_t value);

// The lines shown when NAME2.DAT announces more names than can be handled.
std::vector<std::string> nameLimitLines(std::int32_t nameCount);
struct RecordHeader;

// The lines shown when the header of a data file cannot be trusted.
std::vector<std::string> damagedHeaderLines(const std::string& fileName, const RecordHeader& header);

// The lines shown when NAME2.DAT is shorter than its header: empty, or cut within it.
std::vector<std::string> shortNameFileLines(std::uint64_t fileSize);
// The lines shown when the last name NAME2.DAT counts is cut short.
std::vector<std::string> cutLastNameLines(std::int32_t nameCount);

// The notice shown when a data file holds whole records beyond its header's
// count, ending with the keys that go on or stop. (NAME2.DAT, INDIV2.DAT or MARR2.DAT.)
std::vector<std::string> beyondCountLines(const std::string& fileName, std::int32_t count, std::int64_t beyond);
// The closing report's line about those records, left behind in the .OLD file.
std::string leftBehindLine(const std::string& fileName, std::int64_t beyond);

// The lines shown when creating the name table gave the code result.
std::vector<std::string> tableFailureLines(int result, std::int32_t nameCount);

}  // namespace vc
