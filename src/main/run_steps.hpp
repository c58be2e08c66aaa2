#pragma once
// The steps a run takes after its model is read, in their order: the one table that decides
// which steps a run takes (from the switches of the main input, the model read and what the
// steps' reads kept), that the run walks to read their data and to take them
// (main_program.cpp, read_phase.cpp) and that its file plan walks to list their files
// (run_file_plan.cpp), and whose groups the keyword loop reads (keyword_loop.cpp). Each step
// has its status text, whether it begins the analyses, when it is taken, its groups of the main
// input, its data files, its read, its lister and the call it makes; a negative status of any
// step ends the run.
//
// A step's read is its first phase and the one place where its data files are opened before
// the analyses: the run makes the read of every step it asks for, in the table's order, after the
// model is read and before the first analysis (read_phase.hpp), so that every error that the
// inputs decide ends the run before its analyses. A read reads each data file of its step with
// the reader its analysis uses (through DataReads), checks what its group of the main input
// names against the model, and keeps what it read in its member of KeptReads
// (kept_reads.hpp), taking what it needs of an earlier step's kept read explicitly. The
// step's lister then lists its files from the run's setup, the run-wide settings of
// framework/settings (FOLDER, "RESULT DATABASE") and what the reads kept (what it needs of the
// model its step's read keeps for it), opening none and reading no data area. Its call hands
// its kept read to the analysis and reads no file's values again: a row has no field for a
// take (TAKE_..., which puts a kept read into the data area the analysis works on), so the
// call makes it, in the row of the step's read (the fatigue data, the extreme data) or at the
// head of the analysis's call, or hands the kept read to the analysis as its argument. What
// needs an earlier analysis, and a file that an earlier step of the run writes (its read finds
// it reads.made_by_run and leaves it), stay in the call.
//
// A step's group of the main input stands beside its row too (RunStep::groups): its keywords
// and the read of its lines into the setup, which the keyword loop calls when a line is one of
// them. The keyword loop keeps the groups that are no step's own (the model's data files, the
// settings that several steps or the whole run share), the groups whose data line may be left
// out (the axi-symmetric boundary conditions and loads, the cross-section bending, the stress
// tabulation's torsional moment: only the loop, which knows every keyword, tells such a line
// from the next group's keyword) and the "NO ..." groups that switch those two analyses off
// beside the groups that switch them on. The values a step's group reads are members of
// RunSetup (run_setup.hpp), one plain record that the rows' reads, listers and calls pass on as
// arguments and that the tests of the main program set by name (a group of many values as one
// member of its analysis's type: RunSetup::modal_damping). The keyword loop's own groups set
// members of RunSetup too, but those of settings that the whole run or analyses below main
// read set the run-wide settings of framework/settings (FOLDER, "RESULT DATABASE", the
// contact force and local bending models, the manager interface).
//
// Adding an analysis step with a data file of its own, in a main input group of one file line,
// touches:
//   main/run_steps.cpp       its row: status text, switch, whether it needs the model
//                            solved (needs_axisym_solution), its group (keywords and
//                            read_data_file_group<file, switch> of step_groups.hpp; a group of
//                            more lines gets its read in step_groups.hpp and .cpp), its data
//                            file, its read, its lister, its call;
//   main/run_setup.hpp       the group's switch and file name;
//   main/kept_reads.hpp      its kept type, declared, and its member;
//   main/analysis_services.hpp and .cpp   its read, lister, analysis and take, if any;
//   framework/read_status_texts.hpp       its read's status text, which the reader's read and
//                            a run that the read ends show;
//   in its own subsystem     the reader, the kept type, the lister and the analysis, in the
//                            files of its analysis and its entry header (a new unit: its number,
//                            its owner row and its step's bit in unit_table::RunStep of
//                            framework/settings/unit_numbers.hpp, in the run's order, which moves
//                            the bits after it and WholeRun, the mask of them all; a new data
//                            area: data/<owner>/ and its reset in data/reset_run_state.cpp);
//   docs/input-reference.md  its keyword and its file (a test holds every keyword to it);
//   tests/main/run_file_plan/run_file_plan_test.cpp   its switch in every_analysis(), so that
//                            the outputs it names in its sources are found in the plan;
//   tests/main/main_run_fixture.hpp       recording fakes of its services, only for the tests
//                            of the main program that take the step.
// Data that may stand in the main input file itself (a blank file line) take a value of
// reader::MainInputReader, added in framework/reader/main_input_lines.hpp and named by the
// row's main_input_reader, whose reader passes over the lines not its own and hands them to
// MAIN_INPUT_READ_BY at its "END". The keyword loop (keyword_loop.cpp) is not touched.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "framework/reader/value_uses.hpp"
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
  // The run's held ends and analyses, by which a read judges whether its data's values are
  // used (main/run_value_uses.hpp).
  const reader::RunValueUses& uses;
  // Whether a line is a keyword of the main input, which no data file reads as a value or a
  // name (MainInputRun::main_input_keywords).
  reader::InputFile::KeywordTest main_input_keywords = nullptr;
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

// What the steps' calls work with.
struct StepCall {
  RunSetup& s;
  const AnalysisServices& a;
  const std::string& main_input_path;
  const std::string& main_input_name;  // as the run names the main input file in messages
  KeptReads& kept;             // what the reads of the steps kept, the call's own step's included
  RunClockReading start = {};  // the clock as the fatigue or composite-pipe steps begin
  DataFile data_file(const std::string& given) const { return DATA_FILE(given, main_input_path); }
};

class GroupLines;

// A group of the main input that a step takes: its keyword lines (spellings of one group) and
// the read of its lines into the setup (main/step_groups.hpp), from the keyword line on.
struct MainInputGroup {
  std::span<const std::string_view> keywords;
  bool (*read)(GroupLines& g, RunSetup& s);
};

// A switch of the main input that turns off the axi-symmetric analysis: its keyword (and value)
// as the input reference names it, and its line in the main input file.
struct StepSwitch {
  std::string_view text;
  int line = 0;

  // "NO AXI-SYMMETRICAL ANALYSIS in line 12 of the main input"; the text alone without a line.
  std::string named() const;
};

struct RunStep {
  std::string_view status_text;
  std::string_view progress = {};  // shown before the step in an interactive run; empty: none
  bool begins_analyses = false;  // the run's record and earlier results are replaced before it
  bool (*asked)(const RunSetup& s) = nullptr;  // the main input asks for the step
  // The main input's groups that the keyword loop hands to the step (none: the step has no
  // group of its own, or its group is one of the keyword loop's).
  std::span<const MainInputGroup> groups = {};
  // Whether the step needs the model solved by the axi-symmetric analysis, whatever its data.
  // A step asked for that needs it in a run without it ("NO AXI-SYMMETRICAL ANALYSIS", or no
  // model) is not taken: its data are read and checked all the same, its earlier results stay
  // as they are, and the run ends with a WARNING line naming it and the switch.
  bool needs_axisym_solution = false;
  // Whether its data make it need the solved model (nullptr: they do not), from what the reads
  // kept; called once the reads are made.
  bool (*data_need_axisym_solution)(const StepListing& l) = nullptr;
  // Taken only when the model's contact layers allow bending (contact_layers_allow_bending).
  bool needs_bending = false;
  // The main input's data files that the step reads (nullptr: none), as their readers open them.
  void (*data_files)(const StepListing& l, RunFileList& files) = nullptr;
  // The reader that reads the step's data from the main input file itself when its group leaves
  // the data file's name blank (nullptr, or none returned: the data stand in a file of their own).
  std::optional<reader::MainInputReader> (*main_input_reader)(const RunSetup& s) = nullptr;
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
  // The analysis of the table of what each value needs (framework/reader/value_uses.hpp) that
  // the step is, with its name in the warnings of a value it does not take (None: the step takes
  // no value of that table).
  reader::TakingAnalysis takes_values = reader::TakingAnalysis::None;
  std::string_view values_name = {};
};

// The table, in the order of the run.
std::span<const RunStep> RUN_STEPS();

// The status text of the step in this run.
std::string_view step_status_text(const RunStep& step, const RunSetup& s);

// Whether the main input asks for the axi-symmetric analysis: a run with a cross section
// (not "NONE") without "NO AXI-SYMMETRICAL ANALYSIS".
bool axisym_analysis_asked(const RunSetup& s);

// Whether the main input asks for the step: its group's switch.
bool step_asked(const RunStep& step, const RunSetup& s);

// The switch of the main input that turns off the solved model that the step needs: by the
// setup alone (what the step needs whatever its data), or, once the reads are made, with what
// its data need (l.kept). None when the run has what the step needs.
std::optional<StepSwitch> step_switched_off(const RunStep& step, const RunSetup& s);
std::optional<StepSwitch> step_switched_off(const RunStep& step, const StepListing& l);

// Whether the model read lets the run take the steps that bend the cross section: not a model
// with ring or helix contact layers, unless the main input says "ALLOW HELIX CONTACT LAYER
// BENDING" or the model has one helix contact layer, whose friction is capped.
bool contact_layers_allow_bending(const RunSetup& s);

// Whether the model read lets the run take the step (contact_layers_allow_bending for a step
// that bends the cross section; before the model is read, every step counts).
bool step_allowed_by_model(const RunStep& step, const RunSetup& s);

// Whether the run takes the step: asked for, what it needs not switched off (the reads made),
// and allowed by the model read.
bool step_taken(const RunStep& step, const StepListing& l);

// The status lines of a run that takes fewer steps than it asks for, one for each reason: the
// switch that turned off the solved model they need (or the one that would let the model's
// contact layers bend) and the analyses not taken; none when it takes every one.
std::vector<std::string> steps_not_taken_texts(const StepListing& l);

// The main input file, and the data files that the model's readers read: the cross section and
// the thermal loads.
void add_main_input_files(const StepListing& l, RunFileList& files);
// The data files that the model's readers read alone.
void add_model_data_files(const StepListing& l, RunFileList& files);
