#pragma once
// Outputs held back. From hold_outputs until release_held_outputs, a formatted sequential
// file opened for writing (status New, Replace, or Unknown for writing) is not touched: its
// unit writes into memory. Removals and renames of output files wait likewise. A run holds
// the files it opens before it knows its inputs (log, plot file, message log, status and
// interface files), so that none of them can empty, replace or move a file it is about to
// read; once it knows them, it releases the held files, leaving alone those that are inputs.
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
void hold_outputs(LeaveAlone leave_alone);
bool holding_outputs();

// Removes an output file (a missing one is no error); while holding, at the release.
void remove_output_file(std::string_view name);
// While holding: renames the file from_name to to_name at the release, before the opens
// asked after this call (a backup of an earlier file). Skipped then when from_name is missing.
void defer_rename(std::string_view from_name, std::string_view to_name);

struct ReleaseFailure {
  enum class Step { Rename, Create };
  Step step;
  std::string name;      // the file as the program named it (the rename's source)
  std::string new_name;  // the rename's target
  int error_number;      // the system's error number
};

// Does what was held: renames and removals, and the opens of the held files, each opened as
// open_unit would open it now and given what its unit wrote. The steps of the files named in
// first (as the program named them) come first, file by file in that order, then every other
// step; each in the order it was asked. A unit still connected goes on writing into its file;
// a held unit closed with deletion removes the file instead. A step whose file (either file
// of a rename) the leave_alone of hold_outputs names is dropped, and a unit still connected to
// it is disconnected; so is a step whose file is named in left (as the program named it), and
// a later open of a dropped rename's file with status New, which finds the file that could not
// be moved aside. A failed write of the held text is noted as an
// output failure (output_failure.hpp) and the release goes on. The first rename or open that
// fails ends the release: it and every later step are dropped (their units disconnected), and
// it is returned. Holding ends in every case; nothing happens when nothing is held. The unit
// table releases what is still held when it closes every unit (close_all_units, the process's
// end).
std::optional<ReleaseFailure> release_held_outputs(const std::vector<std::string_view>& first = {},
                                                   const std::vector<std::string_view>& left = {});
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
// How the release reaches the unit table: opens a file as open_unit would (the descriptor, or
// -1 with errno); hands what a unit still holds in its buffers to its content descriptor;
// moves the unit from its content descriptor to the file's descriptor (which is at its end);
// disconnects a unit without touching any file.
struct HeldUnitHooks {
  std::function<int(const std::string& path, const OpenOptions& options)> open_file;
  std::function<void(int unit)> flush;
  std::function<void(int unit, int fd)> move_to_file;
  std::function<void(int unit)> disconnect;
};
void set_held_unit_hooks(HeldUnitHooks hooks);

}  // namespace recio
