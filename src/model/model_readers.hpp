#pragma once
// The data readers of the cross-section model that the main program calls.
#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/main_input_run.hpp"

// Reads the cross-section data into the model data areas (data/model/), completes, checks and
// echoes the model and writes its blocks to the result interface file. file_flag 1: the data
// are in the named file, looked for in the run's FOLDER; 0: they are in the main input file,
// whose path as it was opened is passed and reopened as it stands, and lines that are no
// cross-section keyword are passed over (those that no reader of the main input takes are
// warned of: framework/reader/main_input_lines.hpp). The file is read on unit 90, which the reader puts
// into input_unit before anything else (the caller's variable holds 90 afterwards, on every
// return). Messages go to listing_unit, and to screen_unit as well while PROGRESS_FLAG is 1.
// status 0: the model is complete; 1: the model is complete, with a warning block in the log
// (a line that is no keyword passed over, lines after "END" of a file of its own that are
// neither blank nor comments, layers whose radii overlap, elements that do not fit round their
// circle, a value that the run does not use); -1: the file could not be
// opened or read, or the model failed a check (the message names the file and line).
// The values that the run does not use (a load on an end that the boundary conditions hold,
// which is set to 0; the loads of a run without the axi-symmetric analysis; a value that the
// model's part does not read) are judged by `run.uses`, the run's held ends and analyses
// (model/cross_section/unused_values.hpp); a keyword of the file or of the main input
// (`run.main_input_keywords`) where a value, an identifier or a name stands is a read error
// naming the keyword and its group. The form without `run` reads for a run of free ends that
// takes every analysis, without the main input's keywords.
void READ_CROSS_SECTION(int& input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, const MainInputRun& run, int& status);
void READ_CROSS_SECTION(int& input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, int& status);

// Every group keyword of the cross-section data, spellings of one group included, in the
// order of comparison (for the input reference and its test).
std::vector<std::string_view> CROSS_SECTION_KEYWORDS();
// The sub-group keywords of a helix contact layer.
std::vector<std::string_view> CONTACT_LAYER_SUBGROUP_KEYWORDS();

// Reads the thermal loads of the named file (FOLDER put in front; the flag is not used) into
// THERMAL_LOAD_DATA and the cylinder sections, in layer order: per helix component type a
// component identifier line and a line of two values (expansion coefficient, temperature
// change), per cylinder layer the values line; then checks the loads that they make in the
// axi-symmetric model (model/cross_section/layer_load_checks.hpp) and echoes them to
// listing_unit. The model must be complete (a cross section read). The file is read on unit 90
// (the cross-section data's unit) whatever input_unit holds. status 0: read; -1: the file
// could not be opened, a line is missing or unreadable, a values line is not two values, an
// identifier names no helix component, a line is a keyword of the main input
// (main_input_keywords; none in the form without it), or an entry makes a load that is not a
// finite number (the message names the file and line, and the value; what was read before
// stays stored, nothing is echoed).
void READ_THERMAL_LOADS(int input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, reader::InputFile::KeywordTest main_input_keywords,
                        int& status);
void READ_THERMAL_LOADS(int input_unit, int listing_unit, std::string& name, int file_flag,
                        int screen_unit, int& status);
