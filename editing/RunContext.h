// What the program's screens of a run use: the screen, the database worked on (its file
// system, directory, claim and closing notes by their own names), and the three standard
// window descriptions with the status line's text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Database.h"
#include "platform/FileSystem.h"
#include "screen/Backdrop.h"
#include "screen/Screen.h"
#include "screen/StandardWindows.h"
#include "screen/Window.h"

namespace vc {

struct RunContext {
    RunContext(Screen& s, Database& d)
        : screen(s), database(d), fs(d.fs), dataDirectory(d.directory), directoryLock(d.claim),
          closingNotes(d.closingNotes) {}

    Screen& screen;
    Database& database;
    FileSystem& fs;
    std::string& dataDirectory;                     // always ends in the host's separator
    std::unique_ptr<DirectoryLock>& directoryLock;  // held while the run works on dataDirectory
    std::vector<std::string>& closingNotes;

    WindowSpec statusWindow = makeStatusWindow();
    WindowSpec messageBox = makeMessageBox();
    WindowSpec menuWindow = makeMenuWindow();
    std::string statusText;
    std::string menuFooter = makeMenuFooter();

    // The path of a file of the data directory.
    std::string path(std::string_view fileName) const { return dataDirectory + std::string(fileName); }
};

// The backdrop and the status window with text, the status window centred on it.
inline void announcePhase(RunContext& run, std::string_view text) {
    announcePhase(run.screen, run.statusWindow, run.statusText, text);
}

}  // namespace vc
