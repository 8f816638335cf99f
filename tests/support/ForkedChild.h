// Runs part of a test in a forked child under an alarm, so that a call that would block for
// ever (an open of a FIFO, say) ends the child and fails the test instead of stalling the
// suite. The child reports back through a pipe with the text its body returns.
#pragma once

#include <functional>
#include <string>

namespace vc::test {

struct ChildEnd {
    bool returned = false;  // the body returned and the child exited normally
    int signal = 0;         // the signal that ended the child: SIGALRM when it hung
    std::string output;     // what the body returned, or what it threw

    // "returned", "hung (ended by the alarm)", "ended by signal 11", "threw: ..."
    std::string describe() const;
};

// body runs in the child only; it must not use gtest assertions, which the parent would never
// see. The alarm is a bound for a hang, not a measure: the bodies take a small part of it.
ChildEnd runInChild(const std::function<std::string()>& body, unsigned alarmSeconds = 30);

}  // namespace vc::test
