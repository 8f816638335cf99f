// The rotation that puts the new database in place (.DAT to .OLD, .NEW to .DAT), made safe
// against a crash: a record file says that a rotation is under way, so that the next start
// can finish it from whatever files a crash or a power cut left.
#pragma once

#include <string>
#include <vector>

#include "paf/FileNames.h"
#include "platform/FileSystem.h"

namespace vc {

// The record of a rotation under way, in the data directory.
inline constexpr const char* kRotationRecordName = "ROTATION.LST";
// Where a new record is written whole before it takes the place of the old one.
inline constexpr const char* kRotationTemporaryName = "ROTATION.TMP";
// What the record holds once it is whole. The .NEW files are complete and on stable storage
// before it is written.
inline constexpr const char* kRotationRecordText = "Vellumcraft: NAME2.NEW, INDIV2.NEW and MARR2.NEW are complete\r\n";

// The records of a restore (the .DAT and .OLD files swapped): while the .OLD files are moved
// to .NEW, and then while the .NEW files are rotated in as for a rewrite.
inline constexpr const char* kRestoreRecordText = "Vellumcraft: restore, the .OLD files are moving to .NEW\r\n";
inline constexpr const char* kRestoreRotationText = "Vellumcraft: restore, the .NEW files hold the previous database\r\n";

// The files the program creates or replaces in the data directory: none of them is ever
// written through a symbolic link.
inline const std::string kWrittenFileNames[] = {kNewNameFileName, kNewIndividualFileName, kNewMarriageFileName,
                                                kChangeFileName,  kRotationRecordName,    kRotationTemporaryName};

// The files of the program's own that it adds to (the change log, the marks of names that
// are not the same): never written through a link of either kind.
inline const std::string kAppendedFileNames[] = {kChangeLogFileName, kNotTheSameFileName};

// The files a run reads, writes, renames or deletes in the data directory: each must be a
// regular file (or missing), which is checked at the start, before anything is written.
inline const std::string kCheckedFileNames[] = {
    kNameFileName,        kIndividualFileName,    kMarriageFileName, kNewNameFileName, kNewIndividualFileName,
    kNewMarriageFileName, "NAME2.OLD",            "INDIV2.OLD",      "MARR2.OLD",      kChangeFileName,
    kRotationTemporaryName, kDictionaryFileName,  kPrefixFileName,   kChangeLogFileName, kNotTheSameFileName};

// The three base names, in the order they are rotated.
inline constexpr const char* kRotationBases[] = {"NAME2", "INDIV2", "MARR2"};

// Phase 14's rotation in the files, in two steps on either side of the deletion of the list
// of pending changes. The first: a .OLD that is not a plain file refused (a FileError) before
// anything is changed, then the record written and synced (and the directory).
void startRotation(FileSystem& fs, const std::string& dataDirectory);
// The second: for NAME2, INDIV2 and MARR2 in turn the earlier .OLD deleted, .DAT renamed to
// .OLD and .NEW to .DAT, the directory synced after each step; then the record removed.
void rotateNewFiles(FileSystem& fs, const std::string& dataDirectory);

// Swaps the three .DAT files with the three .OLD files under the same kind of record: the
// .OLD files renamed to .NEW, then rotated in. Returns a line for each base name.
// REQUIRES: the six .DAT and .OLD files are there, and no .NEW file and no record.
std::vector<std::string> restoreOldFiles(FileSystem& fs, const std::string& dataDirectory);

// What the start of a run found in the data directory, and what it did.
struct RotationCheck {
    enum class Outcome {
        Clean,     // no record, nothing mixed: go on as usual
        Finished,  // an interrupted rotation was finished; lines say what was done
        Refused,   // the directory cannot be used as it is; lines say why, nothing changed
    };
    Outcome outcome = Outcome::Clean;
    std::vector<std::string> lines;
};

// Run at every start as soon as the data directory is known. A symbolic link in the name of
// a file the program writes is refused first, before anything is changed. Without a record,
// a file of kCheckedFileNames that is no regular file is refused next. With a record:
// every file that finishing would move must be a regular file; then it finishes the
// interrupted rotation (or restore), deciding each base name from which of its .DAT, .NEW
// and .OLD files exist, so that the directory ends as a complete one leaves it. Without one:
// a .NEW beside an .OLD with no .DAT is refused, since nothing says which files are right.
// dataDirectory ends in a separator; a directory that does not exist is Clean.
RotationCheck checkRotation(FileSystem& fs, const std::string& dataDirectory);

}  // namespace vc
