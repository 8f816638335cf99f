// Part of a test run in a forked child under an alarm, so that a call that would block for
// ever ends the child and fails the test instead of stalling the suite. The child reports
// back through a pipe with the text its body returns. On a pseudo-terminal of 80 x 25
// (TERM=xterm-256color, a UTF-8 locale) the real terminal console can take the child over:
// the parent reads all it sends to the terminal, and at each pause the child waits while the
// parent notes what has arrived so far, which is all the child wrote before it paused.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vc::test {

// The child's side of the pauses (on a pipe alone, a pause only waits for the parent).
class ChildSide {
public:
    ChildSide(int toParent, int fromParent) : toParent_(toParent), fromParent_(fromParent) {}
    // Waits until the parent has read what the terminal has been sent so far.
    void pause();

private:
    int toParent_, fromParent_;
};

struct ChildRun {
    bool returned = false;              // the body returned and the child exited normally
    bool threw = false;                 // the body threw; output holds what
    int signal = 0;                     // the signal that ended the child: SIGALRM when it hung
    std::string output;                 // what the body returned, or what it threw
    std::vector<std::string> atPauses;  // on a terminal: its bytes so far, at each pause
    std::string terminal;               // on a terminal: every byte the child sent to it

    // "returned", "hung (ended by the alarm)", "ended by signal 11", "threw: ..."
    std::string describe() const;
};

// body runs in the child only; it must not use gtest assertions, which the parent would never
// see. The alarm is a bound for a hang, not a measure: the bodies take a small part of it.
ChildRun runInChild(const std::function<std::string()>& body, unsigned alarmSeconds = 30);
// The same with the child's standard input and output on a new pseudo-terminal.
ChildRun runOnPty(const std::function<std::string(ChildSide&)>& body, unsigned alarmSeconds = 30);

}  // namespace vc::test
