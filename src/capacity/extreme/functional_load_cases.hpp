#pragma once
// The functional load case file of the composite-pipe extreme analysis ("<name>.flc", behind
// FOLDER_PATH): pairs of an identifier line (the whole line, 80 characters, left-adjusted)
// and a data line of four numbers (vertical coordinate, functional effective tension,
// functional y-curvature and z-curvature), up to a line "END" in place of an identifier.
#include <string>
#include <string_view>

#include "data/capacity/tcp_extreme_parameters.hpp"
#include "framework/reader/input_file.hpp"

// The name the reader opens the file of the generic name by: "<name>.flc" behind FOLDER_PATH,
// blank-padded as reader::padded_file_name pads it.
std::string functional_load_cases_file(std::string_view generic_name);

// Reads the file of the generic name on unit 99 (closed again). Returns reader::READ_OK, or
// READ_WARNING after a warning block on listing_unit ("** Warning in routine
// TCP_EXTREME_ANALYSIS **") of a data line that gives more than its four values (they are not
// used), holds a likely decimal comma or gives functional curvatures other than 0 (read, listed
// and not used: "Value not used", as reader::VALUE_NEEDS decides), or of lines after "END" that
// are neither blank nor comments (not read); READ_FAILED after the error lines on listing_unit
// ("** Error in routine TCP_EXTREME_ANALYSIS **" and the detail): the open error (with the
// generic name and the line that names the file, reader::InputFile::open_failure_detail), a line that cannot be read or the end of the file before "END" (the line reader's
// message first), a data line without four numbers, a keyword ("END", or one of the main input
// when main_input_keywords is given) where a data line or an identifier stands, an identifier
// defined twice (with the file and line), no pair before "END".
int READ_FUNCTIONAL_LOAD_CASES(const std::string& generic_name, int listing_unit,
                               FunctionalLoadCases& cases,
                               reader::InputFile::KeywordTest main_input_keywords = nullptr);

// The functional load cases of the composite-pipe extreme analysis data: those of the file of
// the generic name (none given: "No functional load file specified"), read into cases, with
// every load case's functional identifier (data.FUNCTIONAL_IDS) among them ("Unidentified
// functional load case", naming the identifier, the load case and the file), and the
// functional effective tension of each such pair times tension_factor a finite REAL (a read
// error of the pair's line naming both and the factor's place, "line 4 of riser.dat").
// main_input_keywords and the status returned: as for READ_FUNCTIONAL_LOAD_CASES.
int READ_TCP_FUNCTIONAL_LOAD_CASES(const std::string& generic_name, const ExtremeInputData& data,
                                   FunctionalLoadCases& cases, int listing_unit,
                                   reader::InputFile::KeywordTest main_input_keywords = nullptr,
                                   float tension_factor = 1.0f, std::string_view tension_factor_place = {});

// The index (1-based) of the first pair whose identifier is the text (letter case counts),
// 0 when none is.
int FIND_FUNCTIONAL_LOAD_CASE(const FunctionalLoadCases& cases, const std::string& identifier);
