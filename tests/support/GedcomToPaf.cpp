// The GEDCOM converter of the tests: a line reader for level, tag and value, and the PAF 2
// layouts filled with the name numbers of what it finds.
#include "tests/support/GedcomToPaf.h"

#include <fstream>
#include <map>
#include <vector>

#include "paf/PafFiles.h"
#include "tests/support/PafFixture.h"

namespace vc::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns a GEDCOM file into the three PAF files in one pass. A level 0 line ends the current record
// and may start a zero-filled individual or marriage; the lines below it put name numbers into
// that record. All texts go through one NameList, so a number in a record is the position of its
// text in the name file. The files are written after the last line, when the list is complete.
// Only names and places are carried over, and the other fields stay zero.
struct Line {
    // Stays -1 for a line without a digit, which then matches none of the converter's cases.
    int level = -1;
    std::string tag;
    std::string value;
    bool record = false;  // a level 0 line with a cross-reference
};

Line parseLine(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    std::size_t at = 0;
    while (at < text.size() && (text[at] < '0' || text[at] > '9')) ++at;  // a byte order mark
    Line line;
    if (at >= text.size()) return line;
    line.level = text[at] - '0';
    at = text.find(' ', at);
    if (at == std::string::npos) return line;
    ++at;
    // "0 @I1@ INDI" gives level 0, record true and the tag INDI, while "2 PLAC Oslo, Norway" gives
    // level 2, the tag PLAC and the value "Oslo, Norway".
    if (at < text.size() && text[at] == '@') {
        line.record = true;
        at = text.find(' ', at);
        if (at == std::string::npos) return line;
        ++at;
    }
    std::size_t end = text.find(' ', at);
    line.tag = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end != std::string::npos) line.value = text.substr(end + 1);
    return line;
}

std::string trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            // A run of several spaces adds no empty words.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

class NameList {
public:
    int number(const std::string& raw) {
        std::string text = trim(raw).substr(0, 16);
        // The cut at 16 bytes can leave a space at the end: "Abcdefghijklmno Pq" is cut just after
        // its space and becomes the 15 letters before it. Names that agree up to the cut share one
        // number.
        text = trim(text);
        // Zero stands for no name, which is also what an unfilled record holds.
        if (text.empty()) return 0;
        // Numbers start at 1 and follow the order of first appearance. A text already known keeps
        // its number, and names_ does not grow.
        auto [it, added] = numbers_.try_emplace(text, static_cast<int>(names_.size()) + 1);
        if (added) names_.push_back(text);
        return it->second;
    }
    const std::vector<std::string>& names() const { return names_; }

private:
    std::map<std::string, int> numbers_;
    std::vector<std::string> names_;
};

// Up to four levels of a place, the most specific first; a longer place keeps its last four.
void putPlace(NameList& names, Bytes& record, std::size_t offset, const std::string& place) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : place) {
        if (c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    // With five levels first is 1, so the most specific is dropped and the other four go to
    // offset, offset + 2, + 4 and + 6. An empty level, as in "Oslo,,Norway", writes 0 in its slot
    // and the later ones keep their places.
    std::size_t first = parts.size() > 4 ? parts.size() - 4 : 0;
    for (std::size_t i = first; i < parts.size(); ++i) putNumber(record, offset + 2 * (i - first), names.number(parts[i]));
}

}  // namespace

GedcomCounts convertGedcomToPaf(const std::string& gedcomPath, const TempDir& dir) {
    std::ifstream in(gedcomPath, std::ios::binary);
    NameList names;
    // Has to be the first call on the list, so that this text gets number 1 and the names from the
    // file follow it.
    names.number("Name");  // a PAF database keeps its root name in record 2
    std::vector<Bytes> individuals, marriages;
    // Points into one of the vectors, whose growth can move the records. It is set anew at each
    // level 0 line, the only place where they grow, so it does not dangle.
    Bytes* current = nullptr;
    bool inFamily = false;
    std::string event;  // the level 1 tag a PLAC belongs to
    std::string text;
    while (std::getline(in, text)) {
        Line line = parseLine(text);
        if (line.level == 0) {
            current = nullptr;
            inFamily = false;
            if (line.record && line.tag == "INDI") {
                individuals.emplace_back(kIndividualRecordLength, 0);
                current = &individuals.back();
            } else if (line.record && line.tag == "FAM") {
                marriages.emplace_back(kMarriageRecordLength, 0);
                current = &marriages.back();
                inFamily = true;
            }
            continue;
        }
        // Skips the lines under a header, a source or any other level 0 entry that is not an
        // individual or a family.
        if (!current) continue;
        Bytes& record = *current;
        if (line.level == 1) event = line.tag;
        if (!inFamily && line.level == 1 && line.tag == "NAME") {
            std::string value = line.value;
            std::size_t open = value.find('/');
            // "Anna Maria /Berg/" gives the given names "Anna Maria " and the surname "Berg".
            // Without a slash the whole value is given names and the surname number is 0; without
            // a closing slash the surname runs to the end.
            std::string given = value.substr(0, open);
            std::string surname;
            if (open != std::string::npos) {
                std::size_t close = value.find('/', open + 1);
                surname = value.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            }
            putNumber(record, 0, names.number(surname));
            std::vector<std::string> words = splitWords(given);
            // Given names go to offsets 2, 4, 6 and 8, and a fifth or later one is left out.
            for (std::size_t i = 0; i < words.size() && i < 4; ++i) putNumber(record, 2 + 2 * i, names.number(words[i]));
        } else if (line.level == 2 && line.tag == "PLAC") {
            if (inFamily && event == "MARR") putPlace(names, record, 10, line.value);
            if (!inFamily) {
                // Offsets of the first place level in an individual record. A birth place fills
                // 15, 17, 19 and 21; places of events not listed are dropped.
                static const std::map<std::string, std::size_t> kEventOffsets = {
                    {"BIRT", 15}, {"CHR", 27}, {"DEAT", 39}, {"BURI", 51}};
                auto it = kEventOffsets.find(event);
                if (it != kEventOffsets.end()) putPlace(names, record, it->second, line.value);
            }
        }
    }

    dir.write("NAME2.DAT", nameFile(names.names()));
    dir.write("INDIV2.DAT", recordFile(individuals, kIndividualRecordLength));
    dir.write("MARR2.DAT", recordFile(marriages, kMarriageRecordLength));
    // The count of names includes the root name, so it is 1 even for an input without records.
    return GedcomCounts{static_cast<int>(names.names().size()), static_cast<int>(individuals.size()),
                        static_cast<int>(marriages.size())};
}

}  // namespace vc::test
