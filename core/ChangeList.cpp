// CHANGES.LST: made new at the open (or held in memory), append, read, write, withdraw, the
// standing changes, the closing pass that turns table positions into old name numbers, close
// and delete.
#include "core/ChangeList.h"

#include <algorithm>

#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "platform/Existence.h"

namespace vc {

namespace {

constexpr int kChangeRecordLength = 4;

std::uint64_t offsetOf(std::int32_t k) { return static_cast<std::uint64_t>(k - 1) * kChangeRecordLength; }

}  // namespace

void ChangeList::open(FileSystem& fs, const std::string& dataDirectory) {
    count_ = 0;
    inMemory_ = false;
    memory_.clear();
    // Made new: a list left by an earlier run holds nothing this run reads, and whatever
    // stood in the name (a second name of another file) keeps its bytes.
    file_ = fs.open(dataDirectory + kChangeFileName, OpenMode::FreshFile);
    written_ = false;
}

void ChangeList::openInMemory() {
    file_.reset();
    count_ = 0;
    inMemory_ = true;
    memory_.clear();
}

void ChangeList::readBytes(std::int32_t k, std::uint8_t* bytes) {
    if (!inMemory_) {
        file_->readAt(offsetOf(k), bytes, kChangeRecordLength);
        return;
    }
    const std::uint64_t at = offsetOf(k);
    for (std::uint64_t i = 0; i < kChangeRecordLength; ++i)
        bytes[i] = at + i < memory_.size() ? memory_[static_cast<std::size_t>(at + i)] : 0;
}

void ChangeList::writeBytes(std::int32_t k, const std::uint8_t* bytes) {
    if (!inMemory_) {
        written_ = true;
        file_->writeAt(offsetOf(k), bytes, kChangeRecordLength);
        return;
    }
    const auto at = static_cast<std::size_t>(offsetOf(k));
    if (memory_.size() < at + kChangeRecordLength) memory_.resize(at + kChangeRecordLength, 0);
    std::copy(bytes, bytes + kChangeRecordLength, memory_.begin() + static_cast<std::ptrdiff_t>(at));
}

void ChangeList::append(std::int32_t oldIndex, std::int32_t newIndex) {
    ++count_;
    write(count_, oldIndex, newIndex);
}

ChangeRecord ChangeList::record(std::int32_t k) {
    std::uint8_t bytes[kChangeRecordLength] = {};
    readBytes(k, bytes);
    return ChangeRecord{decodeNumber(bytes), decodeNumber(bytes + 2)};
}

void ChangeList::write(std::int32_t k, std::int32_t oldName, std::int32_t newName) {
    std::uint8_t bytes[kChangeRecordLength];
    encodeNumber(oldName, bytes);
    encodeNumber(newName, bytes + 2);
    writeBytes(k, bytes);
}

TableChange ChangeList::tableChange(std::int32_t k) {
    ChangeRecord stored = record(k);
    return TableChange{stored.oldName, stored.newName};
}

NumberChange ChangeList::numberChange(std::int32_t k) {
    ChangeRecord stored = record(k);
    return NumberChange{stored.oldName, stored.newName};
}

std::vector<ChangeList::Standing> ChangeList::standingRecords(std::int32_t nameCount) {
    std::vector<Standing> standing(static_cast<std::size_t>(std::max(nameCount, 0)) + 1);
    for (std::int32_t r = 1; r <= count_; ++r) {
        const ChangeRecord change = record(r);
        const std::int32_t oldName = change.oldName;
        std::int32_t newName = change.newName;
        if (oldName < 1 || oldName > nameCount) continue;
        if (newName < 1 || newName > nameCount) newName = 0;
        standing[static_cast<std::size_t>(oldName)] = Standing{r, newName};
    }
    return standing;
}

std::vector<std::int32_t> ChangeList::standingChanges(std::int32_t nameCount) {
    const std::vector<Standing> standing = standingRecords(nameCount);
    std::vector<std::int32_t> target(standing.size(), kNoChange);
    for (std::size_t k = 0; k < standing.size(); ++k) target[k] = standing[k].newName;
    return target;
}

bool ChangeList::hasStandingChange(std::int32_t k) {
    for (std::int32_t r = 1; r <= count_; ++r)
        if (k != 0 && record(r).oldName == k) return true;
    return false;
}

void ChangeList::convertToOldNumbers(NameTable& table) {
    for (std::int32_t k = 1; k <= count_; ++k) {
        TableChange change = tableChange(k);
        if (change.oldIndex == 0) continue;
        std::int32_t newOld = table.entry(change.newIndex).oldNumber;
        std::int32_t oldOld = table.entry(change.oldIndex).oldNumber;
        write(k, oldOld, newOld);
    }
}

void ChangeList::close() {
    if (inMemory_) {
        inMemory_ = false;
        memory_.clear();
    }
    if (!file_) return;
    std::unique_ptr<File> file = std::move(file_);
    // The pending changes are the user's work: on stable storage before the file is let go.
    // A list never written to is the empty file made at the open, with nothing to keep.
    if (written_) file->sync();
    file->close();
}

void ChangeList::remove(FileSystem& fs, const std::string& dataDirectory) {
    if (inMemory_) {
        close();  // it never had a file: the one on disk is another list's
        return;
    }
    if (file_) {
        // It is about to go, so there is nothing to make durable; the close is still checked.
        std::unique_ptr<File> file = std::move(file_);
        file->close();
    }
    const std::string path = dataDirectory + kChangeFileName;
    if (fileExists(fs, path)) fs.remove(path);
}

}  // namespace vc
