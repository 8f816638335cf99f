// The state of one run, handed by reference from phase to phase: the screen and the file
// system, the data directory and the switches, the record counts, the name table, the
// change file, and the windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "paf/CaseRules.h"
#include "paf/ChangeList.h"
#include "platform/FileSystem.h"
#include "screen/Backdrop.h"
#include "screen/Screen.h"
#include "screen/ScreenProfile.h"
#include "screen/StandardWindows.h"
#include "screen/Window.h"
#include "store/NameEntry.h"
#include "store/NameTable.h"

namespace vc {

struct RunState {
    RunState(Screen& s, FileSystem& f) : screen(s), fs(f) {}

    Screen& screen;
    FileSystem& fs;

    std::string dataDirectory;  // always ends in the host's separator
    std::unique_ptr<DirectoryLock> directoryLock;  // held while the run works on dataDirectory
    CaseRules caseRules;

    std::int32_t nameCount = 0;        // N
    std::int32_t individualCount = 0;  // M
    std::int32_t marriageCount = 0;    // K

    NameTable names;  // with its shared element buffer and its search description

    ChangeList changes;  // CHANGES.LST and its count

    std::int32_t keptCount = 0;  // names that survive the rewrite

    WindowSpec statusWindow = makeStatusWindow();
    WindowSpec messageBox = makeMessageBox();
    WindowSpec menuWindow = makeMenuWindow();
    std::string statusText;
    std::string menuFooter = makeMenuFooter();

    // The path of a file of the data directory.
    std::string path(std::string_view fileName) const { return dataDirectory + std::string(fileName); }
};

inline void announcePhase(RunState& state, std::string_view text) {
    announcePhase(state.screen, state.statusWindow, state.statusText, text);
}

}  // namespace vc
