// Texts of the two refusals of the loading phase, built as lines so that they can be
// printed on a cleared screen.
#include "run/LoadMessages.h"

#include "paf/PafFiles.h"

namespace vc {

// Works on the decimal text, so the sign has to be stepped over: firstDigit is 1 for a negative
// value, and -123456 becomes "-123,456" with no comma straight after the minus.
std::string groupedNumber(std::int64_t value) {
    std::string digits = std::to_string(value);
    std::size_t firstDigit = value < 0 ? 1 : 0;
    // Commas go in from the right, so an insertion never shifts the places still to come. With
    // 1234567, at is 7 and a comma goes in at 4, then at is 4 and one goes in at 1, giving
    // "1,234,567". The test is strict, so 123 gets no leading comma, and at - 3 cannot wrap below
    // zero.
    for (std::size_t at = digits.size(); at > firstDigit + 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// A value of zero or more gets a space where the minus sign would stand, and every value gets one
// after it: 7 gives " 7 " and -7 gives "-7 ". The digits are not grouped.
std::string printedNumber(std::int64_t value) {
    std::string text = value < 0 ? std::string() : std::string(1, ' ');
    text += std::to_string(value);
    text += ' ';
    return text;
}

std::vector<std::string> nameLimitLines(std::int32_t nameCount) {
    const std::string limit = groupedNumber(kMaxNameCount);
    return {
        "NAME2.DAT announces " + groupedNumber(nameCount) + " names.",
        "Vellumcraft can handle at most " + limit + " names: a name is referred to by a",
        "16-bit number, so names beyond " + limit + " could never be referred to, and",
        "rewriting this database would lose references.",
        "",
        "Nothing has been changed.",
    };
}

// The claim takes one of three forms: no digits in the header, a count flagged tooLarge, whose
// digits are shown as they stand without commas, or a count that is grouped like the held one.
std::vector<std::string> damagedHeaderLines(const std::string& fileName, const RecordHeader& header) {
    const std::string held = groupedNumber(header.recordsHeld) + (header.recordsHeld == 1 ? " record." : " records.");
    // Two lines, so that the longest count and file still fit the 80 columns.
    const std::string claim =
        header.digits.empty()
            ? "The header of " + fileName + " holds no record count,"
            : "The header of " + fileName + " counts " +
                  (header.tooLarge ? header.digits : groupedNumber(header.count)) + " records,";
    return {claim, "but the file holds " + held, "The header is damaged, so the file cannot be rewritten safely.",
            "Nothing has been changed.  Repair the file, or use a backup copy of it."};
}

// An empty file gets its own wording; any other size is reported as the place where the file ends.
// The size is not checked here, so the caller must already know that the header is incomplete.
std::vector<std::string> shortNameFileLines(std::uint64_t fileSize) {
    const std::string what = fileSize == 0 ? "NAME2.DAT is damaged: the file is empty, without even a header."
                                           : "NAME2.DAT is damaged: the file ends within its header, after " +
                                                 std::to_string(fileSize) + (fileSize == 1 ? " byte." : " bytes.");
    return {what, "The names of the database cannot be read from it.",
            "Nothing has been changed.  Repair the file, or use a backup copy of it."};
}

std::vector<std::string> cutLastNameLines(std::int32_t nameCount) {
    return {"NAME2.DAT is damaged: its header counts " + groupedNumber(nameCount) +
                (nameCount == 1 ? " name," : " names,"),
            "but the last of them is cut short.  The file cannot be rewritten safely.",
            "Nothing has been changed.  Repair the file, or use a backup copy of it."};
}

namespace {

// Cuts at the first dot, so "INDIV2.DAT" gives "INDIV2.OLD". A name without a dot is kept whole,
// since substr then runs to the end, and gets ".OLD" added.
std::string oldFileOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')) + ".OLD"; }

// Only exactly 1 is singular; 0 gives "0 records".
std::string records(std::int64_t count) { return groupedNumber(count) + (count == 1 ? " record" : " records"); }

}  // namespace

// Two numbers steer the grammar separately: count decides "beyond it" or "beyond them", beyond
// decides the rest. With count 1 and beyond 2 the text reads "2 more whole records beyond it.  PAF
// does not read them". The lines only offer the F1 choice; reading the key is left to the caller.
std::vector<std::string> beyondCountLines(const std::string& fileName, std::int32_t count, std::int64_t beyond) {
    return {"The header of " + fileName + " counts " + records(count) + ", but the file holds",
            (beyond == 1 ? "1 more whole record" : groupedNumber(beyond) + " more whole records") +
                " beyond " + (count == 1 ? "it" : "them") + ".  PAF does not read " + (beyond == 1 ? "it" : "them") + ", and the",
            "new " + fileName + " will not hold " + (beyond == 1 ? "it" : "them") + ": " +
                (beyond == 1 ? "it stays" : "they stay") + " in " + oldFileOf(fileName) +
                " until the next run",
            "of Vellumcraft replaces that file.",
            "",
            "Press F1 to go on, any other key to stop with nothing changed."};
}

// Takes the .OLD name from the same helper as beyondCountLines, so the warning and this later
// report name the same file.
std::string leftBehindLine(const std::string& fileName, std::int64_t beyond) {
    return records(beyond) + " beyond the count of " + fileName + (beyond == 1 ? " was" : " were") +
           " left behind in " + oldFileOf(fileName) + ".";
}

std::vector<std::string> tableFailureLines(int result, std::int32_t nameCount) {
    std::vector<std::string> lines = {"An error occurred while creating the array for names."};
    // Only -1 is treated as lack of memory; any other result is shown as a bare number, without
    // advice.
    if (result != -1) {
        lines.push_back("Error was" + printedNumber(result));
        return lines;
    }
    lines.push_back("Error was lack of memory.");
    lines.push_back("");
    // The comparison is strict: a table of exactly kPracticalNameCount names still gets the advice
    // to free memory, and only a larger one is told that it has too many names.
    if (nameCount > kPracticalNameCount) {
        lines.insert(lines.end(), {
            "You have too many names in the NAME2.DAT file for Vellumcraft!",
            "Contact the author for help:",
            "",
            "  Please report the problem on the Vellumcraft issue tracker,",
            "  in the project's repository under \"Issues\".",
            "  Give the number of names in your NAME2.DAT file and the",
            "  amount of memory that was free when the error occurred.",
        });
    } else {
        lines.insert(lines.end(), {
            "You did not have sufficient memory for Vellumcraft to load all your names.",
            "In 640K of RAM, you should be able to handle approximately 8500 names.",
            "You need to made more memory available to Vellumcraft.",
            "Remove TSR's or other programs from memory and run again.",
        });
    }
    return lines;
}

}  // namespace vc
