#pragma once
// The data readers of the cross-section model that the main program calls.
#include <string>

// Reads the cross-section data (flag 1: from the named file; 0: from the main input file,
// whose path as it was opened is passed: open that as it stands, without FOLDER_PATH) into the model data and echoes them; sets RING_LAYER_FLAG,
// FRICTION_CAP_FLAG and nhclay of MODEL_SCALARS. Status 0 means the model is complete.
void READ_CROSS_SECTION(int input_unit, int print_unit, std::string& name, int file_flag,
                        int screen_unit, int& status);

// Reads the thermal loads of the named file (the flag is not used).
void READ_THERMAL_LOADS(int input_unit, int print_unit, std::string& name, int file_flag,
                        int screen_unit, int& status);
