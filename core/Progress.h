// The progress interface of the phases: a phase starts, a step is made, a notice asks to go
// on or stop, a line of what the run finds is told. The program draws it on the screen, a
// tool writes it on stderr; the phases draw nothing themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class Progress {
public:
    virtual ~Progress() = default;

    // A phase starts: its status text.
    virtual void startPhase(std::string_view statusText) = 0;
    // The phase walks a file or the table: its gauge starts at 0, then a step reaches percent.
    virtual void startGauge() = 0;
    virtual void step(double percent) = 0;
    // A notice the user answers: true to go on, false to stop the run.
    virtual bool askToGoOn(const std::vector<std::string>& lines) = 0;
    // Lines of what the run finds as it goes; fromTop: the first of them at the top.
    virtual void tell(const std::vector<std::string>& lines, bool fromTop) = 0;
};

// The percentage done at item i of n items, as a step reports it.
inline double percentDone(std::int64_t i, std::int64_t n) {
    return (static_cast<double>(i) * 100.0) / static_cast<double>(n);
}

}  // namespace vc
