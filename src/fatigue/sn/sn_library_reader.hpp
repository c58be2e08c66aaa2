#pragma once
// The SN library file: data groups "FATIGUE CAPACITY DATA" and "GENERAL SN FATIGUE CURVE",
// each read into the next curve of SN_CURVE_DATA, ended by "END". READ_SN_LIBRARY, the entry
// of the main program, is declared with the other fatigue entries (fatigue_analyses.hpp).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/fatigue/sn_curve_data.hpp"
#include "framework/reader/input_file.hpp"

// The identifiers (without trailing blanks) of the curves that one file has given so far,
// each with the line it stands on.
using SnIdentifierLines = std::map<std::string, int, std::less<>>;

// Reads the group whose keyword line (upper-cased) has just been read from the file and
// appends its curve to the curves: the identifier line, the value lines and the thickness
// line, each value checked against its domain as it is read. An identifier that
// `identifier_lines` holds already is a read error naming both lines; a curve read is added
// to them. Status 0, or -1 after its error heading ("** Error in Routine READ_SN_CURVE **" and
// the reason) on the file's listing unit; the caller then writes its read-error lines, and
// the curves read before stay as they are. Any other keyword line does nothing (status 0).
void READ_SN_CURVE(reader::InputFile& in, std::string_view keyword, SnCurveData& curves,
                   SnIdentifierLines& identifier_lines, int& status);
