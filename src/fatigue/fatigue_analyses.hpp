#pragma once
// The fatigue readers and analyses that the main program calls.
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/kept_read.hpp"
#include "framework/run_file_list.hpp"
#include "framework/reader/main_input_run.hpp"
#include "framework/reader/trace_lines.hpp"
#include "numerics/store/condition_keys.hpp"
#include "numerics/store/key_list.hpp"

// What the run's fatigue reads keep (their headers in the folders of their readers).
struct HistogramRead;          // histogram/histogram_reader.hpp
struct FatigueDataRead;        // input/fatigue_data_read.hpp
struct FatigueConditionsRead;  // long_term/fatigue_condition_reads.hpp
// What a short-term analysis wrote (short_term/short_term_processing.hpp).
struct ShortTermWritten;

// The histogram converter (histogram_to_timeseries.cpp): READ_HISTOGRAM reads the histogram
// of curvature cycles of the named file into read (made anew), its banner, its warnings and
// its error block on the print unit (and on the screen unit while PROGRESS_FLAG is 1);
// file_flag 1: a file of its own (FOLDER_PATH in front; unrecognised lines are warned); 0: the
// main input file. Status 0; 1 when unrecognised lines, or text beyond a line's values, were
// warned of and passed over; or -1 after an error (the read then holds no group). A keyword of
// the file, or of the main input (main_input_keywords), where values stand is a read error.
// CONVERT_HISTOGRAM converts the groups that read holds (nullptr: no histogram was read, an
// error), in turn: each bin becomes the global response pair "Cycle_Class<bin>" (".ts" and ".key": time,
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
                    int screen_unit, HistogramRead& read, int& status,
                    reader::InputFile::KeywordTest main_input_keywords = nullptr);
void CONVERT_HISTOGRAM(const HistogramRead* read, int listing_unit, int screen_unit, int& status);
void HISTOGRAM_TO_TIMESERIES(int input_unit, int listing_unit, int file_flag, std::string& name,
                             int screen_unit, int& status);

// Reads the SN library file into SN_CURVE_DATA (sn_library_reader.cpp), or appends its curves
// to curves. file_flag 1: a file of its own, which takes FOLDER_PATH in front and whose
// unrecognised lines are warned and make it fail at "END"; 0: the SN groups stand in the main
// input file, whose other lines are passed over. With print_switch 1 the summary of all curves
// is printed at "END". Messages go to the print unit. Status 0; 1 after the warnings of the
// main input file's lines that no reader of it takes (flag 0,
// framework/reader/main_input_lines.hpp) or of text beyond a line's values; or -1 after an
// error (the curves read before stay). A keyword of the library, or of the main input
// (main_input_keywords: its keyword test; none without a main input), where an identifier or
// values stand is a read error naming it.
// The fatigue readers get, with flag 0, the path the main input file was opened with: they
// open it as it stands, without FOLDER_PATH in front.
void READ_SN_LIBRARY(int input_unit, int listing_unit, int file_flag, std::string& name,
                     int print_switch, int& status);
void READ_SN_LIBRARY(int input_unit, int listing_unit, int file_flag, std::string& name,
                     SnCurveData& curves, int& status,
                     reader::InputFile::KeywordTest main_input_keywords = nullptr);

// Reads the fatigue data file into read (FatigueDataRead of input/fatigue_data_read.hpp, made
// anew: the data and what the step that takes them needs besides; read_fatigue_input.cpp),
// checks the data against the cross-section model, sn_curves (the SN library read before) and
// what the main input says of the run (run: in a run without a model the element's layer line
// is refused naming the switch; where the run accumulates the conditions of a conditions file,
// cycle distributions of fewer than 3 fixed classes are refused at their line), completes them
// (hot-spots included) and sizes and zeroes the result tables.
// file_flag 1: a file of its own, which takes FOLDER_PATH in front and whose lines that are no
// keyword are warned and make it fail at "END"; 0: the data stand in the main input file
// (name: the path it was opened with), whose other lines are passed over. Messages go to the
// print unit only: the banner, the warnings and the error block. Status 0; 1 after the
// warnings of the main input file's lines that no reader of it takes (flag 0), of text beyond
// a line's values, or of values that the run does not use (input/unused_fatigue_values.hpp,
// judged by run.uses: the run's held ends and analyses; the default, ends free); or -1 after
// the open-error, read-error or error message; the result tables are then left empty, and read
// holds what the lines before gave. A keyword of the data, or of the main input
// (run.main_input_keywords), where a value, a name or an identifier stands is a read error.
void READ_FATIGUE_DATA(int input_unit, int listing_unit, int file_flag, std::string& name,
                       const SnCurveData& sn_curves, const MainInputRun& run,
                       FatigueDataRead& read, int& status);
// The fatigue data of a read that passed, taken for the analysis (take_fatigue_data.cpp): the
// data become FATIGUE_INPUT_DATA and the table the file gave ARETAB_TABLE; the parameter
// summary, the hot-spots and the load cases are printed; the response tabulation the file
// asks for is made (it needs the axi-symmetric model solved). Status 0, or -1 after the error
// block of a tabulation that failed, or of no read (read nullptr).
void TAKE_FATIGUE_DATA(const FatigueDataRead* read, int listing_unit, int& status);
// READ_FATIGUE_DATA (against SN_CURVE_DATA, in a run with a model and no conditions
// accumulated) and, when it passed, TAKE_FATIGUE_DATA on the same print unit: the data read
// and taken at once, as the run does in two steps (status: the read's, or -1 after an error
// of either).
void READ_FATIGUE_INPUT(int input_unit, int listing_unit, int file_flag, std::string& name,
                        int screen_unit, int& status);

// Reads the short-term fatigue conditions into FATIGUE_CONDITION_DATA, normalises their
// weights and prints the condition table (fatigue_conditions_reader.cpp). file_flag 1: a file
// of its own (FOLDER_PATH in front; unrecognised lines are warned); 0: the main input file,
// whose other lines are passed over. Messages go to the print unit, and to the screen unit
// while PROGRESS_FLAG is 1; the line "IUALT=" of an uncertainty assessment goes to the screen
// unit whatever the flag. A negative unit gets nothing. Status 0; 1 when unrecognised lines
// were warned of and passed over (with flag 0, the main input file's lines that no reader of
// it takes), or text beyond a line's values; or -1 after an error (a line that leaves out a
// value, a condition's probability or its wave height or period, is one, and so is a file that
// gives no condition before "END", and a keyword of the file, or of the main input
// (main_input_keywords), where a value or a name stands). Note: the name comes before the
// flag. The second form reads into conditions, the names checked against the file endings of
// the fatigue data given (CONDITION_NAME_ENDING); the first into FATIGUE_CONDITION_DATA under
// FATIGUE_INPUT_DATA.
void READ_FATIGUE_CONDITIONS(int input_unit, int listing_unit, std::string& name, int file_flag,
                             int screen_unit, int& status);
void READ_FATIGUE_CONDITIONS(int input_unit, int listing_unit, std::string& name, int file_flag,
                             int screen_unit, const FatigueInputData& fatigue_data,
                             FatigueConditionData& conditions, int& status,
                             reader::InputFile::KeywordTest main_input_keywords = nullptr);

// The keywords of the files that these readers take, spellings of one keyword included (for
// the input reference and its test): the conditions file's (before "END"), the SN library's
// curve groups and the histogram file's.
std::vector<std::string_view> FATIGUE_CONDITIONS_KEYWORDS();
std::vector<std::string_view> SN_LIBRARY_KEYWORDS();
std::vector<std::string_view> HISTOGRAM_KEYWORDS();

// The fatigue analysis over the conditions of FATIGUE_CONDITION_DATA
// (fatigue_analysis_driver.cpp). A condition to be analysed gets its listing "<name>.log" and
// one HELIX_FATIGUE, which writes "<name>.sfd" and hands on its damage as a read of that file
// takes it; every condition's damage (that of a condition taken from an earlier run the one the
// run's read kept, that of one an earlier step wrote read from its "<name>.sfd") has its results
// checked against the result identifiers of the fatigue data, its damage rates weighted by the
// condition's probability and the accumulation time; then the long-term processing (LT_FPROS).
// read: what the run read for the analysis (READ_FATIGUE_CONDITION_FILES: the conditions' key
// lists and the damage of the conditions taken from an earlier run); nullptr, or a condition
// analysed whose key list it lacks, is an error. Every file takes FOLDER_PATH in front. The working files
// "fatigue_damage_contributions.dat" and "fatigue_damage_uncertainty.dat" are gone on return.
// No conditions, or a request that cannot be met (FATIGUE_ANALYSIS_REQUEST_PROBLEM), is
// refused before any condition runs. Messages go to the print unit (and the screen unit while
// PROGRESS_FLAG is 1). Status 0; 1 when a condition's analysis time window was not used (its
// warning in the condition's listing, and a warning naming the condition in the print unit);
// or -1 after an error. histogram: what the run's histogram converter read (none: no
// converter), whose bin the error of a class's condition names as the value behind it.
void FATIGUE_ANALYSIS(const FatigueConditionsRead* read, int listing_unit, int screen_unit,
                      int& status, const HistogramRead* histogram = nullptr);

// The short-term fatigue analysis of the element of FATIGUE_INPUT_DATA under one global
// response time series (helix_fatigue.cpp): the series of the pair "<generic_name>.key"/".ts"
// (FOLDER_PATH in front) is read; for every load case, helix position and hot-spot the stress series is
// formed, its cycles counted and its damage summed, and the short-term processing (ST_FPROS)
// writes the result files named from output_name (".sfd", "_fatigue_life.lis", and the
// distribution, export and plot files the fatigue data ask for). A blank output_name is set
// to generic_name (the caller sees it). The axi-symmetric response of each time step is
// worked out as the stress readers take it: no working file. Called after the SN library and the fatigue data are read and the
// axi-symmetric model is solved. Messages go to the print unit. Status 0 (FATIGUE_TIME_STEPS
// then holds the steps of the analysis window), 1 likewise when the analysis time window was
// not used because it lies outside the series (the whole series was analysed, with a warning
// block), or -1 after the error block; results of the hot-spots handed on before the
// error stay written. kept: the key list and the series file of the pair as the run's read
// kept them (READ_CONDITION_KEYS); nullptr is an error. written, when given and the status is
// 0 or 1: what the damage and distribution files hold as a read of them takes it, with their
// check sums (ShortTermWritten of short_term/short_term_processing.hpp), and the series' times
// where the window given took the whole series, for the trace (CONDITION_TRACE_LINES), so that
// the caller reads neither file back; when the status is -1, the lines of the error block (its failure).
void HELIX_FATIGUE(std::string& generic_name, std::string& output_name, int listing_unit,
                   int& status, const KeptCondition* kept, ShortTermWritten* written = nullptr);
// HELIX_FATIGUE of one global response as the run's step makes it
// (short_term/global_response_fatigue.cpp), then, when it did not fail, the trace of its
// damage ("<output_name>_trace.txt", WRITE_CONDITION_TRACE of files/condition_trace.hpp) with
// the data lines that the fatigue data's read kept (read) and the conditions' line of
// FATIGUE_CONDITION_DATA, the window as the analysis took it (CONDITION_TRACE_LINES), as the
// analysis of a condition writes it, so that no earlier trace
// stands beside the damage. read nullptr, or a trace that cannot be written, is an error
// (status -1 after its block on the print unit).
void GLOBAL_RESPONSE_FATIGUE(const KeptCondition* kept, const FatigueDataRead* read,
                             std::string& generic_name, std::string& output_name, int listing_unit,
                             int& status);

// The reads, takes and files of the run's fatigue steps (the contract of AnalysisServices in
// main/analysis_services.hpp). Each read is made through reads (its status text that of
// read_status_texts.hpp) on INPUT_UNIT, which must be free, and closed again; what it writes
// goes to the unit reads hands it; what it read it keeps in kept for the step's lister and
// call and for the reads of the steps after it, which get it explicitly. A take puts a kept
// read into the data area the analysis works on; given none (nullptr), it writes an error
// block and fails. A lister opens nothing: it names the files as the analyses name them,
// under the switches of the data kept (nullptr: no read, the files that any data may ask for).
//
// The histogram converter (histogram_file_read.cpp, histogram_run_files.cpp):
// READ_HISTOGRAM_FILE reads the histogram file (READ_HISTOGRAM with file flag 1; a read that
// fails keeps nothing); HISTOGRAM_CONDITIONS gives the class names of the conditions file that
// the conversion writes (the last group's), in order; HISTOGRAM_RUN_FILES
// adds, as outputs, the class pairs "Cycle_Class<k>" (".ts", ".key") that its groups write,
// the files of an earlier run's classes that the conversion removes (pairs above the largest
// group, results of the classes above the last one) and the conditions file.
int READ_HISTOGRAM_FILE(const std::string& histogram_file, int screen_unit, DataReads& reads,
                        Kept<HistogramRead>& kept,
                        reader::InputFile::KeywordTest main_input_keywords = nullptr);
std::vector<std::string> HISTOGRAM_CONDITIONS(const HistogramRead* read);
void HISTOGRAM_RUN_FILES(const HistogramRead* read, RunFileList& files);
// The conditions file that CONVERT_HISTOGRAM writes: "fatigue_condition.inp" with FOLDER_PATH
// in front.
std::string CONVERTER_CONDITIONS_FILE_NAME();
// (fatigue_step_reads.cpp; the listers in fatigue_run_files.cpp) READ_SN_LIBRARY_FILE reads
// the SN library into kept; TAKE_SN_CURVES makes the curves SN_CURVE_DATA. The readers of the
// SN library, the conditions and the histogram get the main input's keyword test
// (main_input_keywords; none in a read without a main input): none of its keywords is read as
// a value or a name of their files.
int READ_SN_LIBRARY_FILE(const DataFile& library, DataReads& reads, Kept<SnCurveData>& kept,
                         reader::InputFile::KeywordTest main_input_keywords = nullptr);
void TAKE_SN_CURVES(const SnCurveData* curves, int listing_unit, int& status);
// READ_FATIGUE_DATA_FILE reads the fatigue data (READ_FATIGUE_DATA, after the model) against
// the SN curves read before (nullptr: none) and what the main input says of the run into kept,
// which TAKE_FATIGUE_DATA takes, with the data lines of the conditions' traces that a read that
// passed gives (FATIGUE_DATA_TRACE_LINES of fatigue/files/condition_trace_lines.hpp:
// main_input.trace_lines, the values that the main program's axi-symmetric analysis and the
// fatigue take from the main input, then those of the data, the SN curve and the model, the
// values that the run does not use by main_input.uses taken as the run takes them);
// FATIGUE_DATA_RUN_FILES adds the plot file of the response tabulation, an output to clear
// (OutputFate::Cleared) when the data do not ask for it.
int READ_FATIGUE_DATA_FILE(const DataFile& data, const SnCurveData* sn_curves,
                           const MainInputRun& main_input, DataReads& reads,
                           Kept<FatigueDataRead>& kept);
void FATIGUE_DATA_RUN_FILES(const FatigueDataRead* data, RunFileList& files);
// The files of the short-term analysis of one global response under the fatigue data
// (HELIX_FATIGUE_RUN_FILES of the pair, its outputs named after it).
void GLOBAL_RESPONSE_FATIGUE_RUN_FILES(const std::string& global_response_file,
                                       const FatigueDataRead* data, RunFileList& files);
// READ_FATIGUE_CONDITIONS_FILE reads the conditions file (READ_FATIGUE_CONDITIONS under the
// fatigue data read; its messages on the screen unit too while PROGRESS_FLAG is 1) into kept;
// TAKE_FATIGUE_CONDITIONS makes them FATIGUE_CONDITION_DATA. FATIGUE_CONDITIONS_RUN_FILES
// adds, under the fatigue data, for each condition analysed its listing "<name>.log", its
// global response pair (inputs) and the outputs of its HELIX_FATIGUE, for each condition taken
// from an earlier run its ".sfd" and, with cycle distributions, its "_cycles.dis" (inputs),
// then the outputs of the long-term processing and its working files; the outputs of fixed
// names that the data leave off are outputs to clear. made_by_converter (not
// nullptr): the histogram read of the run's converter, which writes the conditions file; its
// classes are the conditions, all analysed, and their pairs are outputs of the run, not
// inputs (the conditions file is then read in its step, once written).
int READ_FATIGUE_CONDITIONS_FILE(const DataFile& conditions, const FatigueDataRead* data,
                                 int screen_unit, DataReads& reads,
                                 Kept<FatigueConditionData>& kept,
                                 reader::InputFile::KeywordTest main_input_keywords = nullptr);
void TAKE_FATIGUE_CONDITIONS(const FatigueConditionData* conditions, int listing_unit,
                             int& status);
// Whether the fatigue analysis of the data that the read kept needs the model solved by the
// axi-symmetric analysis: unless the data give a table of the response and ask for no
// tabulation. A condition taken from an earlier run needs it too: its damage was made with the
// solved model, and the run of these data over all the conditions, whose result a combination
// must be, solves it. data nullptr (not read): needed.
bool FATIGUE_NEEDS_AXISYM_SOLUTION(const FatigueDataRead* data);
void FATIGUE_CONDITIONS_RUN_FILES(const FatigueDataRead* data,
                                  const FatigueConditionData* conditions,
                                  const HistogramRead* made_by_converter, RunFileList& files);
// The reads of the fatigue analysis' steps (fatigue_condition_reads.cpp), after the fatigue
// data and the conditions. READ_FATIGUE_CONDITION_FILES (for FATIGUE_ANALYSIS): the request's
// problem (FATIGUE_ANALYSIS_REQUEST_PROBLEM, a failed read of the conditions naming the data
// and the conditions files); the key file of every condition analysed with its series file
// (READ_CONDITION_KEYS: each load case's series of the fatigue data looked up); the trace and
// the damage file of every condition taken from an earlier run (READ_EARLIER_CONDITIONS, the
// trace against the data and the SN curves read) and, with cycle distributions, its
// distribution file checked against it. Conditions not read (those of the run's converter,
// read in their step) are left alone. READ_FATIGUE_CONDITION_KEYS: the key files of the conditions analysed that kept does not hold yet (those whose files a step of the run
// writes, read in the analysis' turn once written); its status.
// READ_GLOBAL_RESPONSE_KEYS (for HELIX_FATIGUE): the key file of the global response and its
// series file, likewise, unless kept holds it; its status.
void READ_FATIGUE_CONDITION_FILES(const DataFile& data, const DataFile& conditions,
                                  const SnCurveData* sn_curves, const FatigueDataRead* fatigue_data,
                                  const FatigueConditionData* conditions_read, DataReads& reads,
                                  Kept<FatigueConditionsRead>& kept);
int READ_FATIGUE_CONDITION_KEYS(const FatigueDataRead* fatigue_data,
                                const FatigueConditionData* conditions, DataReads& reads,
                                Kept<FatigueConditionsRead>& kept);
int READ_GLOBAL_RESPONSE_KEYS(const std::string& global_response_file,
                              const FatigueDataRead* fatigue_data, DataReads& reads,
                              Kept<ConditionKeys>& kept);
// The working files of the fatigue analysis, which no input of any run may be: the damage
// contributions file and its twin (FOLDER_PATH in front).
void FATIGUE_WORKING_FILES(RunFileList& files);
