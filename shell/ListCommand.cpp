// runListCommand: the names in the order of the name tree (16-character fields, only the
// letters folded), ties by number, each with the census count of the live records.
#include "shell/ListCommand.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/ReferenceIndex.h"
#include "paf/DatabaseImage.h"
#include "paf/TreeOrder.h"
#include "platform/ShellText.h"
#include "shell/ToolDirectory.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

struct Listed {
    std::int32_t number;
    std::string text;
    std::string key;  // the 16-character field, compared as the name tree orders it
};

}  // namespace

int runListCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err) {
    return lookAtDatabase(fs, directory, err, [&](const std::string&, const DatabaseImage& image) {
        const std::int32_t n = readableNameCount(image, err);
        if (n < 0) return kToolCannotRun;
        const ReferenceIndex references = indexReferences(image, n);
        std::vector<Listed> names;
        names.reserve(static_cast<std::size_t>(n));
        for (std::int32_t k = 1; k <= n; ++k) {
            std::string text = nameTextOf(image.names.record(k + 1));
            std::string key = treeFieldOf(text);
            names.push_back(Listed{k, std::move(text), std::move(key)});
        }
        std::stable_sort(names.begin(), names.end(), [](const Listed& a, const Listed& b) {
            int order = compareTreeFields(a.key.data(), b.key.data());
            return order != 0 ? order < 0 : a.number < b.number;
        });
        out << "number\tcount\tname\n";
        for (const Listed& name : names)
            out << name.number << '\t' << references.uses(name.number) << '\t' << shellText(name.text)
                << '\n';
        out.flush();
        return 0;
    });
}

}  // namespace vc
