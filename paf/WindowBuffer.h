// The memory of a record file's window: taken from a few kept for reuse when it is of the
// usual size, and given back to them when the file is done with it, so that the passes of a
// run over one file after another work in pages already mapped instead of fresh ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vc {

class WindowBuffer {
public:
    WindowBuffer() = default;
    // Room for at least bytes; its contents are whatever the last user left.
    explicit WindowBuffer(std::size_t bytes);
    ~WindowBuffer();
    WindowBuffer(WindowBuffer&& other) noexcept = default;
    WindowBuffer& operator=(WindowBuffer&& other) noexcept;
    WindowBuffer(const WindowBuffer&) = delete;
    WindowBuffer& operator=(const WindowBuffer&) = delete;

    explicit operator bool() const { return bytes_ != nullptr; }
    std::uint8_t* get() const { return bytes_.get(); }

    // The size of the windows that are kept: a window of any record length up to 8 KB fits.
    static constexpr std::size_t kKeptBytes = 256 * 1024 + 8192;
    // Frees the windows kept, once a run of passes is over: what comes next (the name list,
    // the similar names) has the memory to itself.
    static void freeKept();
    // How many are kept now.
    static std::size_t keptCount();

private:
    void giveBack();

    std::unique_ptr<std::uint8_t[]> bytes_;
    bool kept_ = false;  // of the kept size, so given back rather than freed
};

}  // namespace vc
