#pragma once
// The steps a run takes after its model is read, in their order: the one table that the run
// walks to take them (main_program.cpp) and that its file plan walks to list their files
// (run_file_plan.cpp), so that which steps a run takes is decided here alone. Each step has
// its status text, whether it begins the analyses, when it is taken, the files it lists and
// the call it makes; a negative status of any step ends the run.
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  std::vector<std::string> converted_conditions = {};
};

// What the steps' calls work with.
struct StepCall {
  RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;
  RunClockReading start = {};  // the clock as the fatigue or composite-pipe steps begin
};

struct RunStep {
  std::string_view status_text;
  std::string_view progress = {};  // shown before the step in an interactive run; empty: none
  bool begins_analyses = false;  // the run's record and earlier results are replaced before it
  bool (*asked)(const RunSetup& s) = nullptr;  // the main input asks for the step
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

// Whether the model read lets the run take the steps that bend the cross section: not a model
// with ring or helix contact layers without "ALLOW HELIX CONTACT LAYER BENDING" (which a model
// of one capped helix contact layer sets).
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
