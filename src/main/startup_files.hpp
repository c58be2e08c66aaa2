#pragma once
// The files every run opens from its start, before it has read its main input, all in the
// working folder: its record (result interface files, status file, log), its plot file and
// the message log with its backup. They wait in memory until the run knows its inputs
// (run_files/held_run_files.hpp).
#include <string>
#include <vector>

#include "framework/run_file_list.hpp"

// The start-up file that a main input of this name (as the OS sees it) would be: the log, the
// plot file, the message log, the status file or one of the interface files, which a run
// writes or removes before it reads its main input. Empty when it is none of them.
std::string startup_output_named(const std::string& os_name);

// The files of the run's record, four (the manager result interface file is one whether or
// not the run writes it), in the order in which the release moves the earlier ones to their
// backup names: the status file, the result interface file, the log and the manager result
// interface file; the new ones take their names with the status file last. So the status file
// is the first to go and the last to come: the status lines a driving program reads never
// stand beside a file of their record that is gone or not yet there.
std::vector<std::string> RECORD_FILES();
// The start-up files that hold analysis results: the plot file.
std::vector<std::string> STARTUP_RESULT_FILES();

// Adds the start-up files as outputs of a run with the current interface units, each with
// what becomes of it: the status file stays where status_kept (a run with the manager
// interface, or a data check), else the run deletes it at its end; a manager result interface
// file stands only with the manager interface, else an earlier one is removed; the message
// log's backup is the earlier message log. Each start-up file's draft and each record file's
// backup (held_outputs.hpp) is a working file.
void ADD_STARTUP_FILES(bool status_kept, RunFileList& files);
