#pragma once
// The SN library file: data groups "FATIGUE CAPACITY DATA" and "GENERAL SN FATIGUE CURVE",
// each read into the next curve of SN_CURVE_DATA, ended by "END". READ_SN_LIBRARY, the entry
// of the main program, is declared with the other fatigue entries (fatigue_analyses.hpp).
#include <string_view>

#include "data/fatigue/sn_curve_data.hpp"
#include "framework/reader/input_file.hpp"

// Reads the group whose keyword line (upper-cased) has just been read from the file and
// appends its curve to the curves: the identifier line, the value lines and the thickness
// line. Status 0, or -1 after its error heading ("** Error in Routine READ_SN_CURVE **" and
// the reason) on the file's listing unit; the caller then writes its read-error lines, and
// the curves read before stay as they are. Any other keyword line does nothing (status 0).
void READ_SN_CURVE(reader::InputFile& in, std::string_view keyword, SnCurveData& curves,
                   int& status);
