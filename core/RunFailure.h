// The end of a run that cannot go on (or that the user stopped at a notice), as a phase
// throws it: what the user is shown, the exit code and the message for stderr. Only a front
// end turns it into a screen, a line on stderr and an exit code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The line that ends the lines of a failure that waits for a key.
inline constexpr std::string_view kHitAnyKeyLine = "Hit any key to continue.";

struct RunFailure {
    enum class Show {
        Nothing,        // nothing more is shown
        ClearedScreen,  // the lines on a cleared screen
        WherePrinting,  // the lines where the run's text stands
    };

    int exitCode = 1;
    Show show = Show::Nothing;
    std::vector<std::string> lines;
    bool waitForKey = false;  // the lines end with kHitAnyKeyLine and a key is waited for
    std::string message;      // for stderr once the screen is given back; empty: none
    bool messageShown = false;  // the lines say the same: where stderr is that screen, not printed

    // The lines, or the message when there are none, as one text for a tool.
    std::string text() const;
};

// A failed sort of the name table, by the sort's result code: its message, then a key is
// waited for; show says where the lines stand.
RunFailure sortFailure(std::int16_t code, RunFailure::Show show);

// The user stopped at a notice: the run ends with nothing changed and exit 0.
inline RunFailure stoppedByUser() { return RunFailure{0, RunFailure::Show::Nothing, {}, false, {}, false}; }

}  // namespace vc
