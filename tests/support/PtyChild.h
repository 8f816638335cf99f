// Part of a test run in a forked child whose standard input and output are a new pseudo-
// terminal of 80 x 25 (TERM=xterm-256color, a UTF-8 locale), so that the real terminal console
// can take it over. The parent reads all the child sends to the terminal; at each pause the
// child waits while the parent notes what has arrived so far, which is all the child wrote
// before it paused.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vc::test {

class PtyChild {
public:
    PtyChild(int toParent, int fromParent) : toParent_(toParent), fromParent_(fromParent) {}
    // Waits until the parent has read what the terminal has been sent so far.
    void pause();

private:
    int toParent_, fromParent_;
};

struct PtyRun {
    bool returned = false;              // the body returned and the child exited normally
    int signal = 0;                     // the signal that ended the child (SIGALRM: it hung)
    std::string result;                 // what the body returned, or what it threw
    std::vector<std::string> atPauses;  // the terminal's bytes so far, at each pause
    std::string terminal;               // every byte the child sent to the terminal
};

// body runs in the child only and must not use gtest assertions, which the parent would
// never see. The alarm bounds a hang; it is not a measure.
PtyRun runOnPty(const std::function<std::string(PtyChild&)>& body, unsigned alarmSeconds = 30);

}  // namespace vc::test
