// runUsesCommand: the scan for the name's uses over the files read into memory, each use
// written as kind, record, field and, for an individual, its name.
#include "shell/UsesCommand.h"

#include <vector>

#include "paf/DatabaseImage.h"
#include "paf/FieldNames.h"
#include "paf/NameUses.h"
#include "platform/ShellText.h"
#include "shell/ToolDirectory.h"

namespace vc {

namespace {

// The number as typed, when it is one of 1 to nameCount; else 0.
std::int32_t nameNumberOf(const std::string& text, std::int32_t nameCount) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const long value = std::stol(text);
    return value >= 1 && value <= nameCount ? static_cast<std::int32_t>(value) : 0;
}

// An individual's name: the texts of its name references, empty ones left out.
std::string individualName(const DatabaseImage& image, std::int32_t nameCount, const NameUse& use) {
    std::string name;
    for (std::int16_t number : use.names) {
        if (number < 1 || number > nameCount) continue;
        const std::string text = nameTextOf(image.names.record(number + 1));
        if (text.empty()) continue;
        if (!name.empty()) name += ' ';
        name += text;
    }
    return name;
}

}  // namespace

int runUsesCommand(FileSystem& fs, const std::string& number, const std::string& directory, std::ostream& out,
                   std::ostream& err) {
    return lookAtDatabase(fs, directory, err, [&](const std::string&, const DatabaseImage& image) {
        const std::int32_t n = readableNameCount(image, err);
        if (n < 0) return kToolCannotRun;
        const std::int32_t name = nameNumberOf(number, n);
        if (name == 0) {
            err << "vellumcraft: " << number << " is not a name number of NAME2.DAT, which holds "
                << (n == 0 ? std::string("no names") : "names 1 to " + std::to_string(n)) << "\n";
            return kToolCannotRun;
        }
        const std::vector<NameUse> uses =
            findNameUses(name, n, recordSourceOf(image.individuals), recordSourceOf(image.marriages));
        out << "kind\trecord\tfield\tname\n";
        for (const NameUse& use : uses) {
            const bool individual = use.kind == RecordKind::Individual;
            out << (individual ? "Individual" : "Marriage") << '\t' << use.record << '\t'
                << fieldName(use.kind, use.field) << '\t'
                << (individual ? shellText(individualName(image, n, use)) : std::string()) << '\n';
        }
        out.flush();
        return 0;
    });
}

}  // namespace vc
