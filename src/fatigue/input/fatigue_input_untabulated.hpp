#pragma once
// The fatigue data read before the axi-symmetric model is solved, for the names of the files
// they ask for.
#include <string>

// READ_FATIGUE_INPUT (fatigue_analyses.hpp) without the axi-symmetric response tabulation
// that the file may ask for: FATIGUE_INPUT_DATA as the full read leaves it
// (AXISYM_RESPONSE_MODE 2), but ARETAB_TABLE and the tabulation's plot file are not touched.
// tabulation_requested: whether the file asks for the tabulation (set when its lines have
// been read to "END", false before). Messages go to listing_unit only, none when negative.
// Status 0, or -1 as READ_FATIGUE_INPUT.
void READ_FATIGUE_INPUT_UNTABULATED(int input_unit, int listing_unit, int file_flag,
                                    std::string& name, bool& tabulation_requested, int& status);
