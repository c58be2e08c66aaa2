#pragma once
// How a unit is connected to its file (units.hpp).

namespace recio {

// Old: the file must exist. New: it must not. Unknown: created when missing, and emptied at
// the open unless the action is Read. Replace: created or emptied. Scratch: a nameless file.
// Memory: a nameless file in memory, which no file system sees (what a unit writes there is
// read back by rewinding it).
enum class FileStatus { Old, New, Unknown, Replace, Scratch, Memory };
enum class FileForm { Formatted, Unformatted };
enum class FileAccess { Sequential, Direct };
enum class FileAction { ReadWrite, Read, Write };
enum class FilePosition { AsIs, Rewind, Append };

struct OpenOptions {
  FileStatus status = FileStatus::Unknown;
  FileForm form = FileForm::Formatted;
  FileAccess access = FileAccess::Sequential;
  int recl_words = 0;  // record length of a direct-access file, in 4-byte words
  FileAction action = FileAction::ReadWrite;
  FilePosition position = FilePosition::AsIs;
  // Direct access: records pass through a buffer of the unit (about 1 MiB of whole records),
  // read ahead from the file and written behind, so that a long run of short records costs
  // few system calls. The file is brought up to date before a read that the buffer cannot
  // serve, when a write leaves the buffer's run of records, at flush_unit and at close; a
  // failure of that write is the status of the call that made it, and the records stay in
  // the buffer as not written (a later flush or the close reports them again); a close with
  // deletion drops them. Only a unit that alone holds its file buffers: opening a file that
  // a buffered unit holds writes that unit's records first (the open fails with the error of
  // that write) and both units then go to the file itself.
  bool buffered = false;
  // Formatted output: a listing, which people read, where a finite value too wide for its
  // field is written in full (layout.hpp). Otherwise the columns that the edit lists give are
  // kept for a later program that reads them by position: such a field shows asterisks, and
  // the watch of the work that writes it notes it (unheld_fields.hpp).
  bool listing = false;
  // A file of the run's messages (the log; the standard streams are): a NUL character that a
  // message quotes from an input line shows as a blank, and a byte that is no UTF-8 as U+FFFD
  // once a message names one (show_non_utf8_in_messages), so that the file stays text. Other
  // files keep their bytes.
  bool messages = false;
};

}  // namespace recio
