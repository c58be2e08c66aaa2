#pragma once
// The files of one short-term helix fatigue analysis, named from its generic and output
// names, and which of them the fatigue data ask for (the analysis's: FATIGUE_INPUT_DATA; the
// run's listers: the data its read kept): the one list that the analysis opens its files by
// and that the run's list of its files is made from.
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "framework/run_file_list.hpp"

// The result files of the short-term processing under an output name (FOLDER_PATH in front).
// A file that the fatigue data do not ask for has an empty name.
struct ShortTermFileNames {
  std::string damage;            // ".sfd", always
  std::string distribution;      // "_cycles.dis", with CYCLE_DISTRIBUTION
  std::string cycles_listing;    // "_cycles.lis", with CYCLE_DISTRIBUTION and its printing
  SeriesStoreFiles stress_export;  // "_stress.ts"/".key", with STRESS_EXPORT 1 or 2
  // "_<HELIX_RESPONSE_NAME>.ts"/".key", with HELIX_RESPONSE_EXPORT under the helix model.
  SeriesStoreFiles local_export;
  std::string life_tables;       // "_fatigue_life.lis", always (written at the finish)
};
ShortTermFileNames SHORT_TERM_FILE_NAMES(std::string_view output_name);
ShortTermFileNames SHORT_TERM_FILE_NAMES(const FatigueInputData& f, std::string_view output_name);
// The names of the files of fixed endings that the switches of f leave off (the distribution,
// its listing, the stress export); the others empty.
ShortTermFileNames SHORT_TERM_FILES_NOT_ASKED(const FatigueInputData& f, std::string_view output_name);

// "<output_name>_pf<k>.plo": the plot file of plot request k.
std::string SHORT_TERM_PLOT_FILE_NAME(std::string_view output_name, int k);

// Whether a file of this name (without its folder) is one that the analysis of a condition
// whose output name is output_name writes under some fatigue data, whatever its switches: the
// condition's listing ("<name>.log") and trace, its damage file, cycle distribution and its listing,
// life tables, hot-spot plots ("_pf<k>.plo") and series exports (a store "<name>_<export>",
// the stress export's and the local helix response's of any name).
bool CONDITION_RESULT_FILE(std::string_view output_name, std::string_view file_name);
// The number (from 1) of the first plot request of FATIGUE_INPUT_DATA that names the result
// (icase, ipos, ihot); 0 when none does.
int SHORT_TERM_PLOT_REQUEST(int icase, int ipos, int ihot);
int SHORT_TERM_PLOT_REQUEST(const FatigueInputData& f, int icase, int ipos, int ihot);
// The plot requests whose files an analysis opens: those that name a result of the analysis
// (NCASE x NPOS x NHOT) and are the first to name it, in request order.
std::vector<int> SHORT_TERM_PLOT_REQUESTS();
std::vector<int> SHORT_TERM_PLOT_REQUESTS(const FatigueInputData& f);

// Whether the analysis works out the interpolated response of each step as it reads it
// (AXISYM_RESPONSE_MODE 1 with the response interpolation, without the outer contact
// pressure), from the single-precision tension series; otherwise, with AXISYM_RESPONSE_MODE
// 1, it solves each step's response as it reads it, from the DOUBLE tension series.
bool SHORT_TERM_RESPONSE_IN_MEMORY();
bool SHORT_TERM_RESPONSE_IN_MEMORY(const FatigueInputData& f);

// Adds the files that one HELIX_FATIGUE of generic_name with output_name (blank: generic_name)
// reads and writes under the fatigue data f: the global response pair of the generic name
// (inputs) and the result files of the output name, plots and the trace that its caller writes
// with the damage file included (outputs), and those of fixed endings that f leaves off, as
// outputs to clear (OutputFate::Cleared).
void HELIX_FATIGUE_RUN_FILES(const FatigueInputData& f, std::string_view generic_name,
                             std::string_view output_name, RunFileList& files);
