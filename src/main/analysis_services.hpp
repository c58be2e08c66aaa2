#pragma once
// The one seam through which the main program reaches the readers and analyses of the
// other subsystems. The program uses the subsystems' own routines; tests put recording
// fakes in their place.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/kept_read.hpp"
#include "framework/run_file_list.hpp"

struct AnalysisServices {
  std::function<void(int&, int, std::string&, int, int, int&)> READ_CROSS_SECTION;
  std::function<void(int, int, std::string&, int, int, int&)> READ_THERMAL_LOADS;
  std::function<void(int, double&, double&, int*, int, int, int, int&, int)> RIZODO3;
  std::function<void(int, int, double, double, int, int, int&)> ARETAB;
  std::function<void(const double*, const double*, const double*, double, int, int, int&, int)>
      CROSS_SECTION_BENDING;
  std::function<void(const double*, const double*, int, int, int, int, const double*, int, double,
                     const KeptRead&, int, int&)>
      STRESS_TABULATION;
  std::function<void(double, double, double, double, double, int, double, int, int, int, int,
                     double, double, int, int&)>
      HELIX_BENDING;
  std::function<void(const KeptRead&, double, double, double, double, int, int, int, int, int&)>
      HELIX_TS_BENDING;
  std::function<void(double, double, double, double, double, int, double, double, int, int, int,
                     int, double, double, int, int&)>
      HELIX_BITUMEN_BENDING;
  std::function<void(const double*, int, int, int, int&)> CYLINDER_STRESS_COMPONENTS;
  std::function<void(const KeptRead&, int, int, int&)> CONVERT_HISTOGRAM;
  std::function<void(const KeptRead&, int, int&)> TAKE_FATIGUE_DATA;
  std::function<void(int, int, std::string&, int, int, int&)> READ_FATIGUE_CONDITIONS;
  std::function<void(const KeptRead&, int, int, int&)> FATIGUE_ANALYSIS;
  std::function<void(const KeptRead&, std::string&, std::string&, int, int&)> HELIX_FATIGUE;
  std::function<void(const KeptRead&, int, int&)> READ_EXTREME_ANALYSIS_INPUT;
  std::function<void(int, int, int&)> EXTREME_ANALYSIS;
  std::function<void(const KeptRead&, int, int&)> READ_TCP_EXTREME_ANALYSIS_INPUT;
  std::function<void(int, int, int&)> TCP_EXTREME_ANALYSIS;
  std::function<void(const KeptRead&, int, int&)> MODAL_DAMPING;

  // The steps' reads before the run's first analysis (main/run_steps.hpp, main/read_phase.hpp):
  // each reads the data files of its step through reads (framework/data_reads.hpp) with the
  // reader its analysis uses and leaves what it read in kept for its call, going on from what
  // the step's lister read into kept. The checks of what a group of the main input names
  // against the model read give why the analysis cannot take it (empty: it can).
  std::function<std::string(int layer, int component)> ARETAB_COMPONENT_PROBLEM;
  std::function<std::string(int layer, int component)> HELIX_BENDING_COMPONENT_PROBLEM;
  std::function<std::string(int layer, int component)> HELIX_BITUMEN_BENDING_COMPONENT_PROBLEM;
  std::function<void(DataReads& reads, KeptRead& kept)> READ_COMPONENT_CAPACITY_CURVES;
  std::function<void(std::string_view time_series_file, DataReads& reads, KeptRead& kept)>
      READ_HELIX_TS_SERIES;
  std::function<void(DataReads& reads, KeptRead& kept)> READ_EXTREME_DATA;
  std::function<void(std::string_view main_input_name, int group_line, DataReads& reads,
                     KeptRead& kept)>
      READ_TCP_EXTREME_DATA;
  std::function<void(std::string_view eigenmode_file, std::string_view main_input_name,
                     DataReads& reads, KeptRead& kept)>
      READ_EIGENMODES;
  // The fatigue analysis of the conditions (the key files of those analysed, the damage and
  // distribution files of those taken from an earlier run) and of one global response (its
  // key file), after the fatigue data and the conditions.
  std::function<void(const DataFile& data, const DataFile& conditions, DataReads& reads,
                     KeptRead& kept)>
      READ_FATIGUE_CONDITION_FILES;
  std::function<void(const std::string& global_response_file, DataReads& reads, KeptRead& kept)>
      READ_GLOBAL_RESPONSE_KEYS;

  // The files of the steps, found before the first analysis (see framework/run_file_list.hpp
  // and main/run_file_plan.hpp): each step's lister adds the files its step writes, under
  // fixed names (from the one place where its analysis names them) and under names built from
  // input text (per condition, per class, exports), its working files, and the names its data
  // files hold; the main program adds the data files themselves. A lister that reads its
  // step's data file for the names it holds reads it through reads into kept (StepListing),
  // its messages held: that read is the step's read of the file, which the read phase
  // reports and the step's read goes on from. The scanners read on INPUT_UNIT, which must be
  // free (the main input closed), and leave it closed. Status 0, or -1 when a data file cannot
  // be read: the names it holds stay unknown (what was found before stays added, and the
  // outputs of fixed names it may ask for), and the read phase reports the error.
  //
  // The steps whose files follow from the main input alone: the response tabulation, the
  // helix, time-series and bitumen bending analyses and the modal damping
  // (MODAL_DAMPING_INPUT).
  std::function<void(RunFileList& files)> ARETAB_RUN_FILES;
  std::function<void(RunFileList& files)> HELIX_BENDING_RUN_FILES;
  std::function<void(RunFileList& files)> HELIX_TS_BENDING_RUN_FILES;
  std::function<void(RunFileList& files)> HELIX_BITUMEN_BENDING_RUN_FILES;
  std::function<void(RunFileList& files)> MODAL_DAMPING_RUN_FILES;
  //
  // The histogram converter (its file read as a file of its own, FOLDER in front, into kept):
  // its conditions file, the class series it writes and their "Cycle_Class" names, which are
  // the conditions of that file (returned in conditions), and the class series of an earlier
  // run that it removes.
  std::function<int(const std::string& histogram_file, int screen_unit, DataReads& reads,
                    KeptRead& kept, RunFileList& files, std::vector<std::string>& conditions)>
      HISTOGRAM_RUN_FILES;
  // The fatigue analysis, one lister a step, each after the one before: the SN library (read
  // into the curves the fatigue data name), the fatigue data (read into kept too, and the
  // tabulation's plot file), the short-term analysis of one global response, or the conditions
  // file (made_conditions: the conditions of a conditions file that the histogram converter of
  // this run writes, in place of reading it; nullptr otherwise) and the files of the analysis
  // of its conditions.
  std::function<int(const DataFile& library, DataReads& reads)> READ_SN_LIBRARY_FILE;
  std::function<int(const DataFile& data, DataReads& reads, KeptRead& kept, RunFileList& files)>
      FATIGUE_DATA_RUN_FILES;
  std::function<void(const std::string& global_response_file, RunFileList& files)>
      GLOBAL_RESPONSE_FATIGUE_RUN_FILES;
  std::function<int(const DataFile& conditions, const std::vector<std::string>* made_conditions,
                    int screen_unit, DataReads& reads, RunFileList& files)>
      FATIGUE_CONDITIONS_RUN_FILES;
  // The extreme and the TCP extreme analyses, from their data files (read on INPUT_UNIT, which
  // is closed again): the cross-section capacity curve file, the functional load case file
  // and the conditions' global response files, and the utilisation series exports of
  // "UTILISATION TIMESERIES EXPORT", the load combination's plot file, and the working files.
  std::function<int(const DataFile& file, DataReads& reads, KeptRead& kept, RunFileList& files)>
      EXTREME_RUN_FILES;
  std::function<int(const DataFile& file, DataReads& reads, KeptRead& kept, RunFileList& files)>
      TCP_EXTREME_RUN_FILES;
  // The stress tabulation, with its usage factor count and test print: the capacity curve files
  // that the components of the model's helix layers name (the cross-section model read
  // before) and its outputs.
  std::function<void(int usage_factor_count, int test_print, RunFileList& files)>
      STRESS_TABULATION_RUN_FILES;
  // The working files of every analysis, which no input of any run may be, whatever it does.
  std::function<void(RunFileList& files)> WORKING_FILES;
  // The conditions file that the histogram converter writes, as it names it.
  std::function<std::string()> CONVERTER_CONDITIONS_FILE;
};

// The subsystems' own routines.
AnalysisServices PROGRAM_ANALYSIS_SERVICES();
