// The program's progress on the screen: the status window and the gauge of each phase, the
// notices that wait for F1, the lines a phase tells; and the end of a run drawn as the
// phases of old drew it before the program ends.
#pragma once

#include <functional>
#include <optional>

#include "core/Progress.h"
#include "core/RunFailure.h"
#include "editing/RunContext.h"
#include "screen/ProgressGauge.h"

namespace vc {

class ScreenProgress : public Progress {
public:
    explicit ScreenProgress(RunContext& run) : run_(run) {}

    void startPhase(std::string_view statusText) override;
    void startPass(std::int64_t items) override;
    void step(std::int64_t item) override { gauge_->step(item); }
    void showPercent(double percent) override;
    // F1 goes on; any other key stops.
    bool askToGoOn(const std::vector<std::string>& lines) override;
    void tell(const std::vector<std::string>& lines, bool fromTop) override;

    // The failure's lines on the screen (and the key it waits for), then the program ends
    // with its exit code and message.
    [[noreturn]] void end(const RunFailure& failure);

private:
    RunContext& run_;
    std::optional<PassGauge> gauge_;  // of the pass under way
};

// Runs phases; a failure they throw ends the program on the screen.
void runOnScreen(ScreenProgress& progress, const std::function<void()>& phases);

}  // namespace vc
