// The progress of a shell tool that runs the program's phases: on standard error, and only
// when standard error is a terminal, each phase's status text with the percentage of its
// pass on the same line. A notice that the program would ask about is not answered: its
// lines are kept, and the run stops.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/Progress.h"

namespace vc {

class ShellProgress : public Progress {
public:
    // show: standard error is a terminal.
    ShellProgress(std::ostream& err, bool show) : err_(err), show_(show) {}
    ~ShellProgress() override { finishLine(); }

    void startPhase(std::string_view statusText) override;
    void startPass(std::int64_t items) override { items_ = items; }
    void step(std::int64_t item) override;
    void showPercent(double percent) override;
    bool askToGoOn(const std::vector<std::string>& lines) override;
    void tell(const std::vector<std::string>& lines, bool fromTop) override;

    // The line under way ended, so that what follows stands on a line of its own.
    void finishLine();
    // The lines of the notice the run stopped at; empty when none.
    const std::vector<std::string>& unanswered() const { return unanswered_; }

private:
    void showPercentDone(int percent);

    std::ostream& err_;
    bool show_;
    std::string status_;
    bool lineOpen_ = false;
    std::int64_t items_ = 0;
    int shownPercent_ = -1;
    std::vector<std::string> unanswered_;
};

}  // namespace vc
