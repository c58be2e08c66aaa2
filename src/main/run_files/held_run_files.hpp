#pragma once
// The run files held until the run knows its inputs, and how far the run's file plan has come.
// From just after the folder lock, every file the run opens for writing and every removal or
// backup of an earlier run file waits in memory (platform/held_outputs.hpp), so that the log,
// plot file, message log, status and interface files destroy nothing the main input or its
// data files name. The release, before the first analysis (or at the run's end, whichever
// comes first), leaves alone every file noted as an input by then. It writes every held file
// whole under a draft name before it changes anything (so that a run without room for them
// leaves the folder as it was), then replaces the run's record as one, by renames (its status
// file, result interface files and log: every earlier one moves to a backup name before the
// first new one takes its name, and the backups go once the new record is whole), before any
// other file of an earlier run changes. What a run stopped during its release left (drafts,
// the earlier record under its backup names) is settled then, by renames alone, and one line
// on standard error says so; what no run leaves under those names (a folder, a link under a
// draft name), and a backup beside no draft of the record (which only a run that could not
// remove it leaves, saying so), refuse the run before anything changes, in a line that names
// it and says what to do.
#include <string>
#include <vector>

#include "framework/run_file_list.hpp"

// Starts holding, with no input noted. record: the names of the record's files, in the order
// the release handles them; results: those of the held files that hold analysis results (the
// plot file).
void HOLD_RUN_FILES(std::vector<std::string> record, std::vector<std::string> results);
// Notes the inputs of files, in addition to those noted before.
void NOTE_RUN_INPUTS(const RunFileList& files);
// Releases what is held (nothing when nothing is), the record first. The held results are
// written when the analyses follow (Written); a run that ends while its files are held ends
// before its analyses, and leaves the earlier results of their names as they were
// (LeftAlone). The failure of the release is kept: the line for standard error that says what
// failed and why, and what the folder holds then (as it was, with the earlier record if there
// was one; this run's record; or no whole record, the earlier one under its backup names),
// empty when nothing failed. When the release finds what a run stopped during its own release
// left, it writes one line on standard error that names the drafts and backups it found and
// says what became of them (the earlier record put back when that run's record was not whole,
// the backups removed when it was), so that a user who met the folder in between knows what
// happened.
enum class HeldResults { Written, LeftAlone };
void RELEASE_RUN_FILES(HeldResults results);
const std::string& RUN_FILES_RELEASE_FAILURE();
// The files that the release could not remove once this run's record was in place (a backup
// of the earlier record, which stays, so that the next run in this folder refuses it until it
// is gone; the draft name that the record's last file kept as a second name, which the next run
// removes), each a line that names it, says why and what to do; empty when none. The run says
// them as warnings.
const std::vector<std::string>& RUN_FILES_NOT_REMOVED();
// When the failed release left this run's record in place (the failure came after it), what
// failed, for the record's own error status; empty otherwise.
const std::string& RUN_FILES_RELEASE_FAILURE_IN_RECORD();

// The run has removed what earlier runs left under the names of its outputs, and its analyses
// begin: from then on the folder holds results of this run only. False before (then a run
// that ends leaves the earlier results as they were).
void NOTE_EARLIER_RESULTS_CLEARED();
bool EARLIER_RESULTS_CLEARED();

// Notes the outputs of files that the run writes or clears as results (not its working files
// nor backups), in addition to those noted before: the file plan notes each step's as it
// lists them.
void NOTE_RUN_OUTPUTS(const RunFileList& files);
// What earlier runs left under the names of this run's results as far as the run knows them
// (the held results while they are held, then the outputs noted), and that stays as it was
// while the earlier results are not cleared: each a file that stands (a link that leads to
// one too) and is no input of the run, by its name as noted, once each, in the order noted.
// Empty once the earlier results are cleared.
std::vector<std::string> EARLIER_RESULTS_LEFT();
