// Writes the seed inputs of the fuzz target into a directory (fuzz/corpus/ in the source
// tree): small hand-made databases written by the tests' PAF writer, framed as
// fuzz/InputFraming.h describes.
//   make_seed_corpus DIRECTORY
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/InputFraming.h"
#include "tests/support/PafFixture.h"

namespace {

using vc::fuzz::Bytes;
using vc::fuzz::DatabaseFiles;

using vc::test::nameFile;

struct Record {
    std::vector<std::pair<int, int>> refs;  // (offset, name number)
    bool deleted = false;
    std::vector<std::pair<int, Bytes>> raw;  // bytes at offsets
};

template <class Spec>
std::vector<Spec> specsOf(const std::vector<Record>& records) {
    std::vector<Spec> specs;
    for (const Record& record : records) specs.push_back(Spec{record.refs, record.deleted, record.raw});
    return specs;
}

Bytes individuals(const std::vector<Record>& records) {
    return vc::test::individualFile(specsOf<vc::test::IndividualSpec>(records));
}
Bytes marriages(const std::vector<Record>& records) { return vc::test::marriageFile(specsOf<vc::test::MarriageSpec>(records)); }
Bytes text(const std::string& content) { return Bytes(content.begin(), content.end()); }

DatabaseFiles database(Bytes names, std::optional<Bytes> people = {}, std::optional<Bytes> couples = {},
                       std::optional<Bytes> prefixes = {}, std::optional<Bytes> dictionary = {}) {
    DatabaseFiles files;
    files.files = {std::move(names), std::move(people), std::move(couples), std::move(prefixes), std::move(dictionary)};
    return files;
}

std::vector<std::pair<std::string, DatabaseFiles>> seeds() {
    std::vector<std::pair<std::string, DatabaseFiles>> out;
    // A sound tiny database: a shouted surname, one nothing uses, references to every field kind.
    out.emplace_back("sound-tiny",
                     database(nameFile({"Name", "SMITH", "Unused", "jones", "MARY ANN"}),
                              individuals({{{{0, 2}, {2, 5}, {15, 4}}, false, {}}, {{{0, 4}, {72, 2}}, false, {}}}),
                              marriages({{{{10, 2}, {21, 4}}, false, {}}})));
    // Deleted records beside live ones, placeholders to clear and to keep, a lower-case d.
    out.emplace_back("deleted-records",
                     database(nameFile({"Name", "BROWN", "Green", "WHITE"}),
                              individuals({{{{0, 2}, {62, 3}}, true, {}},
                                           {{{0, 3}}, false, {{11, {0, 0, 0, 2}}, {59, {0, 0, 2}}, {74, {'x', 'y'}}}},
                                           {{{0, 4}}, false, {{10, {'d'}}, {23, {0, 0, 0, 1}}, {64, {2, 0, 0}}}}}),
                              marriages({{{{10, 9}}, true, {}}, {{{12, 2}}, false, {{6, {0, 0, 0, 2}}, {18, {0, 0, 2}}}}})));
    // A prefix list and a dictionary of chosen letter cases, both with CR LF lines.
    out.emplace_back("prefix-and-dictionary",
                     database(nameFile({"VAN DER BERG", "Name", "MCDONALD", "DE LA CRUZ", "MACLEAN"}),
                              individuals({{{{0, 1}, {2, 3}, {4, 4}, {6, 5}}, false, {}}}), marriages({}),
                              text("van der\r\nde la\r\n"), text("McDonald\r\nMacLean\r\n")));
    // No root name, and a name that fills its field without a NUL: the root is added.
    out.emplace_back("no-root-name",
                     database(nameFile({"ADAMS", "Unused", "SEVENTEEN LETTERS"}),
                              individuals({{{{0, 1}, {2, 3}, {4, 7}}, false, {}}}), marriages({})));
    // A damaged header: NAME2.DAT announces more names than it holds.
    Bytes damaged = nameFile({"Name", "SMITH", "JONES"});
    damaged[1] = '9';
    out.emplace_back("damaged-header", database(damaged, individuals({{{{0, 2}}, false, {}}}), marriages({})));
    // Only NAME2.DAT: the program makes the other two files empty.
    out.emplace_back("names-only", database(nameFile({"Name", "HILL"})));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seed_corpus DIRECTORY\n");
        return 2;
    }
    for (const auto& [name, files] : seeds()) {
        const Bytes input = vc::fuzz::joinFiles(files);
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s/%s\n", argv[1], name.c_str());
            return 1;
        }
    }
    return 0;
}
