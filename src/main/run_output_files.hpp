#pragma once
// The files the program writes under fixed names: the run files that every run writes from
// its start, the working files that analyses create and delete, and the analyses' own output
// files. A file the run reads as input must be none of those the run writes, or the run
// would overwrite, empty or delete it.
#include <string>

#include "framework/run_file_list.hpp"
#include "main/run_setup.hpp"

// The run file that a main input of this name (as the OS sees it) would be: the log, the
// plot file, the message log, the status file or one of the interface files, which a run
// writes or removes before it reads its main input. Empty when it is none of them.
std::string startup_output_named(const std::string& os_name);

// Adds the analyses' output files of fixed names that a run with these switches writes, named
// as the run opens them (FOLDER in front where the file goes there).
void ADD_FIXED_OUTPUT_FILES(const RunSetup& s, RunFileList& files);
// Adds the files that no run may read as input, whatever it does: the run files that every
// run writes from its start (log, plot file, message log and its backup, status and interface
// files, all held until the run knows its inputs) and the working files that analyses create
// and delete.
void ADD_RESERVED_FILES(RunFileList& files);
