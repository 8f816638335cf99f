// The file system seen with DOS eyes: both "\" and "/" separate path components, every
// component is found whatever its letter case, and files of fixed records open without
// truncation. A file error that the program does not expect is a FileError.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vc {

// An unexpected file failure: which operation, on which path (and, for a rename, to which
// path), and the system's reason.
struct FileError : std::runtime_error {
    FileError(std::string operation, std::string path, std::string reason, std::string target = {});
    std::string operation;
    std::string path;
    std::string reason;
    std::string target;  // the new name of a failed rename; empty otherwise

    // One line for the user: "open failed on /d/NAME2.DAT: ...", or for a rename
    // "rename of NAME2.NEW to NAME2.DAT failed in /d: ...".
    static std::string describe(const std::string& operation, const std::string& path,
                                const std::string& reason, const std::string& target);
};

// Whether an append to a file of the program's own waits for the disk.
enum class OwnFileSync { Synced, Unsynced };

class File {
public:
    // Closes the file when close() was not called; a failure there is not reported.
    virtual ~File() = default;
    // Reads up to length bytes at offset; returns how many were there (fewer at the end).
    virtual std::size_t readAt(std::uint64_t offset, void* data, std::size_t length) = 0;
    virtual void writeAt(std::uint64_t offset, const void* data, std::size_t length) = 0;
    virtual std::uint64_t size() = 0;
    virtual void truncate(std::uint64_t length) = 0;
    virtual void sync() = 0;  // to stable storage
    // A hint that the bytes at offset..offset + length, written already, will be synced: the
    // system may start putting them on disk now, so that the sync waits less. Only sync()
    // makes anything durable; a backend may ignore the hint.
    virtual void startWriteback(std::uint64_t offset, std::uint64_t length) {
        (void)offset;
        (void)length;
    }
    // Closes the file; a failing close is a FileError. Further use is an error.
    virtual void close() = 0;
    virtual const std::string& path() const = 0;
};

// An advisory lock held on a directory for as long as the object lives. The system lets it
// go when the process ends, however it ends.
class DirectoryLock {
public:
    virtual ~DirectoryLock() = default;
};

enum class OpenMode {
    ReadOnly,   // the file must exist
    ReadWrite,  // created empty when missing (never through a link); existing contents are kept
    // A file the program writes anew: an earlier one removed, then created exclusively, so
    // that nothing else standing in its name is ever written. Never through a symbolic link.
    FreshFile,
};

// The reason a file is refused when a symbolic link stands in its name.
inline constexpr const char* kSymbolicLinkReason = "it is a symbolic link, not a regular file";
// The reason a file of the program's own is refused when its name is one of several links
// to one file: a write there would change the file under its other names too.
inline constexpr const char* kHardLinkReason = "it is a hard link, a file of more than one name";

// What a path names. Only a missing entry is Missing: any other failure to look is a FileError.
enum class EntryKind { Missing, RegularFile, Directory, Other };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens a regular file; a FIFO, a device or a directory is refused with a FileError.
    virtual std::unique_ptr<File> open(const std::string& path, OpenMode mode) = 0;
    virtual EntryKind kind(const std::string& path) = 0;
    // True when path names a symbolic link itself (dangling or not).
    virtual bool isSymbolicLink(const std::string& path) = 0;
    // How many names the entry of path has (a link itself is not followed); 0 when missing.
    // More than one is a hard link: another name of the same file, perhaps outside.
    virtual std::uint64_t linkCount(const std::string& path) = 0;
    // True when path names an existing directory.
    virtual bool isDirectory(const std::string& path) = 0;
    // True when at least one file (not a directory) matches; the last component may hold * and ?.
    virtual bool anyFileMatches(const std::string& pattern) = 0;
    // The whole of a text file.
    virtual std::string readText(const std::string& path) = 0;
    // Appends to a text file, creating it when missing.
    virtual void appendText(const std::string& path, std::string_view text) = 0;
    // Appends to a file of the program's own (a log it keeps beside the database). When the
    // name is free, the file is created new there (never through a link); when it stands, it
    // is appended to only when it is a plain file of one link. Anything else in the name (a
    // symbolic link, a hard link, a directory, a FIFO) is refused with a FileError before a
    // byte is written. Synced: the text, and a new file's directory entry, are made durable
    // before the call returns; Unsynced: they reach the disk when the system writes them.
    virtual void appendOwnFile(const std::string& path, std::string_view text, OwnFileSync sync) = 0;
    virtual void remove(const std::string& path) = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Makes the directory's entries (renames, creations, deletions) durable.
    virtual void syncDirectory(const std::string& path) = 0;
    // Takes the advisory lock of a directory; nullptr when another holder has it.
    virtual std::unique_ptr<DirectoryLock> lockDirectory(const std::string& path) = 0;
    // The host's own separator, appended to a data directory.
    virtual char separator() const = 0;
    // The path as the host names it, spelled as on disk, when it names an existing entry;
    // otherwise the path as given. For the user to read, never to look up again.
    virtual std::string hostPath(const std::string& path) { return path; }
};

}  // namespace vc
