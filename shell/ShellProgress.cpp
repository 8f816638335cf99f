// ShellProgress: one line per phase on a terminal's stderr, its percentage rewritten in place
// as the whole percentage changes.
#include "shell/ShellProgress.h"

namespace vc {

// A phase clears the item total and the last shown percentage, a pass sets the total, and each
// step becomes a whole percentage, written only when it differs from the last.
void ShellProgress::startPhase(std::string_view statusText) {
    phase_ = std::string(statusText);
    items_ = 0;
    shownPercent_ = -1;
    if (shown_) err_ << "vellumcraft: " << phase_ << '\n' << std::flush;
}

void ShellProgress::startPass(std::int64_t items) {
    items_ = items;
    shownPercent_ = -1;
}

// Multiplies before dividing to keep the fraction: item 50 of 200 gives 5000 / 200 = 25.
void ShellProgress::step(std::int64_t item) {
    if (!shown_ || items_ <= 0) return;
    showWhole(static_cast<int>(item * 100 / items_));
}

void ShellProgress::showPercent(double percent) {
    if (shown_) showWhole(static_cast<int>(percent));
}

void ShellProgress::showWhole(int percent) {
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    err_ << "\r  " << percent << "%" << (percent >= 100 ? "\n" : "") << std::flush;
}

// The lines are kept even when nothing is shown, so notice() works without a terminal.
bool ShellProgress::askToGoOn(const std::vector<std::string>& lines) {
    notice_ = lines;
    return false;
}

void ShellProgress::tell(const std::vector<std::string>& lines, bool) {
    if (!shown_) return;
    for (const std::string& line : lines)
        if (!line.empty()) err_ << "vellumcraft: " << line << '\n';
}

}  // namespace vc
