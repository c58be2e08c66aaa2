#pragma once
// The working files of the composite-pipe checks, named as they open them (FOLDER in front).
#include "framework/run_file_list.hpp"

// Adds the response file, the ply displacement file and the stress and strain files.
void ADD_TCP_WORKING_FILES(RunFileList& files);
