// Standard output as the shell tools write it: every write(2) checked, the first failure
// kept, and the end told apart: all written, a reader that went away (a closed pipe), or a
// failure with its reason.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace vc {

class CheckedOutput : private std::streambuf {
public:
    explicit CheckedOutput(int fd = 1);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    std::ostream& stream() { return stream_; }

    // Flushes, then the exit code: status when everything was written; 128 + SIGPIPE, and
    // nothing said, when the reader closed the pipe; otherwise "vellumcraft: write error:
    // <reason>" on standard error and 2.
    int finish(int status);

    // The errno of the first failed write; 0 while none has failed.
    int error() const { return error_; }

private:
    int overflow(int c) override;
    int sync() override;
    bool drain();

    int fd_;
    int error_ = 0;
    char buffer_[65536];
    std::ostream stream_;
};

}  // namespace vc
