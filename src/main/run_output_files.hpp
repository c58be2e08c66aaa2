#pragma once
// The files the program writes under fixed names: the run files that every run writes from
// its start, the working files that analyses create and delete, and the analyses' own output
// files. A file the run reads as input must be none of those the run writes, or the run
// would overwrite, empty or delete it.
#include <string>
#include <string_view>

#include "main/run_setup.hpp"

// The run file that a main input of this name (as the OS sees it) would be: the log, the
// plot file, the message log, the status file or one of the interface files, which a run
// writes or removes before it reads its main input. Empty when it is none of them.
std::string startup_output_named(const std::string& os_name);

// The fixed output or working file of a run with these switches that an input file of this
// name (as the OS sees it) would be, named as the run writes it (FOLDER in front where the
// file goes there). made_by_run names a file that this input is meant to read back from an
// earlier step of the run; it is not counted. Empty when none.
std::string run_output_named(const std::string& os_name, const RunSetup& s,
                             std::string_view made_by_run = {});
