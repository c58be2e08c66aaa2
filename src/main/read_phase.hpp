#pragma once
// The read phase of a run: after the model is read and before the first analysis, for every
// step the run asks for, in the table's order: its read (RunStep::read), the one opening of
// its data files before the analyses, then its listing in the run's file plan (so that the
// read of a later step knows which files an earlier step writes: made_by_run). Every read is
// made through DataReads::read: what it writes is held (READ_MESSAGES_UNIT) and its status
// noted; what it read is kept in the run's KeptReads.
// The first read that fails ends the phase: the status lines of the reads that passed (each
// status text once, in the order of its first read, with its largest status; the failed
// read's own text left out), its messages on the log, and its ERROR line. A run whose reads
// pass takes each step with what its reads left (outcome): the largest status of its reads
// and their messages, which the log gets in the step's turn (held in pieces outside the
// process's address space, recio::HeldText, never copied whole), and its kept read. A read in
// which an allocation is refused (std::bad_alloc: the memory or a limit of the process used up)
// that its reader did not make a read error of fails with an error naming the read and the
// memory; one refused in a step's reads outside its readers (the data they set up, the step's
// listing) ends the phase likewise, naming the step.
// A step that the model does not let the run take is read too, so that its lister lists what
// its data name (outputs the run clears): quietly, its messages dropped, and a read of it that
// fails ends nothing (its lister lists what it kept). A step whose solved model a switch of the
// main input turns off is read as any other: its data checked, and what it kept decides
// whether it needs the solved model.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data_reads.hpp"
#include "main/analysis_services.hpp"
#include "main/kept_reads.hpp"
#include "main/run_file_plan.hpp"
#include "main/run_setup.hpp"
#include "platform/held_text.hpp"

// What the reads of one step left for its call, beside its kept read.
struct StepReadOutcome {
  int status = 0;             // the largest status of the step's reads (a warning shows)
  recio::HeldText messages;  // what they wrote for the log, as records that end in line ends
};

class MessageCapture;

class ReadPhase final : public DataReads {
 public:
  // plan: the run's, checked before the data are read (stage 2); listing_unit: the log;
  // status_unit: the status file.
  ReadPhase(RunFilePlan& plan, int listing_unit, int status_unit);

  // The reads of the steps the run asks for. True when every read of a step it takes passed;
  // false after the report of the one that failed.
  // main_input_path: the path the main input file was opened with; main_input_name: its name
  // as the run's messages give it.
  bool read_steps(const RunSetup& s, const AnalysisServices& a, const std::string& main_input_path,
                  const std::string& main_input_name);
  // What the reads of step i of RUN_STEPS left (nothing for a step that reads nothing).
  const StepReadOutcome& outcome(size_t i) const { return outcomes_[i]; }
  // What the reads kept, for the plan's listing and the steps' calls.
  KeptReads& kept() { return kept_; }

  int read(std::string_view status_text,
           const std::function<int(int listing_unit)>& read_file) override;
  bool made_by_run(std::string_view path) const override;
  bool failed() const override { return failed_ || quiet_failed_; }

 private:
  // Notes a read made: passed (its status and messages the step's, for its call), or the end
  // of the phase with its report.
  int note(std::string_view status_text, int status, MessageCapture& messages);
  // Ends the phase on an allocation refused for `what`: the lines that name it, the status
  // lines of the reads that passed and the error line `failed_line` (a step the run does not
  // take: a failure that ends nothing).
  void fail_for_memory(std::string_view what, std::string_view failed_line);

  RunFilePlan& plan_;
  int listing_unit_;
  int status_unit_;
  KeptReads kept_;
  std::vector<StepReadOutcome> outcomes_;
  StepReadOutcome* current_ = nullptr;  // of the step being read
  std::vector<std::pair<std::string, int>> passed_;
  bool failed_ = false;
  bool quiet_ = false;         // the step being read is one the run does not take
  bool quiet_failed_ = false;  // a read of that step failed
};
