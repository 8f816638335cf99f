// ShellProgress: the status line of each phase on a terminal's standard error, rewritten in
// place as the percentage grows; nothing at all when standard error is a file or a pipe.
#include "app/ShellProgress.h"

namespace vc {

void ShellProgress::startPhase(std::string_view statusText) {
    finishLine();
    status_ = statusText;
    items_ = 0;
    shownPercent_ = -1;
    if (!show_) return;
    err_ << "vellumcraft: " << status_ << std::flush;
    lineOpen_ = true;
}

void ShellProgress::step(std::int64_t item) {
    if (show_ && items_ > 0) showPercentDone(static_cast<int>(100 * item / items_));
}

void ShellProgress::showPercent(double percent) {
    if (show_) showPercentDone(static_cast<int>(percent));
}

void ShellProgress::showPercentDone(int percent) {
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    err_ << "\rvellumcraft: " << status_ << "  " << percent << "%" << std::flush;
    lineOpen_ = true;
}

bool ShellProgress::askToGoOn(const std::vector<std::string>& lines) {
    unanswered_ = lines;
    return false;
}

void ShellProgress::tell(const std::vector<std::string>& lines, bool) {
    if (!show_) return;
    finishLine();
    for (const std::string& line : lines)
        if (!line.empty()) err_ << "vellumcraft: " << line << '\n';
}

void ShellProgress::finishLine() {
    if (!lineOpen_) return;
    err_ << '\n' << std::flush;
    lineOpen_ = false;
}

}  // namespace vc
