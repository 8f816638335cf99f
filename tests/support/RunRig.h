// The one rig of a run state for the tests: a temporary data directory, a console, the real
// file system behind a fault-injecting one (no fault unless a test sets one), the screen,
// and the run state with its data directory set.
#pragma once

#include "app/RunState.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {

template <typename ConsoleType = VirtualConsole>
struct BasicRunRig {
    BasicRunRig() { state.run.dataDirectory = dir.dir(); }

    TempDir dir;
    ConsoleType console;
    Screen screen{console};
    PosixFileSystem posix;
    FaultFileSystem fs{posix};
    RunState state{screen, fs};
};

using RunRig = BasicRunRig<>;

}  // namespace vc::test
