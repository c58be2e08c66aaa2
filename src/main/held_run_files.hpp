#pragma once
// The run files held until the run knows its inputs. From just after the folder lock, every
// file the run opens for writing and every removal or backup of an earlier run file waits in
// memory (platform/held_outputs.hpp), so that the log, plot file, message log, status and
// interface files destroy nothing the main input or its data files name. The release, before
// the first analysis (or at the run's end, whichever comes first), leaves alone every file
// noted as an input by then.
#include <optional>
#include <string>

#include "framework/run_file_list.hpp"

// Starts holding, with no input noted.
void HOLD_RUN_FILES();
// Notes the inputs of files, in addition to those noted before.
void NOTE_RUN_INPUTS(const RunFileList& files);
// Releases what is held (nothing when nothing is). The failure of the release is kept: the
// line for standard error that says what failed and why, empty when nothing failed.
void RELEASE_RUN_FILES();
const std::string& RUN_FILES_RELEASE_FAILURE();
