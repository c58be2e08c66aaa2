#pragma once
// Outputs held back. From hold_outputs until release_held_outputs, a formatted sequential
// file opened for writing (status New, Replace, or Unknown for writing) is not touched: its
// unit writes into memory. Removals and renames of output files wait likewise. A run holds
// the files it opens before it knows its inputs (log, plot file, message log, status and
// interface files), so that none of them can empty, replace or move a file it is about to
// read; once it knows them, it releases the held files, leaving alone those that are inputs.
//
// The release writes every held file whole under a draft name of its own before it changes
// any file, so that a file system without room (no block, no inode, a quota) fails the
// release while the folder is as it was. The files of the run's record (named at
// hold_outputs) then replace the earlier record as one, by renames alone: every earlier file
// of the record moves to a backup name before the first draft takes its name, so that no
// earlier file of the record ever stands beside a new one, and the backups go only once the
// new record is whole. The earlier files move in the record's order and the drafts take their
// names with the record's first file last, so that the status file (which a driving program
// trusts) is the first to go and the last to come. The last draft takes its name as a second
// name of its file (a hard link) where earlier files moved aside, and keeps its draft name
// until the backups are gone, so that a backup never stands without a draft of the record
// beside it. A rename that fails is undone by renames in reverse, so that the folder holds the
// earlier record whole or the new one whole.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/open_options.hpp"

namespace recio {

// Whether the file at this path (as the OS sees it) must be left alone at the release.
using LeaveAlone = std::function<bool(const std::string& path)>;

// Starts holding. leave_alone is asked at the release (at the latest when the process ends).
// record: the names of the files of the run's record (as the program names them), in the
// order in which the release removes the earlier ones (its drafts take their names in the
// reverse order).
void hold_outputs(LeaveAlone leave_alone, std::vector<std::string> record = {});
bool holding_outputs();

// The draft name under which the release writes a held file before the file takes its name:
// ".<file name>.new" in the file's folder. A draft that a run ended by a kill left behind is
// removed by the next release (a plain file, never what is an input; anything else there
// refuses the release).
std::string draft_name(std::string_view name);
// The backup name under which an earlier file of the record waits while the new record takes
// its names: ".<file name>.old" in the file's folder. A run stopped while it replaced its
// record leaves the earlier record there in part or whole, always beside a draft of the record;
// the next release puts it back, or removes it when the stopped run's record was whole (see
// release_held_outputs).
std::string backup_name(std::string_view name);

// Removes an output file (a missing one is no error); while holding, at the release.
void remove_output_file(std::string_view name);
// While holding: renames the file from_name to to_name at the release, before the opens
// asked after this call (a backup of an earlier file). Skipped then when from_name is missing.
void defer_rename(std::string_view from_name, std::string_view to_name);

struct ReleaseFailure {
  // Refused: a draft or backup name holds what no release leaves there (refusal says what);
  // nothing was changed. Create: a draft (or a file that is no regular file, opened in place)
  // could not be created or written whole; Sync: the drafts did not reach the disk (the name
  // is that of the folder, "." for the working folder); FolderOpen: a folder where the
  // release changes names could not be opened for its sync (name the folder). Rename: a file
  // could not be renamed (name to new_name). Restore: the earlier record that a stopped run left
  // under its backup names could not be put back (the rename of name to new_name failed).
  // FolderSync: the folder named did not reach the disk with its new names.
  enum class Step { Refused, Create, Sync, FolderOpen, Rename, Restore, FolderSync };
  // What the folder holds after the failure. AsItWas: the folder as the release found it (the
  // earlier record, if any, whole, no draft); a failed rename of the record was undone. New:
  // this run's record, whole (the failure came after it). Neither: no whole record under the
  // record's names: a rename that undid the replacement failed too (undo_* say which), or a
  // restore failed; the earlier record's files are under the backup names of `backups`, and
  // the drafts are left, so that the next release puts the earlier record back.
  enum class Record { AsItWas, New, Neither };
  // Why a refused release refused, of the hidden name `name` (a draft, or with backup set a
  // backup) of the file `new_name`: a folder, a symbolic link (under a draft name), or another
  // kind of file that is no plain file stands there; a backup stands beside no draft of the
  // record; the draft stands beside its file whose backup stands too (or, beside a stopped
  // run's files, beside its file), or it is a second name of its file beside other drafts of
  // the record. No release leaves any of these.
  enum class Refusal { Folder, Link, NoPlainFile, NoDraftBeside, BesideItsFile, SecondNameBesideDrafts };
  Step step = Step::Create;
  std::string name;      // the file as the program named it (the rename's source)
  std::string new_name;  // the rename's target
  int error_number = 0;  // the system's error number
  Record record = Record::AsItWas;
  bool earlier_record = false;  // AsItWas: the folder holds an earlier record
  std::string undo_name, undo_new_name;  // Neither after a replacement: the undoing rename that failed
  int undo_error_number = 0;
  std::vector<std::string> backups;  // Neither: the earlier record's files under their backup names
  Refusal refusal = Refusal::Folder;  // Refused
  bool backup = false;                // Refused: name is a backup name (else a draft name)
};

// A backup of the earlier record, or the draft name that the record's last file kept as its
// second name, that the release could not remove once the record was in place (names as the
// program names them).
struct RemovalFailure {
  std::string name;
  std::string file;  // the record's file it stands for
  bool second_name = false;  // a draft name kept as a second name of its file (else a backup)
  int error_number = 0;
};

// What a run stopped while it replaced its record had left, as the release found it (names as
// the program names them).
struct StoppedReplacement {
  std::vector<std::string> drafts;   // the drafts it left, removed
  std::vector<std::string> backups;  // the earlier record's files under their backup names
  // With backups: the stopped run's record was not whole (a draft of the record was left), so
  // the earlier record was put back under its names; else that record was whole (a draft of
  // the record stood as a second name of its file) and the backups were removed (those listed:
  // a backup that could not go is a RemovalFailure).
  bool restored = false;
  bool empty() const { return drafts.empty() && backups.empty(); }
};

// Does what was held, in three passes:
//  1. what stands under the draft and backup names is checked before anything changes: a
//     folder, a symbolic link under a draft name, or any other file that is no plain file (a
//     named pipe, a device) stands where no release leaves one, and so does a backup beside no
//     draft of the record, a draft beside its file and that file's backup (a draft takes its
//     name by a rename), or a second name of a file beside other drafts of the record: the
//     release refuses (ReleaseFailure::Step::Refused) and changes nothing. Then what a run
//     stopped during its release left is settled: when the earlier record's backups stand
//     beside a draft of the record that is a file of its own, that run's record was not whole
//     and the earlier one is put back by renames alone, as that run's own undo would have: the
//     files of that run under the record's names (there when one with a backup has one) go
//     back to their draft names, in the reverse of the order in which they took their names,
//     then the backups take their names, the record's first file last; beside a draft that is
//     a second name of its file, that run's record was whole and the backups are removed. Then
//     every held open that the release makes gets its draft, holding what its unit wrote (the
//     drafts that an earlier run left of the record's files, of the held opens' files and of
//     those in left are removed first); for a name that is neither a file, a symbolic link nor
//     a folder (a named pipe, a device), that file is opened in place as open_unit opens it;
//     then the drafts reach the disk (each one synced), before any name changes;
//  2. the record: when the release writes a file of it, every earlier file under the record's
//     names (a file or a symbolic link, never what the link leads to) moves to its backup
//     name, in the order of the record, then the drafts take their names, those whose earlier
//     file moved first and the record's first file last (the last, where earlier files moved,
//     as a second name of its file, its draft name staying until the backups are gone); the
//     units of the record go on in their files once all of it is in place. A rename that fails
//     is undone (the drafts that took their names go back to their draft names, then the
//     earlier files to their names, latest first) and the failure is returned with what the
//     folder holds. Without a file of the record to write, its removals are made;
//  3. every other step in the order it was asked: renames, removals, and the drafts taking
//     their names (replacing a file or a symbolic link there; one opened New takes no name
//     that exists);
// and last every folder whose names it changed reaches the disk (an fsync of the folder), so
// that a power cut leaves the earlier record or this one, never empty files under its names;
// then, the new record being whole, the backups of the earlier record are removed, and the
// last draft's name after them. A folder where names change that cannot be opened for its
// sync fails the release before any name changes (FolderOpen), unless it is gone (ENOENT,
// ENOTDIR) and holds no draft. A draft gets the permission bits and
// group of the regular file whose name it takes. A unit still connected goes on writing into
// its file; a held unit closed with deletion removes the file instead. A step whose file
// (either file of a rename) the leave_alone of hold_outputs names is dropped, and a unit still
// connected to it is disconnected; so is a step whose file is named in left (as the program
// named it), and a later open of a dropped rename's file with status New, which finds the file
// that could not be moved aside. The first failure ends the release: every step not done is
// dropped (its draft removed, unless the failure leaves no whole record; its unit
// disconnected), and the failure is returned. Holding ends in every case; nothing happens when
// nothing is held. stopped (when given) receives what a stopped run had left; not_removed (when
// given) the backups and the second name that could not be removed, which stay. The unit table
// releases what is still held when it closes every unit (close_all_units, the process's end),
// but drops it at std::terminate. The release allocates nothing from its first rename (of what a
// stopped run left, or of the record) to the removal of the backups, nor between those of the
// settling, so that no refused allocation stops it between two renames: the names, lists and
// room it needs are made before anything changes. An allocation refused before a name changes,
// or while the drafts are written (they are removed), throws std::bad_alloc with everything
// still held, so that a later release (the run's error exit) writes the record whole.
std::optional<ReleaseFailure> release_held_outputs(const std::vector<std::string_view>& left = {},
                                                   StoppedReplacement* stopped = nullptr,
                                                   std::vector<RemovalFailure>* not_removed = nullptr);
// Drops everything held without touching any file, and ends holding (reset_units).
void discard_held_outputs();

// For the unit table.
// While holding, an open with these options is held: returns the descriptor (an anonymous
// memory file) the unit writes into, or -1 with errno set when the file could not be written
// now (a folder; no write permission for the file, or for its folder where it is missing or
// opened New). Returns -2 when the open is not held.
int hold_open(int unit, std::string_view name, const std::string& path, const OpenOptions& options);
// The held unit writing into content_fd is closed: what it wrote stays held (its descriptor
// now belongs to the held open), or with delete_file the file is removed at the release.
void held_unit_closed(int content_fd, bool delete_file);
// The open that hold_open held on content_fd did not go through (its unit could not be made):
// it is forgotten and its descriptor closed, as though it had not been asked.
void forget_held_open(int content_fd);
// How the release reaches the unit table: opens a file as open_unit would (the descriptor, or
// -1 with errno); hands what a unit still holds in its buffers to its content descriptor;
// moves the unit from its content descriptor to the file's descriptor (which is at its end);
// disconnects a unit without touching any file; lets a unit that handed over its buffers go on
// writing into its content descriptor, held again (a release that gives its steps back).
struct HeldUnitHooks {
  std::function<int(const std::string& path, const OpenOptions& options)> open_file;
  std::function<void(int unit)> flush;
  std::function<void(int unit, int fd)> move_to_file;
  std::function<void(int unit)> disconnect;
  std::function<void(int unit)> resume;
};
void set_held_unit_hooks(HeldUnitHooks hooks);

}  // namespace recio
