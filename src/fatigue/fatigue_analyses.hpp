#pragma once
// The fatigue readers and analyses that the main program calls.
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/histogram/histogram_reader.hpp"
#include "fatigue/input/fatigue_data_read.hpp"
#include "framework/run_file_list.hpp"

// The histogram converter (histogram_to_timeseries.cpp): READ_HISTOGRAM reads the histogram
// of curvature cycles of the named file into read (histogram_reader.hpp), its banner, its
// warnings and its error block on the print unit (and on the screen unit while PROGRESS_FLAG is
// 1); file_flag 1: a file of its own (FOLDER_PATH in front; unrecognised lines are warned); 0:
// the main input file. Status 0; 1 when unrecognised lines were warned of and passed over; or
// -1 after an error (read then holds no group).
// CONVERT_HISTOGRAM converts the groups read, in turn: each bin becomes the global response
// pair "Cycle_Class<bin>" (".ts" and ".key": time, tension, y- and z-curvature over ten
// harmonic cycles at the histogram's mean period) and "fatigue_condition.inp" lists the pairs
// with each bin's share of the cycles as its probability; all written with FOLDER_PATH in
// front, where the fatigue analysis looks for them. Pairs of an earlier run numbered above the
// bins are removed. An output whose name is that of a file the run holds open (the histogram
// input itself, the log, plot or interface files) is not written: an error, the open file
// untouched. Messages go to the print unit, and to the screen unit while PROGRESS_FLAG is 1.
// Status 0, or -1 after an error (the files of a group converted before it stay).
// HISTOGRAM_TO_TIMESERIES makes both at once, as the run does in two steps (status: the
// read's, or -1 after an error of either).
void READ_HISTOGRAM(int input_unit, int listing_unit, int file_flag, std::string_view name,
                    int screen_unit, HistogramRead& read, int& status);
void CONVERT_HISTOGRAM(const HistogramRead& read, int listing_unit, int screen_unit, int& status);
void HISTOGRAM_TO_TIMESERIES(int input_unit, int listing_unit, int file_flag, std::string& name,
                             int screen_unit, int& status);

// Reads the SN library file into SN_CURVE_DATA (sn_library_reader.cpp). file_flag 1: a file
// of its own, which takes FOLDER_PATH in front and whose unrecognised lines are warned and
// make it fail at "END"; 0: the SN groups stand in the main input file, whose other lines are
// passed over. With print_switch 1 the summary of all curves is printed at "END". Messages go
// to the print unit. Status 0, or -1 after an error (the curves read before stay).
// The fatigue readers get, with flag 0, the path the main input file was opened with: they
// open it as it stands, without FOLDER_PATH in front.
void READ_SN_LIBRARY(int input_unit, int listing_unit, int file_flag, std::string& name,
                     int print_switch, int& status);

// Reads the fatigue data file into FATIGUE_INPUT_DATA (read_fatigue_input.cpp), checks it
// against the cross-section model and SN_CURVE_DATA (read before), completes it (hot-spots
// included) and sizes and zeroes the result tables; what the step that takes the data needs
// besides goes into read (reset first). file_flag 1: a file of its own, which takes
// FOLDER_PATH in front and whose lines that are no keyword are warned and make it fail at
// "END"; 0: the data stand in the main input file (name: the path it was opened with), whose
// other lines are passed over. Messages go to the print unit only: the banner, the warnings
// and the error block. Status 0, or -1 after the open-error, read-error or error message; the
// result tables are then left empty.
void READ_FATIGUE_DATA(int input_unit, int listing_unit, int file_flag, std::string& name,
                       FatigueDataRead& read, int& status);
// The fatigue data of a read that passed, taken for the analysis (take_fatigue_data.cpp): the
// table the file gave becomes ARETAB_TABLE; the parameter summary, the hot-spots and the load
// cases are printed; the response tabulation the file asks for is made (it needs the
// axi-symmetric model solved). Status 0, or -1 after the error block of a tabulation that
// failed.
void TAKE_FATIGUE_DATA(const FatigueDataRead& read, int listing_unit, int& status);
// READ_FATIGUE_DATA and, when it passed, TAKE_FATIGUE_DATA on the same print unit: the data
// read and taken at once, as the run does in two steps.
void READ_FATIGUE_INPUT(int input_unit, int listing_unit, int file_flag, std::string& name,
                        int screen_unit, int& status);

// Reads the short-term fatigue conditions into FATIGUE_CONDITION_DATA, normalises their
// weights and prints the condition table (fatigue_conditions_reader.cpp). file_flag 1: a file
// of its own (FOLDER_PATH in front; unrecognised lines are warned); 0: the main input file,
// whose other lines are passed over. Messages go to the print unit, and to the screen unit
// while PROGRESS_FLAG is 1; the line "IUALT=" of an uncertainty assessment goes to the screen
// unit whatever the flag. A negative unit gets nothing. Status 0; 1 when unrecognised lines
// were warned of and passed over; or -1 after an error (a blank line for a condition's
// probability, or for its wave height and period, is one, and so is a file that gives no
// condition before "END"). Note: the name comes before the flag.
void READ_FATIGUE_CONDITIONS(int input_unit, int listing_unit, std::string& name, int file_flag,
                             int screen_unit, int& status);

// The keywords of the files that these readers take, spellings of one keyword included (for
// the input reference and its test): the conditions file's (before "END"), the SN library's
// curve groups and the histogram file's.
std::vector<std::string_view> FATIGUE_CONDITIONS_KEYWORDS();
std::vector<std::string_view> SN_LIBRARY_KEYWORDS();
std::vector<std::string_view> HISTOGRAM_KEYWORDS();

// The fatigue analysis over the conditions of FATIGUE_CONDITION_DATA
// (fatigue_analysis_driver.cpp). A condition to be analysed gets its listing "<name>.log" and
// one HELIX_FATIGUE, which writes "<name>.sfd"; every condition's "<name>.sfd" is read back,
// its results checked against the result identifiers of the fatigue data, its damage rates
// weighted by the condition's probability and the accumulation time; then the long-term
// processing (LT_FPROS). Every file takes FOLDER_PATH in front. The working files
// "fatigue_damage_contributions.dat" and "fatigue_damage_uncertainty.dat" are gone on return.
// No conditions, or a long-term uncertainty assessment without cycle distributions, is
// refused before any condition runs. Messages go to the print unit (and the screen unit while
// PROGRESS_FLAG is 1). Status 0; 1 when a condition's analysis time window was not used (its
// warning in the condition's listing, and a warning naming the condition in the print unit);
// or -1 after an error.
void FATIGUE_ANALYSIS(int listing_unit, int screen_unit, int& status);

// The short-term fatigue analysis of the element of FATIGUE_INPUT_DATA under one global
// response time series (helix_fatigue.cpp): the pair "<generic_name>.key"/".ts" (FOLDER_PATH
// in front) is read; for every load case, helix position and hot-spot the stress series is
// formed, its cycles counted and its damage summed, and the short-term processing (ST_FPROS)
// writes the result files named from output_name (".sfd", "_fatigue_life.lis", and the
// distribution, export and plot files the fatigue data ask for). A blank output_name is set
// to generic_name (the caller sees it). The working file "axisymmetrical_response.dat" is
// gone on return. Called after the SN library and the fatigue data are read and the
// axi-symmetric model is solved. Messages go to the print unit. Status 0 (FATIGUE_TIME_STEPS
// then holds the steps of the analysis window), 1 likewise when the analysis time window was
// not used because the series does not lie in it (the whole series was analysed, with a
// warning block), or -1 after the error block; results of the hot-spots handed on before the
// error stay written.
void HELIX_FATIGUE(std::string& generic_name, std::string& output_name, int listing_unit,
                   int& status);

// The files of the run's fatigue steps, found before its first analysis (the contract of
// AnalysisServices in main/analysis_services.hpp). Both read their files on INPUT_UNIT, which
// must be free, and close it again; nothing is written on any unit and no file is changed.
//
// HISTOGRAM_RUN_FILES (histogram_run_files.cpp) reads the histogram file as
// HISTOGRAM_TO_TIMESERIES does with file flag 1 (FOLDER_PATH in front) and adds, as outputs,
// the class pairs "Cycle_Class<k>" (".ts", ".key") that its groups write, those of an earlier
// run that the conversion removes and the conditions file; conditions: the class names of the
// conditions file it writes (the last group's), in order. Status 0, or -1 when the file cannot
// be opened or read (what the groups before the faulty one write is added, and the conditions
// file). Its read is the check of the histogram file (CHECK_HISTOGRAM_FILE for its messages).
int HISTOGRAM_RUN_FILES(const std::string& histogram_file, RunFileList& files,
                        std::vector<std::string>& conditions);
// The conditions file that HISTOGRAM_TO_TIMESERIES writes: "fatigue_condition.inp" with
// FOLDER_PATH in front.
std::string CONVERTER_CONDITIONS_FILE_NAME();
// FATIGUE_RUN_FILES (fatigue_run_files.cpp) reads the SN library, the fatigue data and the
// conditions file with the readers and file flags of the run (the fatigue data without the
// response tabulation they may ask for), and puts SN_CURVE_DATA, FATIGUE_INPUT_DATA,
// FATIGUE_CONDITION_DATA and ARETAB_TABLE back as they were. It adds, under the fatigue data's
// switches: with a global response (global_response_file not blank) that pair as inputs and
// the outputs of HELIX_FATIGUE named after it; else for each condition (made_conditions, all
// analysed, in place of reading the conditions file, when not nullptr; their global response
// pairs, which the run's converter writes, are then no inputs) that is analysed its
// listing "<name>.log", its global response pair (inputs) and the outputs of its HELIX_FATIGUE,
// and for each condition read from an earlier run its ".sfd" and, with cycle distributions,
// its "_cycles.dis" (inputs), then the outputs of the long-term processing and its working
// files; the plot file of the response tabulation when the fatigue data ask for one. Where
// the SN library or the fatigue data cannot be read, the files that do not depend on them are
// still added: the conditions' listings, series, damage files and life tables, and the
// long-term outputs their switches may ask for. Each read is the check of its file
// (DataFileCheck), and the key file of each global response that the analysis reads, and the
// ".sfd" and "_cycles.dis" of each condition read from an earlier run, are added as checks to
// make. Status 0, or -1 when a reader refuses its file.
int FATIGUE_RUN_FILES(int sn_flag, const std::string& sn_file, int data_flag,
                      const std::string& data_file, int conditions_flag,
                      const std::string& conditions_file,
                      const std::vector<std::string>* made_conditions,
                      const std::string& global_response_file, RunFileList& files);
// The working files of the fatigue analysis, which no input of any run may be: the damage
// contributions file and its twin (FOLDER_PATH in front).
void FATIGUE_WORKING_FILES(RunFileList& files);
