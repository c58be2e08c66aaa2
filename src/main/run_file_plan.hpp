#pragma once
// The run's file plan: every file a run reads and writes, known before its first analysis,
// and the stages in which the run acts on them, in this order:
//   1. note_main_input        after the keyword loop (one that failed too): the main input
//                             and the data files it names are inputs, which the held start-up
//                             files leave alone (run_files/held_run_files.hpp);
//   2. check_before_reading   before the first data file is read: the main input's data files
//                             and the files of the steps whose listers need neither the model
//                             nor the data (list_before_reads) are gathered and checked
//                             (below), so that a data file named like an output is refused
//                             rather than read;
//   3. list_step, complete    after the model, as the read phase (read_phase.hpp) has read
//                             each step's data, the step's lister lists its files from the
//                             setup and what the reads kept (so that a later read knows what
//                             an earlier step writes: writes()); then complete lists the steps
//                             the read phase did not (a data check reads no data), knows the
//                             steps the model does not let the run take (their outputs are
//                             cleared, not written) and those whose need a switch of the main
//                             input turns off (their inputs alone: their earlier results stay),
//                             and checks the plan and locks its folders;
//   4. replace_record         the run's record replaces the earlier one as one, then the other
//                             start-up files are written. The record is four files: the status
//                             file, the result interface file, the log and the manager result
//                             interface file (startup_files.hpp: RECORD_FILES);
//   5. clear_earlier_results  what earlier runs left under the names of the steps' outputs
//                             is removed, and the analyses begin.
// Stages 4 and 5 come as the run's first analysis step begins (a data check takes stage 4
// alone), so that a read that fails or a plan that is refused ends the run before its
// analyses. The plan holds the start-up files (startup_files.hpp) and the files of each step
// the run asks for (run_steps.hpp): the main input's data files, and what each step's lister
// adds (AnalysisServices: its outputs of fixed names, and those named from its data files, per
// condition, per class, exports), each lister called once after the reads. The plan holds no
// data and opens no data file. The check (run_files/run_file_check.hpp) refuses a name beyond
// the system's limits, an output that is a folder, an input that is an output (of this run, or
// a working file of any analysis) and two outputs that are one file; then every folder the run
// writes into is locked (run_files/output_folder_locks.hpp). A run that ends before stage 5 (a
// read error, a refusal, a stop) leaves the earlier results as they were; its record is
// written at its end and names what earlier runs left under the names of its outputs (stages 2
// and 3 note them as they list them, note_outputs_not_listed the rest of the steps asked for:
// run_files/held_run_files.hpp, EARLIER_RESULTS_LEFT).
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/run_file_list.hpp"
#include "main/analysis_services.hpp"
#include "main/kept_reads.hpp"
#include "main/run_setup.hpp"
#include "main/run_steps.hpp"

class RunFilePlan {
 public:
  // setup, services: the run's, which must outlive the plan; main_input_path: the path the
  // main input file was opened with.
  RunFilePlan(const RunSetup& setup, std::string main_input_path, const AnalysisServices& services);

  void note_main_input();
  // The data files that the main input names for the run to read, as their readers open them:
  // the model's (the cross section, the thermal loads) and, but in a data check, which reads
  // no step's data, those of the steps it asks for; not the main input itself.
  RunFileList data_files_read() const;
  // Stage 2: true when the run may go on; false after the refusal's block in listing_unit
  // (refusal_notice then holds its line for standard error, or is empty).
  bool check_before_reading(int listing_unit);
  // Stage 3: the files of step i of RUN_STEPS (one the run asks for) from what the run's reads
  // kept, listed once; then the check, as stage 2 (every step asked for not listed yet is
  // listed first), made again only where the plan is not the one stage 2 checked.
  void list_step(size_t i, const KeptReads& kept);
  bool complete(int listing_unit, const KeptReads& kept);
  // Whether a step of the run writes the file at path (as the OS sees it), as far as the plan
  // is listed: during the read phase, a step before the one being read.
  bool writes(std::string_view path) const;
  // A run that ends before its analyses: notes the outputs of the steps it asks for that the
  // plan has not listed, as a data check lists them (from no data read), so that its record
  // names what earlier runs left under their names too (NOTE_RUN_OUTPUTS).
  void note_outputs_not_listed() const;
  // Stage 4: false when the release failed (RUN_FILES_RELEASE_FAILURE says why).
  bool replace_record();
  void clear_earlier_results();
  // Once the earlier results are cleared, after an analysis ended in an error: removes what it
  // wrote under the names of the outputs of its steps (rows of RUN_STEPS: the analysis's row and
  // the rows of its data that list what it writes), those that a run which ends normally keeps
  // or carries to a later step and the working files it left, so that none stays cut; not the
  // listings that hold its error block (RunFile::holds_step_error) unless a unit still holds
  // one (the analysis ended on a refused allocation before it closed the listing, which holds
  // no error), nor a file that a step of the run outside them writes too. A unit that holds a
  // file removed is closed. The names of the files removed, as the plan gives them.
  std::vector<std::string> remove_failed_step_outputs(std::span<const size_t> rows);

  // The line for standard error of the last refusal, without the program name: it names the
  // outputs at fault; empty for a refusal that the log alone explains.
  const std::string& refusal_notice() const { return notice_; }
  // Every file of the plan: the inputs, and the outputs with what becomes of each.
  RunFileList files() const;
  // The files that a run of this plan which ends normally leaves, as the OS sees them: the
  // outputs it keeps (none of the steps' in a data check), its lock files aside.
  std::vector<std::string> files_left() const;

 private:
  // What the listers work with.
  StepListing listing(const KeptReads& kept) const;
  // The files of step i: its data files and, when list, what its lister finds.
  RunFileList step_files(size_t i, const KeptReads& kept, bool list) const;
  // The data files of the steps the main input asks for, as their readers open them.
  void add_asked_steps_data_files(RunFileList& files) const;
  // Checks the files of the plan, all, and locks their folders (as stage 2 says).
  bool checked(const RunFileList& all, int listing_unit);

  const RunSetup& s_;
  const std::string main_input_path_;
  const AnalysisServices& a_;
  RunFileList startup_;   // the start-up files
  RunFileList model_;     // the main input and the model's data files
  std::vector<RunFileList> step_files_;  // of each step of RUN_STEPS asked for
  std::vector<bool> listed_;             // whether step_files_ holds the step's listing
  RunFileList steps_;     // the main input, and the files of the run's steps
  RunFileList reserved_;  // the working files of every analysis
  std::set<std::string> outputs_;  // of the steps listed, in their normal form (sys::normal_path)
  RunFileList checked_;  // the files that stage 2 checked
  std::string notice_;
};

// For tests: called with the plan of every run that passes stage 3 (nothing: none).
void observe_run_file_plans(std::function<void(const RunFilePlan&)> observer);
