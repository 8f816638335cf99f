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
    // The phase walks items 1 to items of a file or the table: the gauge starts, then a step
    // is made before each item, in ascending order.
    virtual void startPass(std::int64_t items) = 0;
    virtual void step(std::int64_t item) = 0;
    // A pass of the tree's sort, whose steps are given as the percentage done.
    virtual void showPercent(double percent) = 0;
    // A notice the user answers: true to go on, false to stop the run.
    virtual bool askToGoOn(const std::vector<std::string>& lines) = 0;
    // Lines of what the run finds as it goes; fromTop: the first of them at the top.
    virtual void tell(const std::vector<std::string>& lines, bool fromTop) = 0;
};

}  // namespace vc
