// The data-directory check after a fuzz run: which files a run may leave and change; the
// files of a finished run are checked by the tests' own reader and checks, apart from the
// program's codecs, so that a fault in those cannot hide itself.
#include "fuzz/DatabaseCheck.h"

#include <utility>

#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "paf/Rotation.h"
#include "tests/support/PafCheck.h"
#include "tests/support/PafDatabase.h"

namespace vc::fuzz {

namespace {

using Problems = std::vector<std::string>;
using test::readFileBytes;

bool sameFile(const std::optional<Bytes>& now, const std::optional<Bytes>& before, bool mayBeCreatedEmpty) {
    if (before) return now == before;
    return !now || (mayBeCreatedEmpty && now->empty());
}

void checkFinishedRun(const std::filesystem::path& dir, const DatabaseFiles& input, Problems& problems) {
    for (const char* required : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NAME2.OLD", "INDIV2.OLD", "MARR2.OLD"})
        if (!readFileBytes(dir / required)) problems.push_back(std::string("the finished run left no ") + required);
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string fileName = test::upperText(entry.path().filename().string());
        // The work file of the changes, the record of the rotation and the new files are gone.
        if (fileName == kChangeFileName || fileName == kRotationRecordName ||
            (fileName.size() > 4 && fileName.substr(fileName.size() - 4) == ".NEW"))
            problems.push_back("the finished run left " + entry.path().filename().string() + " behind");
    }

    const std::pair<FileSlot, const char*> kept[] = {
        {kNameFile, "NAME2.OLD"}, {kIndividualFile, "INDIV2.OLD"}, {kMarriageFile, "MARR2.OLD"}};
    for (auto [slot, oldName] : kept) {
        const std::optional<Bytes> old = readFileBytes(dir / oldName);
        if (old && *old != input[slot].value_or(Bytes{}))
            problems.push_back(std::string(oldName) + " is not the " + kSlotFileNames[slot] + " the run was given");
    }

    const std::optional<Bytes> names = readFileBytes(dir / kNameFileName);
    const std::optional<long> s = names ? test::checkNameFile(*names, problems) : std::nullopt;
    const std::pair<RecordKind, FileSlot> recordFiles[] = {{RecordKind::Individual, kIndividualFile},
                                                           {RecordKind::Marriage, kMarriageFile}};
    for (auto [kind, slot] : recordFiles)
        if (const std::optional<Bytes> file = readFileBytes(dir / kSlotFileNames[slot]))
            test::checkRecordFile(kind, *file, input[slot].value_or(Bytes{}), s, problems);
}

}  // namespace

std::vector<std::string> checkDataDirectory(const std::filesystem::path& dir, const DatabaseFiles& input,
                                            const RunOutcome& outcome) {
    Problems problems;
    const bool finished = outcome.closingReport && outcome.exitCode == 0 && !outcome.scriptRanDry;
    if (outcome.closingReport && !finished)
        problems.push_back("the closing report was shown, but the run ended with exit code " +
                           std::to_string(outcome.exitCode) + (outcome.scriptRanDry ? " and a dry key script" : ""));
    // The key script never stops the program itself, so only the normal end may exit with 0.
    if (outcome.exitCode == 0 && !outcome.closingReport)
        problems.push_back("the run ended with exit code 0 without the closing report");

    if (finished) {
        checkFinishedRun(dir, input, problems);
    } else {
        for (FileSlot slot : {kNameFile, kIndividualFile, kMarriageFile})
            if (!sameFile(readFileBytes(dir / kSlotFileNames[slot]), input[slot], true))
                problems.push_back(std::string("the run did not finish, but ") + kSlotFileNames[slot] + " was changed");
    }
    // The prefix list is only read, and the dictionary grows only from the change dialog,
    // which the key script never opens.
    for (FileSlot slot : {kPrefixFile, kDictionaryFile})
        if (!sameFile(readFileBytes(dir / kSlotFileNames[slot]), input[slot], false))
            problems.push_back(std::string(kSlotFileNames[slot]) + " was changed");
    return problems;
}

}  // namespace vc::fuzz
