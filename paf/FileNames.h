// The names of the files in a data directory that the program reads and writes: the three
// files of the database, the list of pending changes and the text files of its own.
#pragma once

namespace vc {

inline constexpr const char* kNameFileName = "NAME2.DAT";
inline constexpr const char* kIndividualFileName = "INDIV2.DAT";
inline constexpr const char* kMarriageFileName = "MARR2.DAT";
// The new files the rewrite writes, which the rotation puts in their place.
inline constexpr const char* kNewNameFileName = "NAME2.NEW";
inline constexpr const char* kNewIndividualFileName = "INDIV2.NEW";
inline constexpr const char* kNewMarriageFileName = "MARR2.NEW";
// The pending replacements and deletions of a run (CHANGES.LST).
inline constexpr const char* kChangeFileName = "CHANGES.LST";
// The letter cases chosen in the change dialog, replayed at every start.
inline constexpr const char* kDictionaryFileName = "ZORBIK.DCT";
// The pairs of names marked "not the same" in the similar names, kept from run to run.
inline constexpr const char* kNotTheSameFileName = "ZORBIK.NOT";
// The change log: a section for every rewrite, a line for a recovery or a restore.
inline constexpr const char* kChangeLogFileName = "ZORBIK.LOG";
// The leading name parts in the letter case they keep.
inline constexpr const char* kPrefixFileName = "ZORBIK.PFX";

}  // namespace vc
