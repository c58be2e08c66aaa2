#pragma once
// The steps a run takes after its model is read, in their order: the one table that decides
// which steps a run takes (from the switches of the main input and the model read), that the
// run walks to read their data and to take them (main_program.cpp, read_phase.cpp) and that
// its file plan walks to list their files (run_file_plan.cpp). Each step has its status text,
// whether it begins the analyses, when it is taken, the files it lists, its read and the call
// it makes; a negative status of any step ends the run.
//
// A step's read is its first phase: the run makes the read of every step it takes, in the
// table's order, after the model is read and before the first analysis (read_phase.hpp), so
// that every error that the inputs decide ends the run before its analyses. A read reads each
// data file of its step with the reader its analysis uses (through DataReads), checks what
// its group of the main input names against the model, and leaves what it read in
// StepRead::kept; the step's call takes it from StepCall::kept and reads no file's values
// again. What needs an earlier analysis, and a file that an earlier step of the run writes,
// stay in the call.
//
// Adding an analysis step is one row of the table (run_steps.cpp) and its functions: its
// services (main/analysis_services.hpp: the read, the analysis, the lister) and, where its
// read keeps data, the type that its read and its analysis share.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/kept_read.hpp"
#include "framework/run_file_list.hpp"
#include "main/analysis_services.hpp"
#include "main/run_setup.hpp"
#include "main/runtime_statistics.hpp"

// What the steps' listers work with.
struct StepListing {
  const RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;  // the path the main input file was opened with
  // The conditions that the run's histogram converter writes (its lister's), which the
  // fatigue analysis then reads back.
  std::vector<std::string>& converted_conditions;
  // A lister that reads its step's data file for the names it holds reads it through reads,
  // into kept: the read is the step's read of that file (reported by the read phase in the
  // step's turn, and continued by the step's read), so the file is read once a run.
  DataReads& reads;
  KeptRead& kept;
  // A data file of a group as its reader gets it (the blank-name rule of DATA_FILE).
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

// What the steps' reads work with: kept holds what the step's lister read.
struct StepRead {
  const RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;
  const std::string& main_input_name;  // as the run names the main input file in messages
  DataReads& reads;  // through which every read of the step is made
  KeptRead& kept;    // what the read hands to the step's call
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

// What the steps' calls work with.
struct StepCall {
  RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;
  RunClockReading start = {};  // the clock as the fatigue or composite-pipe steps begin
  KeptRead kept = {};          // what the read of the step being taken left for its call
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
  // The files that the step's lister finds (nullptr: none). list_after_model: the lister needs
  // the cross-section model, else it lists before the model is read; list_before_model_too: a
  // lister that needs the model but reads no data file also lists, before the model is read,
  // what the step of any model writes.
  void (*list)(StepListing& l, RunFileList& files) = nullptr;
  bool list_after_model = false;
  bool list_before_model_too = false;
  // The step's read (nullptr: the step reads no data and checks nothing against the model).
  void (*read)(StepRead& r) = nullptr;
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
