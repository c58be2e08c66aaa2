#pragma once
// The steps a run takes after its model is read, in their order: the one table that decides
// which steps a run takes (from the switches of the main input and the model read), that the
// run walks to read their data and to take them (main_program.cpp, read_phase.cpp) and that
// its file plan walks to list their files (run_file_plan.cpp). Each step has its status text,
// whether it begins the analyses, when it is taken, its data files, its read, its lister and
// the call it makes; a negative status of any step ends the run.
//
// A step's read is its first phase and the one place where its data files are opened before
// the analyses: the run makes the read of every step it takes, in the table's order, after the
// model is read and before the first analysis (read_phase.hpp), so that every error that the
// inputs decide ends the run before its analyses. A read reads each data file of its step with
// the reader its analysis uses (through DataReads), checks what its group of the main input
// names against the model, and keeps what it read in its member of KeptReads
// (kept_reads.hpp), taking what it needs of an earlier step's kept read explicitly. The
// step's lister then lists its files from the run's setup and what the reads kept, opening
// none; its call hands its kept read to the analysis (a take, TAKE_..., puts it into the data
// area the analysis works on) and reads no file's values again. What needs an earlier
// analysis, and a file that an earlier step of the run writes (its read finds it
// reads.made_by_run and leaves it), stay in the call.
//
// Adding an analysis step with a data file of its own touches: its row here (run_steps.cpp:
// status text, switch, data files, read, lister, call); its services (analysis_services.hpp
// and .cpp: the read, the lister, the take or analysis); its kept type's member in
// kept_reads.hpp; the main input's group in the keyword loop (keyword_loop.cpp) and the
// setup it fills (run_setup.hpp); the read's status text (framework/read_status_texts.hpp)
// where it has none of the step's; and in its own subsystem the reader, the kept type, the
// take, the lister, the analysis and, for a new unit or data area, their rows
// (framework/settings/unit_numbers.hpp, data/<owner>/ with its reset in
// data/reset_run_state.cpp).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/run_file_list.hpp"
#include "main/analysis_services.hpp"
#include "main/kept_reads.hpp"
#include "main/run_setup.hpp"
#include "main/runtime_statistics.hpp"

// What the steps' listers work with: the setup and what the run's reads kept (nullptr members
// for steps not read).
struct StepListing {
  const RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;  // the path the main input file was opened with
  const KeptReads& kept;
  // A data file of a group as its reader gets it (the blank-name rule of DATA_FILE).
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

// What the steps' reads work with.
struct StepRead {
  const RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;
  const std::string& main_input_name;  // as the run names the main input file in messages
  DataReads& reads;  // through which every read of the step is made
  KeptReads& kept;   // the step's own member to fill; those of the steps before to take from
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

// What the steps' calls work with.
struct StepCall {
  RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;
  KeptReads& kept;             // what the reads of the steps kept, the call's own step's included
  RunClockReading start = {};  // the clock as the fatigue or composite-pipe steps begin
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

struct RunStep {
  std::string_view status_text;
  std::string_view progress = {};  // shown before the step in an interactive run; empty: none
  bool begins_analyses = false;  // the run's record and earlier results are replaced before it
  bool (*asked)(const RunSetup& s) = nullptr;  // the main input asks for the step
  // Asked for only in a run that asks for the axi-symmetric analysis (and reads a model).
  bool needs_axisym_analysis = false;
  // Taken only when the model's contact layers allow bending (contact_layers_allow_bending).
  bool needs_bending = false;
  // The main input's data files that the step reads (nullptr: none), as their readers open them.
  void (*data_files)(const StepListing& l, RunFileList& files) = nullptr;
  // The step's read (nullptr: the step reads no data and checks nothing against the model).
  void (*read)(StepRead& r) = nullptr;
  // The files that the step's lister finds (nullptr: none), from the setup and what the reads
  // kept. list_before_reads: the lister lists before the model and the data are read too,
  // when the run checks the names of its data files, what the step of any model writes.
  void (*list)(const StepListing& l, RunFileList& files) = nullptr;
  bool list_before_reads = false;
  void (*call)(StepCall& c, int& status) = nullptr;
  // After the call when it passed, before the step's status line: what it writes (the runtime
  // statistics, in the log and the manager result interface file) belongs to the step.
  void (*after)(StepCall& c) = nullptr;
  // The status text for a cylinder kind (nullptr: status_text).
  std::string_view (*text_for)(const RunSetup& s) = nullptr;
};

// The table, in the order of the run.
std::span<const RunStep> RUN_STEPS();

// The status text of the step in this run.
std::string_view step_status_text(const RunStep& step, const RunSetup& s);

// Whether the main input asks for the step: its switch, and for a step that needs the
// axi-symmetric analysis, a run with a cross section that asks for that analysis.
bool step_asked(const RunStep& step, const RunSetup& s);

// Whether the model read lets the run take the steps that bend the cross section: not a model
// with ring or helix contact layers, unless the main input says "ALLOW HELIX CONTACT LAYER
// BENDING" or the model has one helix contact layer, whose friction is capped.
bool contact_layers_allow_bending(const RunSetup& s);

// Whether the run takes the step: asked for, and allowed by the model read (before it is
// read, every step asked for counts).
bool step_taken(const RunStep& step, const RunSetup& s);

// The status line of a run that takes fewer steps than it asks for: the analyses not taken and
// the switch that would take them; empty when it takes every one.
std::string steps_not_taken_text(const RunSetup& s);

// The main input file, and the data files that the model's readers read: the cross section and
// the thermal loads.
void add_main_input_files(const StepListing& l, RunFileList& files);
