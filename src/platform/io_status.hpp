#pragma once
// Status codes of the record I/O layer: 0 success, -1 end of file, -2 end of record,
// positive values the error numbers of the run's I/O error table.
namespace recio {

inline constexpr int kOk = 0;
inline constexpr int kEnd = -1;
inline constexpr int kEndOfRecord = -2;

inline constexpr int kInputRecordTooLong = 22;
// A text file saved as UTF-16 (sequential_file.hpp), whose bytes are no text the reads take.
inline constexpr int kUtf16Text = 23;
inline constexpr int kRecordNumberOutOfRange = 25;
inline constexpr int kNoSuchUnit = 26;
inline constexpr int kFileNotFound = 29;
inline constexpr int kOpenFailure = 30;
inline constexpr int kMixedFileAccess = 31;
inline constexpr int kInvalidUnit = 32;
inline constexpr int kNonExistentRecord = 36;
inline constexpr int kWriteError = 38;
inline constexpr int kReadError = 39;
inline constexpr int kListSyntax = 59;
inline constexpr int kInfiniteFormatLoop = 60;
inline constexpr int kTypeMismatch = 61;
inline constexpr int kFormatSyntax = 62;
inline constexpr int kInputConversion = 64;
inline constexpr int kWriteRecordOverflow = 66;
inline constexpr int kReadRecordOverflow = 67;
inline constexpr int kAccessNotAllowed = 600;
inline constexpr int kFileExists = 601;
inline constexpr int kDiskFull = 608;

}  // namespace recio
