// What every phase of a run may use: the screen and the file system, the data directory
// with its lock, and the three standard window descriptions with the status line's text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "screen/Backdrop.h"
#include "screen/Screen.h"
#include "screen/StandardWindows.h"
#include "screen/Window.h"

namespace vc {

struct RunContext {
    RunContext(Screen& s, FileSystem& f) : screen(s), fs(f) {}

    Screen& screen;
    FileSystem& fs;

    std::string dataDirectory;                     // always ends in the host's separator
    std::unique_ptr<DirectoryLock> directoryLock;  // held while the run works on dataDirectory

    WindowSpec statusWindow = makeStatusWindow();
    WindowSpec messageBox = makeMessageBox();
    WindowSpec menuWindow = makeMenuWindow();
    std::string statusText;
    std::string menuFooter = makeMenuFooter();
    // Lines the closing report adds at its end (records left behind in a .OLD file).
    std::vector<std::string> closingNotes;

    // The path of a file of the data directory.
    std::string path(std::string_view fileName) const { return dataDirectory + std::string(fileName); }
};

// The backdrop and the status window with text, the status window centred on it.
inline void announcePhase(RunContext& run, std::string_view text) {
    announcePhase(run.screen, run.statusWindow, run.statusText, text);
}

}  // namespace vc
