// The windows kept for reuse: a handful at most (a pass has two files open, a tool three),
// behind a lock so that any thread may open a record file.
#include "paf/WindowBuffer.h"

#include <array>
#include <mutex>
#include <utility>

namespace vc {

namespace {

// Lends out record windows from one process-wide stack of up to four spares. A request of up to
// kKeptBytes pops a spare or allocates a full-size block, which destruction and move assignment
// hand back through giveBack. Larger blocks bypass the stack.
struct KeptWindows {
    std::mutex lock;
    std::array<std::unique_ptr<std::uint8_t[]>, 4> spare;
    std::size_t count = 0;
};

KeptWindows& keptWindows() {
    static KeptWindows kept;
    return kept;
}

}  // namespace

WindowBuffer::WindowBuffer(std::size_t bytes) {
    if (bytes > kKeptBytes) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        return;
    }
    kept_ = true;
    {
        KeptWindows& kept = keptWindows();
        std::lock_guard<std::mutex> hold(kept.lock);
        if (kept.count > 0) {
            // The slots below count own the spares: with count 2, slot 1 is taken.
            bytes_ = std::move(kept.spare[--kept.count]);
            return;
        }
    }
    bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(kKeptBytes);
}

WindowBuffer::~WindowBuffer() { giveBack(); }

std::size_t WindowBuffer::keptCount() {
    KeptWindows& kept = keptWindows();
    std::lock_guard<std::mutex> hold(kept.lock);
    return kept.count;
}

void WindowBuffer::freeKept() {
    KeptWindows& kept = keptWindows();
    std::lock_guard<std::mutex> hold(kept.lock);
    for (std::size_t k = 0; k < kept.count; ++k) kept.spare[k].reset();
    kept.count = 0;
}

WindowBuffer& WindowBuffer::operator=(WindowBuffer&& other) noexcept {
    if (this != &other) {
        giveBack();
        bytes_ = std::move(other.bytes_);
        kept_ = std::exchange(other.kept_, false);
    }
    return *this;
}

void WindowBuffer::giveBack() {
    // The defaulted move constructor leaves kept_ set in the moved-from buffer, so the null test
    // is needed too.
    if (!bytes_ || !kept_) return;
    KeptWindows& kept = keptWindows();
    std::lock_guard<std::mutex> hold(kept.lock);
    if (kept.count < kept.spare.size()) kept.spare[kept.count++] = std::move(bytes_);
    // With four spares already kept, the window is still owned here and is freed.
    bytes_.reset();
}

}  // namespace vc
