// RecordFile asks the file system to start writing back every megabyte it has written, so the
// sync at the end of a long pass has less to wait for; the bytes on disk are those written.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "paf/RecordFile.h"
#include "platform/ForwardingFileSystem.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

using Span = std::pair<std::uint64_t, std::uint64_t>;  // offset, length

// A real file that notes the writeback hints it is given.
class HintedFile : public ForwardingFile {
public:
    HintedFile(std::unique_ptr<File> file, std::vector<Span>& hints) : ForwardingFile(std::move(file)), hints_(hints) {}
    void startWriteback(std::uint64_t offset, std::uint64_t length) override {
        hints_.emplace_back(offset, length);
        ForwardingFile::startWriteback(offset, length);
    }

private:
    std::vector<Span>& hints_;
};

// The real file system, made before the forwarding base that is handed it.
struct RealFileSystem {
    PosixFileSystem posix;
};

class HintingFileSystem : private RealFileSystem, public ForwardingFileSystem {
public:
    HintingFileSystem() : ForwardingFileSystem(posix) {}
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        return std::make_unique<HintedFile>(ForwardingFileSystem::open(path, mode), hints);
    }
    std::vector<Span> hints;
};

TEST(RecordFileWriteback, EveryMegabyteWrittenInAPassIsHintedOnceInOrder) {
    TempDir dir;
    HintingFileSystem fs;
    constexpr int kLength = 92;
    constexpr std::int32_t kRecords = 30000;  // 2.76 MB
    std::vector<std::uint8_t> expected;
    {
        RecordFile file(fs, dir.file("INDIV2.NEW"), kLength);
        for (std::int32_t r = 1; r <= kRecords; ++r) {
            std::vector<std::uint8_t> record(kLength, static_cast<std::uint8_t>(r * 31));
            record[0] = static_cast<std::uint8_t>(r);
            file.write(r, record.data());
            expected.insert(expected.end(), record.begin(), record.end());
        }
        file.sync();
        file.close();
    }
    ASSERT_EQ(fs.hints.size(), 2u);
    std::uint64_t next = 0;
    for (const auto& [offset, length] : fs.hints) {
        EXPECT_EQ(offset, next);
        EXPECT_GE(length, 1024u * 1024u);
        EXPECT_LT(length, 1024u * 1024u + 64u * 1024u + kLength);
        next = offset + length;
    }
    EXPECT_EQ(dir.read("INDIV2.NEW"), expected);
}

}  // namespace
}  // namespace vc::test
