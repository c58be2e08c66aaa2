#pragma once
// The fatigue readers and analyses that the main program calls.
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/kept_read.hpp"
#include "framework/run_file_list.hpp"
#include "numerics/store/key_list.hpp"

// The histogram converter (histogram_to_timeseries.cpp): READ_HISTOGRAM reads the histogram
// of curvature cycles of the named file into kept (HistogramRead of histogram_reader.hpp,
// made anew there), its banner, its warnings and its error block on the print unit (and on
// the screen unit while PROGRESS_FLAG is 1); file_flag 1: a file of its own (FOLDER_PATH in
// front; unrecognised lines are warned); 0: the main input file. Status 0; 1 when
// unrecognised lines were warned of and passed over; or -1 after an error (the read then
// holds no group).
// CONVERT_HISTOGRAM converts the groups that kept holds (none when it holds no read), in
// turn: each bin becomes the global response pair "Cycle_Class<bin>" (".ts" and ".key": time,
// tension, y- and z-curvature over ten harmonic cycles at the histogram's mean period) and
// "fatigue_condition.inp" lists the pairs with each bin's share of the cycles as its
// probability; all written with FOLDER_PATH in front, where the fatigue analysis looks for
// them. The files of an earlier run's classes numbered above the bins (their pairs, and the
// results of their fatigue analysis: HistogramClassFile) are removed. An output whose name is
// that of a file the run holds open (the log, plot or interface files) or the histogram read
// is not written: an error, the file untouched. Messages go to the print unit, and to the
// screen unit while PROGRESS_FLAG is 1. Status 0, or -1 after an error (the files of a group
// converted before it stay).
// HISTOGRAM_TO_TIMESERIES makes both at once, as the run does in two steps (status: the
// read's, or -1 after an error of either).
void READ_HISTOGRAM(int input_unit, int listing_unit, int file_flag, std::string_view name,
                    int screen_unit, KeptRead& kept, int& status);
void CONVERT_HISTOGRAM(const KeptRead& kept, int listing_unit, int screen_unit, int& status);
void HISTOGRAM_TO_TIMESERIES(int input_unit, int listing_unit, int file_flag, std::string& name,
                             int screen_unit, int& status);

// Reads the SN library file into SN_CURVE_DATA (sn_library_reader.cpp). file_flag 1: a file
// of its own, which takes FOLDER_PATH in front and whose unrecognised lines are warned and
// make it fail at "END"; 0: the SN groups stand in the main input file, whose other lines are
// passed over. With print_switch 1 the summary of all curves is printed at "END". Messages go
// to the print unit. Status 0; 1 after the warnings of the main input file's lines that no
// reader of it takes (flag 0, framework/reader/main_input_lines.hpp); or -1 after an error
// (the curves read before stay).
// The fatigue readers get, with flag 0, the path the main input file was opened with: they
// open it as it stands, without FOLDER_PATH in front.
void READ_SN_LIBRARY(int input_unit, int listing_unit, int file_flag, std::string& name,
                     int print_switch, int& status);

// Reads the fatigue data file into FATIGUE_INPUT_DATA (read_fatigue_input.cpp), checks it
// against the cross-section model and SN_CURVE_DATA (read before), completes it (hot-spots
// included) and sizes and zeroes the result tables; what the step that takes the data needs
// besides goes into kept (FatigueDataRead of input/fatigue_data_read.hpp, made anew there).
// file_flag 1: a file of its own, which takes FOLDER_PATH in front and whose lines that are no
// keyword are warned and make it fail at "END"; 0: the data stand in the main input file
// (name: the path it was opened with), whose other lines are passed over. Messages go to the
// print unit only: the banner, the warnings and the error block. Status 0; 1 after the
// warnings of the main input file's lines that no reader of it takes (flag 0); or -1 after the
// open-error, read-error or error message; the result tables are then left empty.
void READ_FATIGUE_DATA(int input_unit, int listing_unit, int file_flag, std::string& name,
                       KeptRead& kept, int& status);
// The fatigue data of a read that passed (kept by READ_FATIGUE_DATA; a kept without it counts
// as a read of neither table nor tabulation), taken for the analysis (take_fatigue_data.cpp):
// the table the file gave becomes ARETAB_TABLE; the parameter summary, the hot-spots and the
// load cases are printed; the response tabulation the file asks for is made (it needs the
// axi-symmetric model solved). Status 0, or -1 after the error block of a tabulation that
// failed.
void TAKE_FATIGUE_DATA(const KeptRead& kept, int listing_unit, int& status);
// READ_FATIGUE_DATA and, when it passed, TAKE_FATIGUE_DATA on the same print unit: the data
// read and taken at once, as the run does in two steps (status: the read's, or -1 after an
// error of either).
void READ_FATIGUE_INPUT(int input_unit, int listing_unit, int file_flag, std::string& name,
                        int screen_unit, int& status);

// Reads the short-term fatigue conditions into FATIGUE_CONDITION_DATA, normalises their
// weights and prints the condition table (fatigue_conditions_reader.cpp). file_flag 1: a file
// of its own (FOLDER_PATH in front; unrecognised lines are warned); 0: the main input file,
// whose other lines are passed over. Messages go to the print unit, and to the screen unit
// while PROGRESS_FLAG is 1; the line "IUALT=" of an uncertainty assessment goes to the screen
// unit whatever the flag. A negative unit gets nothing. Status 0; 1 when unrecognised lines
// were warned of and passed over (with flag 0, the main input file's lines that no reader of
// it takes); or -1 after an error (a line that leaves out a value, a condition's probability
// or its wave height or period, is one, and so is a file that gives no condition before
// "END"). Note: the name comes before the flag.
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
// one HELIX_FATIGUE, which writes "<name>.sfd"; every condition's "<name>.sfd" is read back
// (that of a condition taken from an earlier run is the one the run's read kept), its results
// checked against the result identifiers of the fatigue data, its damage rates weighted by the
// condition's probability and the accumulation time; then the long-term processing (LT_FPROS).
// read: what the run read for the analysis (READ_FATIGUE_CONDITION_FILES: the conditions' key
// lists and the damage of the conditions taken from an earlier run); what it lacks the
// analysis reads from the files. Every file takes FOLDER_PATH in front. The working files
// "fatigue_damage_contributions.dat" and "fatigue_damage_uncertainty.dat" are gone on return.
// No conditions, or a request that cannot be met (FATIGUE_ANALYSIS_REQUEST_PROBLEM), is
// refused before any condition runs. Messages go to the print unit (and the screen unit while
// PROGRESS_FLAG is 1). Status 0; 1 when a condition's analysis time window was not used (its
// warning in the condition's listing, and a warning naming the condition in the print unit);
// or -1 after an error.
void FATIGUE_ANALYSIS(const KeptRead& read, int listing_unit, int screen_unit, int& status);

// The short-term fatigue analysis of the element of FATIGUE_INPUT_DATA under one global
// response time series (helix_fatigue.cpp): the pair "<generic_name>.key"/".ts" (FOLDER_PATH
// in front) is read; for every load case, helix position and hot-spot the stress series is
// formed, its cycles counted and its damage summed, and the short-term processing (ST_FPROS)
// writes the result files named from output_name (".sfd", "_fatigue_life.lis", and the
// distribution, export and plot files the fatigue data ask for). A blank output_name is set
// to generic_name (the caller sees it). The axi-symmetric response of each time step is
// worked out as the stress readers take it: no working file. Called after the SN library and the fatigue data are read and the
// axi-symmetric model is solved. Messages go to the print unit. Status 0 (FATIGUE_TIME_STEPS
// then holds the steps of the analysis window), 1 likewise when the analysis time window was
// not used because the series does not lie in it (the whole series was analysed, with a
// warning block), or -1 after the error block; results of the hot-spots handed on before the
// error stay written. keys: the key list of the pair as the run's read kept it; nullptr: the
// analysis reads the key file.
void HELIX_FATIGUE(std::string& generic_name, std::string& output_name, int listing_unit,
                   int& status, const KeyList* keys = nullptr);

// The reads and files of the run's fatigue steps before its first analysis (the contract of
// AnalysisServices in main/analysis_services.hpp). Each read is made through reads (its status
// text that of read_status_texts.hpp) on INPUT_UNIT, which must be free, and closed again;
// what it writes goes to the unit reads hands it. The files are named as the analyses name
// them, under the switches of the data read. Each returns 0, or -1 when its read failed.
//
// HISTOGRAM_RUN_FILES (histogram_run_files.cpp) reads the histogram file (READ_HISTOGRAM with
// file flag 1) into kept, which CONVERT_HISTOGRAM takes, and adds, as outputs, the class pairs
// "Cycle_Class<k>" (".ts", ".key") that its groups write, the files of an earlier run's
// classes that the conversion removes (pairs above the largest group, results of the classes
// above the last one) and the conditions file; conditions: the class names of the conditions
// file it writes (the last group's), in order.
int HISTOGRAM_RUN_FILES(const std::string& histogram_file, int screen_unit, DataReads& reads,
                        KeptRead& kept, RunFileList& files, std::vector<std::string>& conditions);
// The conditions file that CONVERT_HISTOGRAM writes: "fatigue_condition.inp" with FOLDER_PATH
// in front.
std::string CONVERTER_CONDITIONS_FILE_NAME();
// (fatigue_run_files.cpp) READ_SN_LIBRARY_FILE reads the SN library into SN_CURVE_DATA.
int READ_SN_LIBRARY_FILE(const DataFile& library, DataReads& reads);
// FATIGUE_DATA_RUN_FILES reads the fatigue data into FATIGUE_INPUT_DATA (READ_FATIGUE_DATA,
// after the SN library and the model), what TAKE_FATIGUE_DATA needs into kept, and adds the
// plot file of the response tabulation they ask for.
int FATIGUE_DATA_RUN_FILES(const DataFile& data, DataReads& reads, KeptRead& kept,
                           RunFileList& files);
// The files of the short-term analysis of one global response (HELIX_FATIGUE_RUN_FILES of the
// pair, its outputs named after it), after the fatigue data.
void GLOBAL_RESPONSE_FATIGUE_RUN_FILES(const std::string& global_response_file, RunFileList& files);
// FATIGUE_CONDITIONS_RUN_FILES reads the conditions file into FATIGUE_CONDITION_DATA (its
// messages on the screen unit too while PROGRESS_FLAG is 1) and adds, after the fatigue data,
// for each condition analysed its listing "<name>.log", its global response pair (inputs) and
// the outputs of its HELIX_FATIGUE, for each condition taken from an earlier run its ".sfd"
// and, with cycle distributions, its "_cycles.dis" (inputs), then the outputs of the long-term
// processing and its working files. made_conditions (not nullptr): the conditions of a
// conditions file that the run's histogram converter writes, all analysed, taken in place of
// reading the file, which their step reads when it is written; their pairs are outputs of the
// run, not inputs.
int FATIGUE_CONDITIONS_RUN_FILES(const DataFile& conditions,
                                 const std::vector<std::string>* made_conditions, int screen_unit,
                                 DataReads& reads, RunFileList& files);
// The reads of the fatigue analysis' steps (fatigue_condition_reads.cpp), after the fatigue
// data and the conditions, into kept. READ_FATIGUE_CONDITION_FILES (for FATIGUE_ANALYSIS,
// FatigueConditionsRead): the request's problem (FATIGUE_ANALYSIS_REQUEST_PROBLEM, a failed
// read of the conditions naming the data and the conditions files); the key file of every
// condition analysed with its series file (READ_CONDITION_KEYS: each load case's series of
// the fatigue data looked up); the damage file of every condition taken from an earlier run
// and, with cycle distributions, its distribution file checked against it. Nothing when no
// condition was read (those of the run's converter, read in their step).
// READ_GLOBAL_RESPONSE_KEYS (for HELIX_FATIGUE, ConditionKeys): the key file of the global
// response and its series file, likewise.
void READ_FATIGUE_CONDITION_FILES(const DataFile& data, const DataFile& conditions,
                                  DataReads& reads, KeptRead& kept);
void READ_GLOBAL_RESPONSE_KEYS(const std::string& global_response_file, DataReads& reads,
                               KeptRead& kept);
// The working files of the fatigue analysis, which no input of any run may be: the damage
// contributions file and its twin (FOLDER_PATH in front).
void FATIGUE_WORKING_FILES(RunFileList& files);
