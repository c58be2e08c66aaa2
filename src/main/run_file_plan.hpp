#pragma once
// The run's file plan: every file a run reads and writes, known before its first analysis,
// and the stages in which the run acts on them, in this order:
//   1. note_main_input        after the keyword loop (one that failed too): the main input
//                             and the data files it names are inputs, which the held start-up
//                             files leave alone (run_files/held_run_files.hpp);
//   2. check_before_reading   before the first data file is read: the files of every step that
//                             its lister finds without the cross-section model are gathered
//                             and checked (below), so that a data file named like an output is
//                             refused rather than read;
//   3. complete               after the model: the files of the steps whose listers need it
//                             are gathered, the steps the model does not let the run take are
//                             known (their outputs are cleared, not written), and the plan is
//                             checked and its folders locked; the run then reads its data
//                             (read_phase.hpp), so that a data file that cannot be read ends
//                             the run before its analyses;
//   4. replace_record         the run's record replaces the earlier one as one, then the other
//                             start-up files are written. The record is four files: the status
//                             file, the result interface file, the log and the manager result
//                             interface file (startup_files.hpp: RECORD_FILES);
//   5. clear_earlier_results  what earlier runs left under the names of the steps' outputs
//                             is removed, and the analyses begin.
// Stages 4 and 5 come as the run's first analysis step begins, after the read phase (a data
// check takes stage 4 alone), so that a read that fails ends the run before its analyses.
// The plan holds the start-up files (startup_files.hpp) and the files of each step the run
// takes (run_steps.hpp): the main input's data files, and what each step's lister adds
// (AnalysisServices: its outputs of fixed names, and those named from its data files, per
// condition, per class, exports), each lister called once. The check
// (run_files/run_file_check.hpp) refuses a name beyond the system's limits, an output that is
// a folder, an input that is an output (of this run, or a working file of any analysis) and
// two outputs that are one file; then every folder the run writes into is locked
// (run_files/output_folder_locks.hpp). A run that ends before stage 5 (a read error, a
// refusal, a stop) leaves the earlier results as they were; its record is written at its end
// and says so.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kept_read.hpp"
#include "framework/run_file_list.hpp"
#include "main/analysis_services.hpp"
#include "main/listed_reads.hpp"
#include "main/run_setup.hpp"
#include "main/run_steps.hpp"

class RunFilePlan {
 public:
  // setup, services: the run's, which must outlive the plan; main_input_path: the path the
  // main input file was opened with.
  RunFilePlan(const RunSetup& setup, std::string main_input_path, const AnalysisServices& services);

  void note_main_input();
  // Stages 2 and 3: true when the run may go on; false after the refusal's block in
  // listing_unit (refusal_notice then holds its line for standard error, or is empty).
  bool check_before_reading(int listing_unit);
  bool complete(int listing_unit);
  // After complete: whether a step of the run writes the file at path (as the OS sees it).
  bool writes(std::string_view path) const;
  // The reads that the lister of step i made and what they read (StepListing), which the read
  // phase reports and the step's read takes over.
  struct Listed {
    ListedReads reads;
    KeptRead kept;
  };
  Listed& listed(size_t i) { return listed_[i]; }
  // Stage 4: false when the release failed (RUN_FILES_RELEASE_FAILURE says why).
  bool replace_record();
  void clear_earlier_results();

  // The line for standard error of the last refusal, without the program name: it names the
  // outputs at fault; empty for a refusal that the log alone explains.
  const std::string& refusal_notice() const { return notice_; }
  // Every file of the plan: the inputs, and the outputs with what becomes of each.
  RunFileList files() const;
  // The files that a run of this plan which ends normally leaves, as the OS sees them: the
  // outputs it keeps (none of the steps' in a data check), its lock files aside.
  std::vector<std::string> files_left() const;

 private:
  // Stage 2 or 3: the files of the steps whose listers work at this stage (after_model), and
  // the files of the run from the steps' lists.
  void gather(bool after_model);
  bool checked(int listing_unit);
  // What the lister of step i works with.
  StepListing listing(size_t i);

  const RunSetup& s_;
  const std::string main_input_path_;
  const AnalysisServices& a_;
  std::vector<std::string> converted_conditions_;  // see StepListing
  std::vector<Listed> listed_;  // of each step of RUN_STEPS
  RunFileList startup_;   // the start-up files
  RunFileList model_;     // the main input and the model's data files
  std::vector<RunFileList> step_files_;  // of each step of RUN_STEPS asked for
  RunFileList steps_;     // the main input, and the files of the run's steps
  RunFileList reserved_;  // the working files of every analysis
  std::set<std::string> outputs_;  // of the run's steps, in their normal form (sys::normal_path)
  std::string notice_;
};

// For tests: called with the plan of every run that passes stage 3 (nothing: none).
void observe_run_file_plans(std::function<void(const RunFilePlan&)> observer);
