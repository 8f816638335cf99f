// The progress of a shell tool that runs the program's phases: each phase's status text and
// its percentage on stderr, only when stderr is a terminal; a notice that would ask the user
// is answered "stop", and its lines are kept for the tool to say.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/Progress.h"

namespace vc {

class ShellProgress : public Progress {
public:
    // shown: stderr is a terminal, where a running report is read.
    ShellProgress(std::ostream& err, bool shown) : err_(err), shown_(shown) {}

    void startPhase(std::string_view statusText) override;
    void startPass(std::int64_t items) override;
    void step(std::int64_t item) override;
    void showPercent(double percent) override;
    bool askToGoOn(const std::vector<std::string>& lines) override;
    void tell(const std::vector<std::string>& lines, bool fromTop) override;

    // The lines of the notice that was answered "stop"; empty when none was.
    const std::vector<std::string>& notice() const { return notice_; }

private:
    void showWhole(int percent);

    std::ostream& err_;
    bool shown_;
    std::string phase_;
    std::int64_t items_ = 0;
    int shownPercent_ = -1;
    std::vector<std::string> notice_;
};

}  // namespace vc
