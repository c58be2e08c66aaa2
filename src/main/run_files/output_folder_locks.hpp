#pragma once
// The folders a run writes into, each locked like the working folder before the run's first
// write there, so that two runs that share a folder (a FOLDER, the folder of a fatigue
// condition's series) never write into it at the same time.
#include "framework/run_file_list.hpp"

// Locks the folder of every output of files (the working folder is locked from the start).
// 0 when the run holds them all; -1 at the first folder it cannot hold, with the folder named
// in listing_unit.
int LOCK_OUTPUT_FOLDERS(const RunFileList& files, int listing_unit);
