// CheckedOutput: a buffer over a file descriptor written with write(2), retried after a
// signal and after a partial write; after a failure the rest of the output is dropped.
#include "platform/CheckedOutput.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vc {

CheckedOutput::CheckedOutput(int fd) : fd_(fd), stream_(this) { setp(buffer_, buffer_ + sizeof buffer_); }

bool CheckedOutput::drain() {
    const char* next = pbase();
    const char* end = pptr();
    while (error_ == 0 && next < end) {
        ssize_t written = ::write(fd_, next, static_cast<std::size_t>(end - next));
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
        } else if (written == 0) {
            error_ = EIO;
        } else {
            next += written;
        }
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

int CheckedOutput::overflow(int c) {
    if (!drain()) return traits_type::eof();
    if (c != traits_type::eof()) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() { return drain() ? 0 : -1; }

int CheckedOutput::finish(int status) {
    stream_.flush();
    drain();
    if (error_ == 0) return status;
    if (error_ == EPIPE) return 128 + SIGPIPE;
    std::fprintf(stderr, "vellumcraft: write error: %s\n", std::strerror(error_));
    return 2;
}

}  // namespace vc
