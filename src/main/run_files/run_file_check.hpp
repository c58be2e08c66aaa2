#pragma once
// The check, before the first analysis, of every file the run reads and writes: no file it
// reads is one it writes, no two of its outputs are one file, and no output is a folder.
#include <string>

#include "framework/run_file_list.hpp"

// The files of the run (files: its inputs and the outputs it writes) against each other and
// against reserved, the outputs that no input of any run may be (the working files of every
// analysis). 0 when the run may go on: every name is within the system's limits; no output
// of files is an existing folder; no input is an output of files or of reserved (by name, or
// the same file through a link or another spelling), an output that an earlier step writes
// for it to read back aside (an input that the run clears as an earlier result is refused
// too); no two outputs of files are one file (by name, through a folder link, or one existing
// file through a link), two entries of one kind and one file being one output listed twice,
// and an output to clear (OutputFate::Cleared, never written) being one file with none.
// Otherwise -1 at the first fault, with its block in listing_unit
// (the files named, the run stopping before it writes any result); notice is then the line for
// standard error when the fault is one of the outputs (two outputs one file, an output a
// folder: it names them), else empty. Nothing else is written or touched.
int CHECK_RUN_FILES(const RunFileList& files, const RunFileList& reserved, int listing_unit,
                    std::string& notice);
