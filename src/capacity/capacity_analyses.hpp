#pragma once
// The stress tabulation and the extreme-response analyses that the main program calls.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/input_value.hpp"
#include "framework/kept_read.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/run_file_list.hpp"

// What the steps' reads keep (their headers in the folders of their readers).
struct ComponentCapacityCurves;  // tabulation/helix_stress_tabulation.hpp
struct ExtremeRead;              // extreme/extreme_analysis_input.hpp
struct TcpExtremeRead;           // tcp/tcp_extreme_input.hpp

// The stress tabulation: the cylinder layer and helix component stresses over the tension
// levels tension_levels(nt) and the curvature levels curvature_levels(ncurv) (npos helix
// positions, torsional moment of every state), and from those with a stress capacity the
// capacity curve of the cross section for the usage_factor_count usage factors: its listing,
// "cross_section_capacity_curve.dat", "capacity_curve.plo", the result interface blocks
// "CAP SPECIFICATION", "CAP CROSS-SECTION" and "CAP COMPONENTS", and CC_CAPACITY_CURVE_DATA
// for the extreme analysis of the run. With RESULT_DATABASE_SWITCH 1 it writes the result
// database. test_print 1 adds the helix tabulation's plot file. curves: what
// READ_COMPONENT_CAPACITY_CURVES read. tension_levels_place, curvature_levels_place,
// torsional_moment_place: where the input gives the levels and the torsional moment ("line 18
// of riser.inp"; empty: not given), which the error of a solve that fails under them, of a
// result they leave beyond the range of the numbers or of an allowable curvature that they
// leave undefined names. values: the input values behind the tabulation as the input gives
// them, with their places, in this order: the first and the last tension level, the first and
// the last curvature level (as their lines give them; a single level twice), the torsional
// moment; an error names the tension levels by them, and one of a result beyond the range of
// the numbers the one behind it among them; none: the ends of the grids and the moment.
// Every stress over the curvature levels is checked finite before it is listed, recorded or
// interpolated.
// status: 0; 1 after a warning (a curve that needs curvatures beyond the last level, one
// that has no polar form, or a component curve that the curvature levels decide, interpolated
// across a step in which the component goes from stick to slip); -1 after "** Error in routine STRESS_TABULATION **" (the curves not
// read, no axi-symmetric analysis in the run, a tabulation or file that failed).
void STRESS_TABULATION(const double* tension_levels, const double* curvature_levels,
                       int tension_level_count, int curvature_level_count, int npos,
                       int usage_factor_count, const double* usage_factors, int test_print,
                       double torsional_moment, const ComponentCapacityCurves* curves,
                       std::string_view tension_levels_place, std::string_view curvature_levels_place,
                       std::string_view torsional_moment_place, int listing_unit, int& status,
                       std::span<const InputValue> values = {});
// Why the stress tabulation cannot give finite stresses at a curvature level (level_name:
// "last curvature level") of the model read: a tabulated cylinder layer whose bending stress
// there (its modulus times its outer radius times the curvature), of whose square the von Mises
// stress is formed, has a square beyond the range of the numbers (the message names the level,
// the layer and both of its values); empty when none has. For the check of the levels' line
// before the run's analyses.
std::string TABULATION_CURVATURE_PROBLEM(std::string_view level_name, double curvature);
// The first output of the stress tabulation of the model read that holds its levels (the
// tension levels with tension, else the curvature levels) as 4-byte reals, as a message names
// it, with usage_factor_count and test_print as STRESS_TABULATION is handed them and the switch
// of "RESULT DATABASE": "the result database (RESULT DATABASE)" (both grids), "the capacity
// curve plot file capacity_curve.plo" (the tension levels, where the model has a stress
// capacity and a usage factor is given), "the helix stress tabulation plot file
// helix_stress_tabulation.plo" (the tension levels, with a test print and a helix layer); empty
// when none does. For the check of the levels' lines before the run's analyses: a level beyond
// those reals is one that the tabulation cannot write.
std::string TABULATION_LEVELS_FILE(bool tension, int usage_factor_count, int test_print,
                                   int result_database_switch);

// The read of the stress tabulation step before the run's analyses (through reads,
// read_texts::kComponentCurves): the capacity-curve file of every helix component of the
// model that has one (as the model names it, opened as it stands), each once, as the
// tabulation uses it; a file that cannot be opened or read fails with its reader's block, and
// one whose line was warned of (text beyond its values, a likely decimal comma) is read with a
// warning status. main_input_keywords: the main input's keywords, none of which a file reads as
// values (none: a read without a main input). The curves are left in kept for
// STRESS_TABULATION.
void READ_COMPONENT_CAPACITY_CURVES(DataReads& reads, Kept<ComponentCapacityCurves>& kept,
                                    reader::InputFile::KeywordTest main_input_keywords = nullptr);

// The read of the extreme analysis data step before the run's analyses (through reads): the
// data file (file as its reader gets it; read_texts::kExtremeData): its banner, its keyword
// lines up to "END" and, when they are complete, their echo; the cross-section capacity curve
// file that the data name (read_texts::kExtremeData; FOLDER in front), unless a step of the
// run writes it, read and printed; then every condition's key file and series file
// (READ_CONDITION_KEYS: read_texts::kSeriesKeys), each load case's series looked up in each
// key file. What was read stays in kept, after a failure what the lines before it gave. The
// data file's read is READ_WARNING after the warnings of the main input file's lines that no
// reader of it takes (data in the main input file, framework/reader/main_input_lines.hpp), or
// of text beyond a line's values. main_input_keywords: the main input's keyword test (none in a
// read without a main input); none of its keywords, nor of the data, is read as a value or a
// name.
void READ_EXTREME_ANALYSIS_INPUT(const DataFile& file, DataReads& reads, Kept<ExtremeRead>& kept,
                                 reader::InputFile::KeywordTest main_input_keywords = nullptr);
// The key files (with their series files) of the conditions of the data read that it does
// not keep yet: those whose files a step of the run writes, which the read left, read in the
// step's turn once written (nullptr: nothing to read). Returns 0, or the status of the read
// that failed.
int READ_EXTREME_CONDITION_KEYS(ExtremeRead* read, DataReads& reads);
// Whether the extreme analysis data read (nullptr: none) take the capacity curve that the
// run's stress tabulation makes: the curve it leaves, or its file, which the read left.
bool EXTREME_TAKES_TABULATED_CURVE(const ExtremeRead* read);

// The step that takes the extreme analysis data that READ_EXTREME_ANALYSIS_INPUT left in read
// (moved out): puts them into EXTREME_INPUT_DATA and EXTREME_PARAMETERS, and the cross-section
// capacity curve into CC_CAPACITY_CURVE_DATA: the one read before, or now the file that the
// run's stress tabulation wrote, or the curve it left (as its file holds it), printed. status:
// reader::READ_OK (READ_WARNING after the curve file's warning of a line), or
// reader::READ_FAILED after "** Error in READ_EXTREME_ANALYSIS_INPUT **"
// and the reason (no data read, a curve file that cannot be read, no curve).
void TAKE_EXTREME_DATA(ExtremeRead* read, int listing_unit, int& status);

// The extreme response analysis on the data read before. Status 0; 1 when a condition's
// analysis time window was not used (its warning block in the listing); -1 after an error.
void EXTREME_ANALYSIS(int listing_unit, int screen_unit, int& status);

// The read of the composite-pipe extreme analysis data step before the run's analyses (through
// reads): the data file (file as its reader gets it; read_texts::kTcpExtremeData), its banner,
// its keyword lines up to "END" and, when they are complete, the warning of a delamination limit
// state asked for ("Value not used" at the line of the switches, the read's status
// READ_WARNING: the checks do not evaluate it) and their echo; the model checked for
// the composite pipe the analysis needs (a model without it is a read error of group_line of
// the main input file, read_texts::kAnalysisData); the functional load case file
// (read_texts::kFunctionalLoadCases; FOLDER in front) with every load case's functional
// identifier in it; every condition's key and series file (READ_CONDITION_KEYS). What was
// read stays in kept. The data file is read as the extreme analysis data are
// (main_input_keywords likewise).
void READ_TCP_EXTREME_ANALYSIS_INPUT(const DataFile& file, std::string_view main_input_name,
                                     int group_line, DataReads& reads, Kept<TcpExtremeRead>& kept,
                                     reader::InputFile::KeywordTest main_input_keywords = nullptr);
// The same as READ_EXTREME_CONDITION_KEYS for the composite-pipe data.
int READ_TCP_EXTREME_CONDITION_KEYS(TcpExtremeRead* read, DataReads& reads);

// The step that takes the data that READ_TCP_EXTREME_ANALYSIS_INPUT left in read (moved out):
// puts them into EXTREME_INPUT_DATA, TCP_EXTREME_PARAMETERS and TCP_FUNCTIONAL_LOAD_CASES.
// status: reader::READ_OK, or reader::READ_FAILED when nothing was read.
void TAKE_TCP_EXTREME_DATA(TcpExtremeRead* read, int listing_unit, int& status);

// The keywords of the extreme analysis data and of the composite-pipe extreme analysis data,
// spellings of one keyword included (for the input reference and its test).
std::vector<std::string_view> EXTREME_DATA_KEYWORDS();
std::vector<std::string_view> TCP_EXTREME_DATA_KEYWORDS();

// The composite-pipe load-and-resistance-factor checks on the data read before (a
// delamination limit state asked for, which is not evaluated, gets utilisations of 0; its read
// warned of it). Status 0; 1 after a warning (a condition's analysis time window not used); -1
// after an error.
void TCP_EXTREME_ANALYSIS(int listing_unit, int screen_unit, int& status);

// The files of these steps, for the run's list of its files before its first analysis (the
// contract of AnalysisServices). Nothing is written on any unit and no file is opened.
//
// The extreme analysis, from what its read kept (nullptr: none read): as inputs the
// cross-section capacity curve file that the data name and the global response key and series
// files of their conditions, and as outputs the load combination's plot file when the data ask
// for cases to output (or were not read whole), and with "UTILISATION TIMESERIES EXPORT" the
// export files of every condition.
void EXTREME_RUN_FILES(const ExtremeRead* read, RunFileList& files);
// The composite-pipe extreme analysis, alike: the functional load case file and the
// conditions' global response files, as inputs, and its working files.
void TCP_EXTREME_RUN_FILES(const TcpExtremeRead* read, RunFileList& files);
// The stress tabulation, from what its read kept of the model (read; nullptr: not read yet),
// with usage_factor_count and test_print as STRESS_TABULATION is handed them and the switch
// of "RESULT DATABASE": the capacity-curve files of the model's helix components that the
// helix stress tabulation reads, as inputs, and as outputs the result database, the helix
// tabulation's plot file, and the capacity curve files of the cross section with the working
// file they are made through; not read, every output that the tabulation of some model
// writes. An output that the tabulation does not write is one to clear
// (OutputFate::Cleared): an earlier run's file of it does not stay beside this run's results.
void STRESS_TABULATION_RUN_FILES(const ComponentCapacityCurves* read, int usage_factor_count,
                                 int test_print, int result_database_switch, RunFileList& files);
// The working files of the capacity analyses' own, which no input of any run may be: the
// element capacity curves, and the composite-pipe checks' displacement, stress and strain
// files (FOLDER in front).
void CAPACITY_WORKING_FILES(RunFileList& files);
