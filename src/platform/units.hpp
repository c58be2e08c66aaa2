#pragma once
// Process-wide table of numbered units, as a Fortran program sees them: 0, 5 and 6 are
// preconnected to stderr, stdin and stdout; formatted sequential files and unformatted
// direct-access files with record lengths in 4-byte words. Every file is flushed and closed
// at process exit. A write, cut or close of a file (not a standard stream) that fails is also
// noted as the process's output failure (platform/output_failure.hpp), wherever it is made.
// Every open, close, rewind, read and write first answers a request to stop the run
// (platform/stop_request.hpp), until the run's end begins with close_file_units or
// close_all_units.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/item.hpp"
#include "platform/kept_input.hpp"
#include "platform/large_block.hpp"
#include "platform/list_input.hpp"
#include "platform/open_options.hpp"

namespace recio {

// Connects a unit to a file (name as the program holds it; see os_path). A unit that is
// already connected is closed first. A folder is refused (kOpenFailure). Returns 0 or a
// positive error number.
int open_unit(int unit, std::string_view name, const OpenOptions& options = {});
// The system's reason ("No such file or directory", "Is a directory") why the last open of
// the unit failed; "" when it did not fail, or failed before the system was asked.
std::string open_failure_reason(int unit);
// The path handed to the system in that failed open (os_path of its name); "" as above.
std::string open_failure_path(int unit);
// Connects a unit to the file that kept holds (kept_input.hpp), as open_unit connects it to a
// file by name (the name it had when it was kept), at the file's start: the same open file,
// opened once. Returns 0, or kOpenFailure when kept holds no file or another error number.
int open_unit(int unit, const KeptInput& kept, const OpenOptions& options);
// Closes a unit of a file of the run's inputs, keeping the file open in kept (what kept held
// before is closed), unless the kept files already take a quarter of the descriptors the
// process may hold: then the file is closed and kept left empty. Returns whether it was kept.
bool keep_unit_file(int unit, KeptInput& kept);
// The size in bytes of the file that a unit holds, as the file system sees it (records that a
// buffered unit still holds not counted); -1 when the unit holds no file or the size cannot be
// had.
int64_t unit_file_bytes(int unit);
// A direct-access unit reads and writes records of recl_words words from now on (a file whose
// first record gives its record length), its buffered records written first; buffered as
// OpenOptions::buffered. Returns 0 or an error number.
int set_record_length(int unit, int recl_words, bool buffered = false);
// Closes a unit, keeping or deleting its file (a scratch file always goes). Closing an
// unconnected unit does nothing.
int close_unit(int unit, bool delete_file = false);
int rewind_unit(int unit);
bool unit_is_open(int unit);
// The name the unit was opened with ("" when not connected).
std::string unit_file_name(int unit);
// Whether a file of that name is open on some unit.
bool file_is_open(std::string_view name);
// The unit on which a file of that name is open; -1 when none is.
int file_unit(std::string_view name);
// Flushes and closes every unit (files kept, scratch files deleted). Runs at exit too.
void close_all_units();
// Closes every unit connected to a file as close_all_units does; the standard streams are
// flushed and stay connected.
void close_file_units();
// The close of the process's end (its exit handler, and the end of one that did not handle an
// error): what is still held is dropped (held_outputs.hpp: a run that did not end in order
// leaves the earlier record, not one without its end), then every unit is flushed and closed.
// Allocates nothing.
void close_units_at_exit() noexcept;
// Flushes the buffered output of every unit to the OS. Returns 0 or the positive error
// number of the first file that failed.
int flush_all_units();
// Flushes a unit's buffered output to the OS (for a buffered direct-access unit, its records
// written behind). Returns 0 or a positive error number.
int flush_unit(int unit);
// Makes what the run wrote since the last call reach the disk, at the cost of its own writes:
// every regular file it wrote (open on a unit, its buffered output handed to the OS first by
// flush_all_units, or closed since) is synced, then every folder in which it created, removed or renamed a file
// (platform/unsynced_changes.hpp). A folder that cannot be opened for its sync fails as its
// sync would, unless it is gone with its names (ENOENT, ENOTDIR). Files held in memory are
// left: their release syncs them. Returns 0, or the system's error number of the first sync
// (or folder's open) that failed, with the folder of that file, or that folder, as the program
// names it ("." for the working folder) in failed, and in folder_not_opened whether it was a
// folder's open that failed.
int sync_written_files(std::string* failed = nullptr, bool* folder_not_opened = nullptr);
// Clears what an earlier run left under the name of an output before this run writes it: a
// plain file is removed (its other names, if any, keep it), and so is a symbolic link, never
// the file it leads to; anything else (a folder, a device, a named pipe) is left. No unit may
// hold the file. Returns 0 or a positive error number (a missing file is no error).
int clear_earlier_output(std::string_view name);
// From now on, the files of messages (OpenOptions::messages) show every byte of a record that
// is no UTF-8 as U+FFFD (utf8_text.hpp): called where a message names such a byte of an input
// line, which the messages then quote, so that the log stays UTF-8 text. Until then a record
// is written as it is, at no cost.
void show_non_utf8_in_messages();
// For tests: closes every unit, connects 0, 5 and 6 again and forgets the output failure, the
// last failed open and show_non_utf8_in_messages.
void reset_units();

// Formatted output of whole records. Returns 0 or a positive error number. A record of a file
// of messages (OpenOptions::messages; the standard streams) shows a NUL character as a blank,
// here and in write_free, write_line and write_no_advance.
int write_items(int unit, std::string_view edit_list, std::span<const Item> items);
int write_free_items(int unit, std::span<const Item> items);
// The text as one record: the bytes that write(unit, "(A)", text) writes, without the format
// interpreter (for files written a line at a time in a loop).
int write_line(int unit, std::string_view text);
// Writes the record without ending it (a prompt); the next write continues the line.
int write_no_advance_items(int unit, std::string_view edit_list, std::span<const Item> items);

template <class... A>
int write(int unit, std::string_view edit_list, const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  return write_items(unit, edit_list, std::span<const Item>(items, sizeof...(A)));
}
template <class... A>
int write_free(int unit, const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  return write_free_items(unit, std::span<const Item>(items, sizeof...(A)));
}
template <class... A>
int write_no_advance(int unit, std::string_view edit_list, const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  return write_no_advance_items(unit, edit_list, std::span<const Item>(items, sizeof...(A)));
}

// The longest record a read keeps (1 MiB), so that no input, however it is made, can
// exhaust memory: a longer record is an error of that record.
inline constexpr size_t kMaxRecordLength = size_t{1} << 20;

// The reads of a formatted sequential file (read_record, read_rest, read_part, read_free) pass
// over a UTF-8 byte-order mark (EF BB BF) at the file's start, where an editor saving "UTF-8
// with BOM" puts it, when they read from there (the first read after the open, other than
// with FilePosition::Append, or after a rewind; sequential_file.hpp): the first record is the
// text after it. A byte-order mark anywhere else is a part of the text. A file that begins as a
// text saved as UTF-16 does (recio::is_utf16_text_start) gives kUtf16Text from that read on,
// and nothing of it is handed back.

// Reads one whole record as text, without its line end. A record ends at LF, CR LF or a
// lone CR (as gfortran reads); a last line without a line end is a record. Returns 0, kEnd
// (again on every later call), or a positive error number: kInputRecordTooLong for a record
// of more than kMaxRecordLength characters (the line is left empty; the read stops soon
// after the limit, so an endless record ends too); the next read first skips the rest of
// that record and reads the one after it.
int read_record(int unit, std::string& line);

// Appends the rest of a formatted sequential file to text with as few reads as it can, for
// readers that split it into records themselves (take_record in sequential_file.hpp); the
// unit is then at its end. Returns 0, kEnd (nothing was left) or an error number.
int read_rest(int unit, std::string& text);
int read_rest(int unit, LargeVector<char>& text);
// The whole of a formatted sequential file as written so far, from its start, into text (its
// content replaced), the unit then at its end as after read_rest: for a file that the program
// reads back (the status file). The room is taken before the file is rewound, so that a refused
// allocation (std::bad_alloc) leaves the unit where it stood. Returns 0, kEnd (an empty file)
// or an error number.
int read_whole(int unit, std::string& text);
// Appends at most max_bytes (above 0) of the rest of a formatted sequential file to text, at
// least one byte unless the file is at its end, for a copy of a file in pieces that holds no
// more of it at a time. Returns 0, kEnd (nothing was left) or an error number.
int read_part(int unit, std::string& text, size_t max_bytes);

// One external list-directed read: takes further records until every target has a value,
// a slash ends the list, or the file ends. Returns 0, kEnd, or kListSyntax/kInputConversion.
int read_free_items(int unit, std::span<const ListTarget> targets);
template <class... T>
int read_free(int unit, T&&... t) {
  static_assert((kListTargetArgument<T> && ...), "read targets must be variables or spans");
  const ListTarget targets[] = {ListTarget(t)...};
  return read_free_items(unit, std::span<const ListTarget>(targets, sizeof...(T)));
}

// Direct-access records: record rec (1-based) at byte (rec-1)*4*recl_words. A write shorter
// than the record pads it with zeros; a read of a record not wholly present is an error
// (kNonExistentRecord); rec <= 0 gives kRecordNumberOutOfRange; more bytes than the record
// gives kReadRecordOverflow / kWriteRecordOverflow. Values are little-endian 4-byte words
// (DOUBLE as two words).
int read_direct_bytes(int unit, int rec, void* bytes, size_t nbytes);
int write_direct_bytes(int unit, int rec, const void* bytes, size_t nbytes);

// A run of count records from record rec, read with one read of the file into bytes (at
// least count x the record length; a buffered unit's records written behind reach the file
// first): the way to read a file's records whole instead of a call a record. records_read: the
// whole records of the run that the file holds, from rec on (a run that reaches beyond the
// file's end is read as far as the file goes; the bytes after the records read are left as
// they were). Returns 0, or kRecordNumberOutOfRange (rec <= 0, or a run beyond the largest file
// offset), kReadRecordOverflow (bytes too short for the run) or another error number.
int read_direct_records(int unit, int rec, size_t count, std::span<std::byte> bytes, size_t& records_read);

template <class T>
int read_direct(int unit, int rec, std::span<T> values) {
  return read_direct_bytes(unit, rec, values.data(), values.size_bytes());
}
template <class T>
int write_direct(int unit, int rec, std::span<const T> values) {
  return write_direct_bytes(unit, rec, values.data(), values.size_bytes());
}

}  // namespace recio
