// ZORBIK.DCT: the replay of the letter cases chosen in earlier runs, and the append of a
// new choice. The replay finds each line's name by the table's name search: the lowest
// index whose folded name equals the line's.
#include "core/CaseDictionary.h"

#include "paf/FileNames.h"
#include "paf/TextLines.h"
#include "platform/Existence.h"

namespace vc {

void CaseDictionary::replay(NameTable& names) const {
    const std::string path = directory_ + kDictionaryFileName;
    if (!fileExists(fs_, path)) return;
    const std::string text = fs_.readText(path);
    forEachLine(text, [&](std::string_view line) {
        if (line.empty()) return;
        NameEntry key{};
        setNameField(key, line);
        const std::string_view field(key.name, kNameLength);
        std::int32_t j = names.findName(field);
        if (j >= 1) {
            NameEntry recased = names.entry(j);
            setNameField(recased, field);
            names.setEntry(j, recased);
        }
    });
}

void CaseDictionary::append(std::string_view name) const {
    auto file = fs_.open(directory_ + kDictionaryFileName, OpenMode::ReadWrite);
    const std::uint64_t size = file->size();
    // A last line without its line end (written by hand, say) is closed first, or the new
    // name would be glued to it and both would be lost to the replay.
    std::string text;
    if (size > 0) {
        char last = 0;
        file->readAt(size - 1, &last, 1);
        if (last == '\r')
            text = "\n";
        else if (last != '\n')
            text = "\r\n";
    }
    text += trimTrailingBlanks(name) + "\r\n";
    file->writeAt(size, text.data(), text.size());
    // The user's own choices: on stable storage, and a new file's entry with them.
    file->sync();
    file->close();
    if (size == 0) fs_.syncDirectory(directory_);
}

}  // namespace vc
