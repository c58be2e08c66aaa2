#pragma once
// The one seam through which the main program reaches the readers and analyses of the
// other subsystems. The program uses the subsystems' own routines; tests put recording
// fakes in their place.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/bending/modal_damping_input.hpp"
#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/input_value.hpp"
#include "framework/run_file_list.hpp"
#include "framework/reader/main_input_run.hpp"
#include "main/kept_reads.hpp"

struct AnalysisServices {
  std::function<void(int&, int, std::string&, int, int, const MainInputRun&, int&)>
      READ_CROSS_SECTION;
  std::function<void(int, int, std::string&, int, int, reader::InputFile::KeywordTest, int&)>
      READ_THERMAL_LOADS;
  std::function<void(int, double&, double&, int*, int, int, int, int&, int, std::string_view)>
      RIZODO3;
  std::function<void(int, int, double, double, int, int, int&, std::string_view)> ARETAB;
  std::function<void(const double*, const double*, const double*, double, int, int, int&, int,
                     std::string_view)>
      CROSS_SECTION_BENDING;
  std::function<void(const double*, const double*, int, int, int, int, const double*, int, double,
                     const ComponentCapacityCurves*, std::string_view, std::string_view,
                     std::string_view, int, int&, std::span<const InputValue>)>
      STRESS_TABULATION;
  std::function<void(double, double, double, double, double, int, double, int, int, int, int,
                     double, double, int, int&, std::span<const InputValue>)>
      HELIX_BENDING;
  std::function<void(const HelixTimeSeries*, double, double, double, double, int, int, int, int,
                     int&, std::span<const InputValue>)>
      HELIX_TS_BENDING;
  std::function<void(double, double, double, double, double, int, double, double, int, int, int,
                     int, double, double, int, int&, std::span<const InputValue>)>
      HELIX_BITUMEN_BENDING;
  std::function<void(const double*, int, int, int, int&, std::span<const std::string>)>
      CYLINDER_STRESS_COMPONENTS;
  std::function<void(const HistogramRead*, int, int, int&)> CONVERT_HISTOGRAM;
  std::function<void(const FatigueConditionsRead*, int, int, int&, const HistogramRead*)> FATIGUE_ANALYSIS;
  // keys: the key list of the global response as the step's read kept it; data: the fatigue
  // data's read, whose trace lines the analysis's trace holds.
  std::function<void(const ConditionKeys* keys, const FatigueDataRead* data, std::string&,
                     std::string&, int, int&)>
      HELIX_FATIGUE;
  std::function<void(int, int, int&)> EXTREME_ANALYSIS;
  std::function<void(int, int, int&)> TCP_EXTREME_ANALYSIS;
  std::function<void(const ModalDampingInput&, EigenmodeData*, int, int&, std::span<const InputValue>)>
      MODAL_DAMPING;

  // The takes of the reader steps: each puts what its step's read kept into the data area that
  // its analysis works on (listing_unit, status); given nothing (nullptr), it writes an error
  // block and fails. The extreme takes move the data out.
  std::function<void(const SnCurveData*, int, int&)> TAKE_SN_CURVES;
  std::function<void(const FatigueDataRead*, int, int&)> TAKE_FATIGUE_DATA;
  std::function<void(const FatigueConditionData*, int, int&)> TAKE_FATIGUE_CONDITIONS;
  std::function<void(ExtremeRead*, int, int&)> TAKE_EXTREME_DATA;
  std::function<void(TcpExtremeRead*, int, int&)> TAKE_TCP_EXTREME_DATA;

  // The steps' reads before the run's first analysis (main/run_steps.hpp, main/read_phase.hpp),
  // the only opening of the data files before the analyses: each reads the data files of its
  // step through reads (framework/data_reads.hpp) with the reader its analysis uses and keeps
  // what it read in its member of KeptReads (main/kept_reads.hpp), taking what it needs of the
  // reads before it explicitly (nullptr: not read). The checks of what a group of the main
  // input names against the model read give why the analysis cannot take it (empty: it can).
  // The main input's keyword test (main_input_keywords) goes to the readers of data files,
  // which read none of its keywords as a value or a name.
  std::function<std::string(int layer, int component)> ARETAB_COMPONENT_PROBLEM;
  std::function<std::string(int layer, int component)> HELIX_BENDING_COMPONENT_PROBLEM;
  std::function<std::string(int layer, int component)> HELIX_BITUMEN_BENDING_COMPONENT_PROBLEM;
  std::function<std::string(std::string_view level_name, double curvature)>
      TABULATION_CURVATURE_PROBLEM;
  std::function<std::string(bool tension, int usage_factor_count, int test_print, int result_database_switch)>
      TABULATION_LEVELS_FILE;
  std::function<void(DataReads& reads, Kept<ComponentCapacityCurves>& kept,
                     reader::InputFile::KeywordTest main_input_keywords)>
      READ_COMPONENT_CAPACITY_CURVES;
  std::function<void(std::string_view time_series_file, DataReads& reads,
                     Kept<HelixTimeSeries>& kept,
                     reader::InputFile::KeywordTest main_input_keywords)>
      READ_HELIX_TS_SERIES;
  // The histogram converter's file, a file of its own (FOLDER in front).
  std::function<int(const std::string& histogram_file, int screen_unit, DataReads& reads,
                    Kept<HistogramRead>& kept, reader::InputFile::KeywordTest main_input_keywords)>
      READ_HISTOGRAM_FILE;
  // The fatigue analysis, one read a step, each after the one before: the SN library, the
  // fatigue data (against the curves read), the conditions file, the key files of the
  // conditions analysed and the files of those taken from an earlier run, or the key file of
  // one global response. The key reads read only what kept does not hold: the steps' calls
  // make them again for the files that a step of the run writes (reads.made_by_run), once
  // those are written. The readers of the data files get the main input's keyword test
  // (main_input_keywords, MainInputRun::main_input_keywords): none of its keywords is read as
  // a value or a name of their files.
  std::function<int(const DataFile& library, DataReads& reads, Kept<SnCurveData>& kept,
                    reader::InputFile::KeywordTest main_input_keywords)>
      READ_SN_LIBRARY_FILE;
  // main_input: what the main input says of the run (framework/reader/main_input_run.hpp):
  // the values that the axi-symmetric analysis and the fatigue take from it, for the fatigue
  // conditions' traces (MAIN_INPUT_TRACE_LINES of main/axisym_inputs.hpp), the switch of a run
  // without a model, the conditions file whose conditions the run accumulates, and the run's
  // held ends and analyses, by which the read warns of values not used.
  std::function<int(const DataFile& data, const SnCurveData* sn_curves,
                    const MainInputRun& main_input, DataReads& reads,
                    Kept<FatigueDataRead>& kept)>
      READ_FATIGUE_DATA_FILE;
  std::function<int(const DataFile& conditions, const FatigueDataRead* data, int screen_unit,
                    DataReads& reads, Kept<FatigueConditionData>& kept,
                    reader::InputFile::KeywordTest main_input_keywords)>
      READ_FATIGUE_CONDITIONS_FILE;
  std::function<void(const DataFile& data, const DataFile& conditions, const SnCurveData* sn_curves,
                     const FatigueDataRead* fatigue_data, const FatigueConditionData* conditions_read,
                     DataReads& reads, Kept<FatigueConditionsRead>& kept)>
      READ_FATIGUE_CONDITION_FILES;
  std::function<int(const FatigueDataRead* fatigue_data, const FatigueConditionData* conditions,
                    DataReads& reads, Kept<FatigueConditionsRead>& kept)>
      READ_FATIGUE_CONDITION_KEYS;
  std::function<int(const std::string& global_response_file, const FatigueDataRead* data,
                    DataReads& reads, Kept<ConditionKeys>& kept)>
      READ_GLOBAL_RESPONSE_KEYS;
  // The extreme analyses' data files (as their readers get them), with what they name.
  std::function<void(const DataFile& file, DataReads& reads, Kept<ExtremeRead>& kept,
                     reader::InputFile::KeywordTest main_input_keywords)>
      READ_EXTREME_ANALYSIS_INPUT;
  std::function<void(const DataFile& file, std::string_view main_input_name, int group_line,
                     DataReads& reads, Kept<TcpExtremeRead>& kept,
                     reader::InputFile::KeywordTest main_input_keywords)>
      READ_TCP_EXTREME_ANALYSIS_INPUT;
  // Their conditions' key files that the reads did not keep (files a step of the run writes),
  // which their steps' calls read in their turn.
  std::function<int(ExtremeRead* read, DataReads& reads)> READ_EXTREME_CONDITION_KEYS;
  std::function<int(TcpExtremeRead* read, DataReads& reads)> READ_TCP_EXTREME_CONDITION_KEYS;
  // What the fatigue and extreme analyses need, by what their reads kept (main/run_steps.hpp):
  // whether the fatigue analysis needs the model solved by the axi-symmetric analysis; whether
  // the extreme analysis takes the capacity curve of the run's stress tabulation.
  std::function<bool(const FatigueDataRead* data)> FATIGUE_NEEDS_AXISYM_SOLUTION;
  std::function<bool(const ExtremeRead* read)> EXTREME_TAKES_TABULATED_CURVE;
  // The eigenmode file on the grid that the modal damping's values ask for, and the modes to
  // plot against it (a mode beyond the file's a read error of the group's line,
  // main_input_name as the run names it).
  std::function<void(std::string_view eigenmode_file, const ModalDampingInput& input,
                     std::string_view main_input_name, DataReads& reads,
                     Kept<EigenmodeData>& kept, reader::InputFile::KeywordTest main_input_keywords)>
      READ_EIGENMODES;

  // The files of the steps, found before the first analysis (see framework/run_file_list.hpp
  // and main/run_file_plan.hpp): each step's lister adds the files its step writes, under
  // fixed names (from the one place where its analysis names them) and under names built from
  // input text (per condition, per class, exports), its working files, and the names its data
  // files hold, from what the step's read kept (nullptr: not read; the lister then adds what
  // any data may ask for); the main program adds the data files themselves. A lister opens no
  // file and changes nothing.
  //
  // The steps whose files follow from the main input alone: the response tabulation, the
  // helix, time-series and bitumen bending analyses, and the modal damping (from its values in
  // the run's setup).
  std::function<void(RunFileList& files)> ARETAB_RUN_FILES;
  std::function<void(RunFileList& files)> HELIX_BENDING_RUN_FILES;
  std::function<void(RunFileList& files)> HELIX_TS_BENDING_RUN_FILES;
  std::function<void(RunFileList& files)> HELIX_BITUMEN_BENDING_RUN_FILES;
  std::function<void(const ModalDampingInput& input, RunFileList& files)> MODAL_DAMPING_RUN_FILES;
  // The histogram converter: its conditions file, the class series it writes and the class
  // series of an earlier run that it removes.
  std::function<void(const HistogramRead* read, RunFileList& files)> HISTOGRAM_RUN_FILES;
  // The fatigue analysis: the tabulation's plot file that the fatigue data ask for; the
  // short-term analysis of one global response; or the files of the analysis of the
  // conditions (made_by_converter: the histogram read of the run's converter when it writes
  // the conditions file, else nullptr).
  std::function<void(const FatigueDataRead* data, RunFileList& files)> FATIGUE_DATA_RUN_FILES;
  std::function<void(const std::string& global_response_file, const FatigueDataRead* data,
                     RunFileList& files)>
      GLOBAL_RESPONSE_FATIGUE_RUN_FILES;
  std::function<void(const FatigueDataRead* data, const FatigueConditionData* conditions,
                     const HistogramRead* made_by_converter, RunFileList& files)>
      FATIGUE_CONDITIONS_RUN_FILES;
  // The extreme and the TCP extreme analyses: the cross-section capacity curve file, the
  // functional load case file and the conditions' global response files, and the utilisation
  // series exports of "UTILISATION TIMESERIES EXPORT", the load combination's plot file, and
  // the working files.
  std::function<void(const ExtremeRead* read, RunFileList& files)> EXTREME_RUN_FILES;
  std::function<void(const TcpExtremeRead* read, RunFileList& files)> TCP_EXTREME_RUN_FILES;
  // The stress tabulation, from what its read kept of the model, with its usage factor count,
  // test print and result database switch: the capacity curve files that the components of
  // the model's helix layers name and its outputs.
  std::function<void(const ComponentCapacityCurves* read, int usage_factor_count, int test_print,
                     int result_database_switch, RunFileList& files)>
      STRESS_TABULATION_RUN_FILES;
  // The working files of every analysis, which no input of any run may be, whatever it does.
  std::function<void(RunFileList& files)> WORKING_FILES;
  // The conditions file that the histogram converter writes, as it names it.
  std::function<std::string()> CONVERTER_CONDITIONS_FILE;
};

// The subsystems' own routines.
AnalysisServices PROGRAM_ANALYSIS_SERVICES();
