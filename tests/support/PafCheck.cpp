// The checks of a rewritten database, on the format's record layouts; the tree is walked by
// the tree check of the rewrite tests.
#include "tests/support/PafCheck.h"

#include <algorithm>

#include "paf/FileNames.h"
#include "tests/support/TreeCheck.h"

namespace vc::test {

namespace {

using Problems = std::vector<std::string>;

// The header a finished run writes for s names: a blank, the digits, blanks to offset 10,
// the digit 0 at offset 11, blanks to offset 20.
Bytes expectedNameHeader(long s) {
    // The digits go in from offset 1, so s = 120 fills offsets 1 to 3. The caller reads at most
    // ten digits, which end at offset 10 and cannot reach the 0 at offset 11.
    Bytes header(static_cast<std::size_t>(kNameRecordLength), ' ');
    const std::string digits = std::to_string(s);
    for (std::size_t i = 0; i < digits.size(); ++i) header[1 + i] = static_cast<std::uint8_t>(digits[i]);
    header[11] = '0';
    return header;
}

}  // namespace

// Works in two stages. Damage that makes the count unusable returns std::nullopt, and
// checkRecordFile then skips its range test of references. Later findings about single names or
// the tree are added to problems, and the count is still returned.
std::optional<long> checkNameFile(const Bytes& bytes, Problems& problems) {
    const auto length = static_cast<std::size_t>(kNameRecordLength);
    if (bytes.size() < length) {
        problems.push_back("NAME2.DAT holds " + std::to_string(bytes.size()) + " bytes, less than its header");
        return std::nullopt;
    }
    // A torn tail is reported but does not end the check. The division below drops it: 89 bytes
    // are four whole records, so three names after the header.
    if (bytes.size() % length != 0)
        problems.push_back("NAME2.DAT is " + std::to_string(bytes.size()) + " bytes, not whole 21-byte records");
    const long records = static_cast<long>(bytes.size() / length) - 1;

    // Parsing starts at offset 1 and stops at the first byte that is no digit. The blank at offset
    // 0 is not looked at here; the comparison of the whole header covers it.
    std::size_t i = 1;
    long s = 0;
    for (; i <= 10 && bytes[i] >= '0' && bytes[i] <= '9'; ++i) s = s * 10 + (bytes[i] - '0');
    const bool digitsSeen = i > 1;
    const Bytes header(bytes.begin(), bytes.begin() + kNameRecordLength);
    // The expected header is rebuilt from the parsed number, so a count that parses but is written
    // differently fails too: "007" gives 7, whose header holds just "7".
    if (!digitsSeen || header != expectedNameHeader(s)) {
        problems.push_back("the NAME2.DAT header is not a blank, the name count, blanks, \" 0\" and blanks: \"" +
                           std::string(header.begin(), header.end()) + "\"");
        return std::nullopt;
    }
    // The loop below reads s records straight from the buffer, so the count must agree with the
    // file size before it starts.
    if (s != records) {
        problems.push_back("the NAME2.DAT header counts " + std::to_string(s) + " names, the file holds " +
                           std::to_string(records));
        return std::nullopt;
    }
    // A count of 0 has to stop here, because the root check further down reads record 1 without
    // another test.
    if (s < 1 || s > kMaxNameCount) {
        problems.push_back("NAME2.DAT holds " + std::to_string(s) + " names, outside 1 to " +
                           std::to_string(kMaxNameCount));
        return std::nullopt;
    }

    bool linksInRange = true;
    for (long k = 1; k <= s; ++k) {
        const std::uint8_t* record = bytes.data() + static_cast<std::size_t>(k) * length;
        const std::string where = "name " + std::to_string(k);
        // The left link is the first two bytes of the record and the right link the last two, low
        // byte first: 2C 01 is 300. They are read unsigned, so FF FF becomes 65535 and fails the
        // upper limit instead of passing as -1. A link of 0 is accepted.
        const unsigned left = record[0] | (record[1] << 8);
        const unsigned right = record[length - 2] | (record[length - 1] << 8);
        if (left > static_cast<unsigned>(s) || right > static_cast<unsigned>(s)) {
            problems.push_back(where + " links to " + std::to_string(left) + " and " + std::to_string(right) +
                               ", beyond the " + std::to_string(s) + " names");
            linksInRange = false;
        }
        const std::string text = nameTextOf(record);
        // nameTextOf stops at the first NUL or at the end of the field, so a text of full length
        // means that no NUL was found.
        if (text.size() >= static_cast<std::size_t>(kNameTextBytes))
            problems.push_back(where + " fills its name field with no NUL after it");
        // Starts at the first NUL and looks for leftovers behind it. The break keeps this to one
        // line for each name, however many bytes are left over.
        for (auto j = static_cast<int>(text.size()); j < kNameTextBytes; ++j)
            if (record[kNameTextOffset + j] != 0) {
                problems.push_back(where + " (\"" + text + "\") has a byte other than NUL after its end");
                break;
            }
        if (!text.empty() && text.back() == ' ') problems.push_back(where + " (\"" + text + "\") ends in a blank");
    }
    // Letter case is folded but trailing blanks are not cut, so "Name" passes and "Name " does
    // not.
    if (upperText(nameTextOf(bytes.data() + length)) != "NAME")
        problems.push_back("name 1, the root of the tree, is \"" + nameTextOf(bytes.data() + length) +
                           "\", not the root name");
    // The tree check follows links as record numbers, so it is skipped when one lies outside the
    // file. The count itself is sound and still serves the reference checks.
    if (!linksInRange) return s;

    // From the root every name is reached once, and the order of a walk left - name - right
    // is the alphabetical order in which PAF searches the tree.
    const std::string tree = checkTree(treeOfNameFile(bytes));
    if (!tree.empty()) problems.push_back("the NAME2.DAT tree: " + tree);
    return s;
}

// The old file sets the standard: its header gives the record count, and its records decide which
// ones are deleted and which bytes may change.
void checkRecordFile(RecordKind kind, const Bytes& after, const Bytes& before, std::optional<long> s,
                     Problems& problems) {
    const bool individual = kind == RecordKind::Individual;
    const std::string name = individual ? kIndividualFileName : kMarriageFileName;
    const int length = individual ? kIndividualRecordLength : kMarriageRecordLength;
    const auto size = static_cast<std::size_t>(length);
    const std::int64_t count = headerCount(before);
    const auto held = static_cast<std::int64_t>(after.size() / size);
    // The header takes one record length, so 3 individuals need exactly 4 whole records. A wrong
    // size is reported and the records present are still compared.
    if (after.size() % size != 0 || held != count + 1)
        problems.push_back("the new " + name + " is " + std::to_string(after.size()) + " bytes; its header and " +
                           std::to_string(count) + " records make " + std::to_string((count + 1) * length));
    if (held < 1) return;
    if (recordAt(after, 0, length) != recordAt(before, 0, length))
        problems.push_back("the new " + name + " does not keep the header record");

    // Limits the loop to records that the new file really holds; otherwise recordAt would supply
    // zero bytes and each missing record would be reported as changed.
    const std::int64_t last = std::min(count, held - 1);
    for (std::int64_t r = 1; r <= last; ++r) {
        const Bytes in = recordAt(before, static_cast<std::size_t>(r), length);
        const Bytes out = recordAt(after, static_cast<std::size_t>(r), length);
        const std::string where = name + " record " + std::to_string(r);
        // The mark is read from the old record, so a run that clears or sets it is caught by one
        // of the comparisons below.
        if (in[static_cast<std::size_t>(individual ? kIndividualDeletedOffset : kMarriageDeletedOffset)] == 'D') {
            if (out != in) problems.push_back(where + " is marked deleted but was changed");
            continue;
        }
        auto checkReference = [&](int offset) {
            const int value = nameNumberAt(out, offset);
            // Without a name count there is no upper limit to test, so references go unchecked.
            // The number is signed, so FF FF is -1 and is reported.
            if (s && (value < 0 || value > *s))
                problems.push_back(where + " refers at offset " + std::to_string(offset) + " to name " +
                                   std::to_string(value) + ", outside 0 to " + std::to_string(*s));
        };
        if (individual)
            std::for_each(individualRefOffsets.begin(), individualRefOffsets.end(), checkReference);
        else
            std::for_each(marriageRefOffsets.begin(), marriageRefOffsets.end(), checkReference);
        const std::vector<std::string> wrong = otherBytesDiffer(kind, in, out);
        // Names just the first wrong byte, so a badly damaged record adds one line here and not
        // one for each byte.
        if (!wrong.empty())
            problems.push_back(where + " changed " + wrong.front() + ", which is not a name reference" +
                               " or a placeholder cleared by the rule");
    }
}

}  // namespace vc::test
