/*
 * Defines the steps of a run as one ordered table, kRunSteps, and answers questions about them:
 * whether a step is asked for, what turns it off and what is said of analyses left out. An entry
 * names its main-input groups and carries small functions for its phases: data_files and list name
 * files, read checks the input and keeps what it reads, call hands that to the analysis. Results
 * reach later steps through kept, the setup and the model's globals, so the order of the entries
 * matters. A call reports failure by a negative st.
 */
#include "main/run_steps.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_check.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/sys/file_identity.hpp"
#include "framework/value_place.hpp"
#include "main/axisym_inputs.hpp"
#include "main/step_groups.hpp"
#include "numerics/store/global_response_condition.hpp"
#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

using reader::MainInputReader;

// A data file whose reader puts FOLDER in front of it; a blank name is the main input file,
// which is an input of its own.
void add_in_folder(RunFileList& files, std::string_view kind, const std::string& name) {
  // The steps' data_files functions call this without looking at the name first, so the blank case
  // has to be settled here; data_in_main_input is its counterpart, which picks a reader for the
  // same blank name.
  if (recio::len_trim(name) == 0) return;
  // ADD_FOLDER_PATH changes its argument in place, so it works on a copy. The list then gets both
  // the name as the input gives it and the name as the run opens it.
  std::string opened = name;
  ADD_FOLDER_PATH(opened);
  files.add_input(kind, name, opened);
}

// Whether the conditions file of the fatigue analysis is the one the run's histogram
// converter writes, which the analysis reads back.
bool conditions_made_by_run(const RunSetup& s, const AnalysisServices& a) {
  // The converter has to run, the name has to be given and the service that tells the converter's
  // file has to be set; if one of these is missing, the conditions are an ordinary input. A blank
  // name must not reach the comparison, because it stands for the main input file.
  if (s.histogram_switch != 1 || recio::len_trim(s.fatigue_conditions_file) == 0 ||
      !a.CONVERTER_CONDITIONS_FILE)
    return false;
  // FOLDER is put in front of the analysis's name only; the name from the service is compared as
  // it comes. Both go through os_path, and sys::same_file decides.
  std::string opened = s.fatigue_conditions_file;
  ADD_FOLDER_PATH(opened);
  return sys::same_file(recio::os_path(opened), recio::os_path(a.CONVERTER_CONDITIONS_FILE()));
}

// The reads that a step's call makes of the files that an earlier step of the run wrote,
// which the read phase left to it: each made at once, its messages on the log.
class StepCallReads final : public DataReads {
 public:
  // The first negative status sets failed_, and from then on a read returns READ_FAILED without
  // calling read_file. A reader that makes several reads thus stops at its first failure, and the
  // log does not fill with errors that follow from it. Zero and positive statuses are handed back
  // unchanged.
  int read(std::string_view, const std::function<int(int listing_unit)>& read_file) override {
    if (failed_) return reader::READ_FAILED;
    const int status = read_file(LISTING_UNIT);
    failed_ = status < 0;
    return status;
  }
  // In the read phase a file made by the run is left for later. At the step's call the file
  // exists, so the answer is false and the reader goes on to read it.
  bool made_by_run(std::string_view) const override { return false; }
  bool failed() const override { return failed_; }

 private:
  // Lasts as long as the object. Each call that needs one makes its own, so a failure does not
  // spill over into the reads of another step.
  bool failed_ = false;
};

// c.start was set by the call that takes the SN curves, the first of the fatigue steps, so the
// time reported covers the taking of the data as well as the analysis. That start has to survive
// from that step to this one.
void fatigue_statistics(StepCall& c) {
  FATIGUE_RUNTIME_STATISTICS(LISTING_UNIT, SCREEN_UNIT, c.start, READ_RUN_CLOCK());
}

// Splits the fatigue analysis in two: one step asks for this to be true, two others for it to be
// false, so a run goes either through the global response or through the conditions, not both.
bool global_response(const RunSetup& s) { return s.global_response_switch == 1; }

// Why a group that names a part of the model cannot take it in a run without a model (what:
// what it names).
std::string no_model_problem(const RunSetup& s, const std::string& what) {
  // The message names the main input file already.
  return "The run has no model (CROSS SECTION DATA NONE in " +
         ValuePlace{{}, s.cross_section_switch.place.line}.text() + "), " + what;
}

// What the fatigue data's read checks the data against of the main input: the values of the
// conditions' traces, the switch of a run without a model (with the main input's line, since
// the read names the fatigue data file), the conditions file whose conditions the run
// accumulates, the series that the run's histogram converter writes for it and the run's held
// ends and analyses.
MainInputRun fatigue_data_run(const StepRead& r) {
  // Gathers into one MainInputRun what lies outside the fatigue data file, so that its reader need
  // not know the whole setup. Fields whose case does not apply keep their defaults: no_model is
  // set only for a run without a model, accumulated_conditions only for one without a global
  // response.
  const RunSetup& s = r.s;
  MainInputRun run;
  run.trace_lines = MAIN_INPUT_TRACE_LINES(s, r.uses);
  if (s.cross_section_switch.value != 1)
    run.no_model = "CROSS SECTION DATA NONE in " + s.cross_section_switch.place.text();
  // A blank conditions file name stands for the main input file.
  if (s.global_response_switch != 1)
    run.accumulated_conditions = std::string(recio::trim_right(
        recio::len_trim(s.fatigue_conditions_file) > 0 ? s.fatigue_conditions_file
                                                       : r.main_input_name));
  // The series come from the converter in two ways: through the conditions file it writes, or
  // through a global response whose key file an earlier step makes. The second is asked by the
  // name of the key file, since that is what the read phase knows as made by the run. If neither
  // holds, converted_series stays as it was.
  if (conditions_made_by_run(s, r.a))
    run.converted_series = "the conditions file " + run.accumulated_conditions;
  else if (global_response(s) &&
           r.reads.made_by_run(GlobalResponseCondition::key_file_name(s.global_response_file)))
    run.converted_series =
        "the global response " + std::string(recio::trim_right(s.global_response_file));
  run.uses = r.uses;
  run.main_input_keywords = r.main_input_keywords;
  return run;
}

// The check of the layer and component that a group names against the model, by the
// analysis's own rule (problem: its service; none in a run without it). Without a model, the
// line that leaves it out says why.
void check_component(StepRead& r, const Placed<LayerAndComponent>& part,
                     const std::function<std::string(int, int)>& problem) {
  // An empty function means that the analysis is not there to give a rule, and calling it would
  // throw std::bad_function_call.
  if (!problem) return;
  const auto [layer, component] = part.value;
  // The rule is not called in a run without a model, as it would judge the layer against a model
  // that was never read. Layer 3 then gives the text "whose layer 3 the group names" after the
  // line that leaves the model out.
  const std::string why =
      r.s.cross_section_switch.value != 1
          ? no_model_problem(r.s, "whose layer " + std::to_string(layer) + " the group names")
          : problem(layer, component);
  // An empty why means no objection and is passed on as well, so CHECK_MAIN_INPUT_GROUP is called
  // in both cases.
  CHECK_MAIN_INPUT_GROUP(r.reads, r.main_input_name, part.place.line, why);
}

// The checks of a line of the stress tabulation's levels (what: "tension" or "curvature") that
// the main input and the model read decide, at the line: where an output of the tabulation
// holds the levels as 4-byte reals (held_in: that file as a message names it; empty: none), an
// end beyond their range; with problem (the analysis's rule for a curvature level; none for the
// tension levels or in a run without it), an end at which the model's stresses cannot be
// finite. The levels' ends as the line gives them. Returns 0, or the read's negative status.
int check_tabulation_levels(StepRead& r, std::string_view what, int count,
                            const Placed<std::array<double, 2>>& placed_ends, const std::string& held_in,
                            const std::function<std::string(std::string_view, double)>& problem) {
  const std::array<double, 2>& ends = placed_ends.value;
  const std::string level = std::string(what) + " level";
  // With a single level there is no first and last: a count of 1 names "tension level", a count of
  // 4 "first tension level" and "last tension level".
  const std::string names[2] = {count > 1 ? "first " + level : level, "last " + level};
  std::string why;
  // Stops at the first end with a problem, so one line of the input gives one message. For the
  // tension levels with count 4, ends {0.0, 1e39} and a file in held_in, k = 0 leaves why empty
  // and k = 1 fails, since a 4-byte real ends near 3.4e38; the message names the last tension
  // level. With count 1 only ends[0] is looked at, as the second end repeats it.
  for (int k = 0; k < (count > 1 ? 2 : 1) && why.empty(); ++k) {
    // The range comes before the analysis's rule: the rule is asked only about a value that the
    // file can hold, or when no file holds the levels.
    if (!held_in.empty() && !fits_result_real(ends[static_cast<size_t>(k)]))
      why = "The " + names[k] + " " + reader::value_text(ends[static_cast<size_t>(k)]) +
            " is beyond the range of the 4-byte reals in which " + held_in + " holds the levels";
    else if (problem)
      why = problem(names[k], ends[static_cast<size_t>(k)]);
  }
  // The status is returned so that the caller can leave out the checks and reads that follow a
  // refused line.
  return CHECK_MAIN_INPUT_GROUP(r.reads, r.main_input_name, placed_ends.place.line, why);
}

// The stress tabulation needs the solved model, and with it an extreme analysis that takes its
// curve.
constexpr bool kStressTabulationSolves = true;

// The fatigue analysis solves the model unless its data give the response as a table. (Its
// data name layers of the model, which a run without one refuses in their read.)
bool fatigue_solves(const StepListing& l) {
  // Without the service the answer is no. It rests on the fatigue data kept so far, so it can
  // change once they are read, and the steps that use it may be found switched off only then.
  return l.a.FATIGUE_NEEDS_AXISYM_SOLUTION &&
         l.a.FATIGUE_NEEDS_AXISYM_SOLUTION(l.kept.fatigue_data.get());
}

// The extreme analysis does not need the solved model by itself. It does so through the curve it
// takes from the stress tabulation, so the need follows kStressTabulationSolves and would end if
// that became false.
bool extreme_solves(const StepListing& l) {
  const bool tabulated_curve = l.a.EXTREME_TAKES_TABULATED_CURVE &&
                               l.a.EXTREME_TAKES_TABULATED_CURVE(l.kept.extreme.get());
  return tabulated_curve && kStressTabulationSolves;
}

// The switch that turns off the solved model in the run of the setup, for a step that needs it.
std::optional<StepSwitch> switch_turning_off(bool needs_axisym_solution, const RunSetup& s) {
  // A step that works without the solution is not touched by either switch.
  if (!needs_axisym_solution) return std::nullopt;
  // The missing model is tested first because it is the deeper cause: a run that gives both
  // switches is told of CROSS SECTION DATA NONE, since allowing the axi-symmetrical analysis again
  // would not bring the step back.
  if (s.cross_section_switch.value != 1)
    return StepSwitch{"CROSS SECTION DATA NONE", s.cross_section_switch.place.line};
  if (s.axisym_switch.value != 1)
    return StepSwitch{"NO AXI-SYMMETRICAL ANALYSIS", s.axisym_switch.place.line};
  return std::nullopt;
}

// A step's data read from the main input file itself by `reader` when its group leaves the
// file's name blank.
template <std::string RunSetup::*file, MainInputReader reader>
std::optional<MainInputReader> data_in_main_input(const RunSetup& s) {
  // The same blank name makes add_in_folder list nothing, so a step's data are either listed as a
  // file of their own or given a reader here. With sn_curve_file all blanks the SN library step
  // gets MainInputReader::SnLibrary; with a name in it, nothing.
  if (recio::len_trim(s.*file) == 0) return reader;
  return std::nullopt;
}

// The main input's groups of the steps, with their keywords (spellings of one group).
constexpr std::string_view kResponseTabulationKeywords[] = {
    "AXI-SYMMETRICAL RESPONSE TABULATION", "AXIS-SYMMETRICAL RESPONSE TABULATION"};
// Two spellings under one entry share one reader; a group with a reader of its own gets an entry
// of its own, as in the cylinder and modal damping tables below.
constexpr MainInputGroup kResponseTabulationGroups[] = {
    {kResponseTabulationKeywords, read_response_tabulation_group}};
constexpr std::string_view kCylinderStressKeywords[] = {"CYLINDER STRESS COMPONENTS"};
constexpr std::string_view kCompositePipeStressKeywords[] = {"COMPOSITE PIPE STRESS COMPONENTS"};
// One step serves both groups. They differ in their reader, and cylinder_kind tells the step
// afterwards which of them was asked for.
constexpr MainInputGroup kCylinderStressGroups[] = {
    {kCylinderStressKeywords, read_cylinder_stress_group},
    {kCompositePipeStressKeywords, read_composite_pipe_stress_group}};
constexpr std::string_view kHelixBendingKeywords[] = {"HELIX ELEMENT BENDING ANALYSIS",
                                                      "HELIX BENDING ANALYSIS"};
constexpr MainInputGroup kHelixBendingGroups[] = {
    {kHelixBendingKeywords, read_helix_bending_group}};
constexpr std::string_view kHelixTsBendingKeywords[] = {"HELIX ELEMENT BENDING TIMESERIES ANALYSIS",
                                                        "HELIX BENDING TIMESERIES ANALYSIS"};
constexpr MainInputGroup kHelixTsBendingGroups[] = {
    {kHelixTsBendingKeywords, read_helix_ts_bending_group}};
constexpr std::string_view kHelixBitumenBendingKeywords[] = {
    "HELIX ELEMENT BITUMEN BENDING ANALYSIS", "HELIX BENDING BITUMEN ANALYSIS"};
constexpr MainInputGroup kHelixBitumenBendingGroups[] = {
    {kHelixBitumenBendingKeywords, read_helix_bitumen_bending_group}};
constexpr std::string_view kStressTabulationKeywords[] = {"STRESS TABULATION"};
constexpr MainInputGroup kStressTabulationGroups[] = {
    {kStressTabulationKeywords, read_stress_tabulation_group}};
constexpr std::string_view kModalDampingKeywords[] = {"MODAL DAMPING"};
constexpr std::string_view kModalDampingPlotKeywords[] = {"MODAL DAMPING PLOT"};
constexpr std::string_view kPrintModesKeywords[] = {"PRINT MODES"};
// The plot and print groups belong to the modal damping step but do not ask for it: the step goes
// by modal_damping_switch.
constexpr MainInputGroup kModalDampingGroups[] = {
    {kModalDampingKeywords, read_modal_damping_group},
    {kModalDampingPlotKeywords, read_modal_damping_plot_group},
    {kPrintModesKeywords, read_print_modes_group}};
constexpr std::string_view kHistogramKeywords[] = {"HISTOGRAM TIME SERIES CONVERTER"};
// The reader is a template over two members of RunSetup, the file name and the switch, so a group
// that only names a data file needs no reader of its own. The extreme analysis uses it in the same
// way.
constexpr MainInputGroup kHistogramGroups[] = {
    {kHistogramKeywords,
     read_data_file_group<&RunSetup::histogram_file, &RunSetup::histogram_switch>}};
// The fatigue analysis's one group, which all its steps take.
constexpr std::string_view kFatigueKeywords[] = {"FATIGUE ANALYSIS"};
constexpr MainInputGroup kFatigueGroups[] = {{kFatigueKeywords, read_fatigue_group}};
constexpr std::string_view kExtremeKeywords[] = {"EXTREME ANALYSIS"};
constexpr MainInputGroup kExtremeGroups[] = {
    {kExtremeKeywords, read_data_file_group<&RunSetup::extreme_file, &RunSetup::extreme_switch>}};
constexpr std::string_view kTcpExtremeKeywords[] = {"TCP EXTREME ANALYSIS",
                                                    "COMPOSITE PIPE EXTREME ANALYSIS"};
constexpr MainInputGroup kTcpExtremeGroups[] = {{kTcpExtremeKeywords, read_tcp_extreme_group}};

// The order is that of the run and carries dependencies: the axi-symmetrical solution stands
// before the steps that need it, the stress tabulation before the extreme analysis that may take
// its curve, the histogram converter before the steps that read back its files, and each taking of
// data before its analysis. An entry without begins_analyses takes data for a later one. Functions
// left out of an entry stay empty, so code that goes through the table has to test for them; asked
// is given in each entry.
const RunStep kRunSteps[] = {
    {.status_text = "Axis-symmetrical analysis",
     .progress = "Axis-symmetrical analysis",
     .begins_analyses = true,
     .asked = axisym_analysis_asked,
     .call =
         [](StepCall& c, int& st) {
           // Not const, unlike in most of the calls below, because this step writes back into the
           // setup.
           RunSetup& s = c.s;
           // The values that the fatigue conditions' traces hold too.
           AxisymInputs in = AXISYM_INPUTS(s);
           int boundary_conditions[3] = {in.axial_bc, in.torsional_bc, 0};
           c.a.RIZODO3(in.loads_given, in.axial_force, in.torsional_moment, boundary_conditions,
                       s.test_print1, s.print_layer_stiffness, PLOT_UNIT, st, LISTING_UNIT,
                       s.axial_force.place.text());
           // Later calls, such as the helix bending ones, take the axial force from the setup.
           // What stands in the local inputs after the solution has to be copied back before them,
           // or they would work with the force as the input file gave it.
           s.axial_force.value = in.axial_force;
           s.torsional_moment.value = in.torsional_moment;
         },
     .takes_values = reader::TakingAnalysis::Axisym,
     .values_name = "axi-symmetric analysis"},
    {.status_text = "Helix axis-symmetrical response tabulation",
     .progress = "Helix element axis-symmetrical response tabulation",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.response_tabulation_switch == 1; },
     .groups = kResponseTabulationGroups,
     .needs_axisym_solution = true,
     .read =
         [](StepRead& r) {
           const RunSetup& s = r.s;
           // This step reads no file: its read function only holds the layer and component against
           // the model, by the response tabulation's own rule.
           check_component(r, s.response_part, r.a.ARETAB_COMPONENT_PROBLEM);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           // A service may be unset, in which case the step lists nothing. The other listers and
           // the reads make the same test before they call theirs.
           if (l.a.ARETAB_RUN_FILES) l.a.ARETAB_RUN_FILES(files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           const RunSetup& s = c.s;
           c.a.ARETAB(s.response_part.value.layer, s.response_part.value.component, s.response_first_tension.value,
                      s.response_last_tension.value, s.response_points, LISTING_UNIT, st,
                      s.response_first_tension.place.text());
         },
     .takes_values = reader::TakingAnalysis::ResponseTabulation,
     .values_name = "response tabulation"},
    {.status_text = "Cross section bending analysis",
     .progress = "Cross section bending analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.bending_switch == 1; },
     .needs_axisym_solution = true,
     .needs_bending = true,
     .call =
         [](StepCall& c, int& st) {
           // The forces and the solution come from the global AXISYM_MODEL instead of the setup,
           // which is why needs_axisym_solution is set: without that step before it, the arrays
           // would not belong to this run's loads.
           c.a.CROSS_SECTION_BENDING(AXISYM_MODEL.RCFORCE.data(), AXISYM_MODEL.HCFORCE.data(),
                                     AXISYM_MODEL.X.data(), c.s.bending_value.value, c.s.test_print2,
                                     PLOT_UNIT, st, LISTING_UNIT, c.s.bending_value.place.text());
         }},
    {.status_text = "Stress tabulation & capacity curve",
     .progress = "Stress tabulation & capacity curve",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.stress_tabulation_switch == 1; },
     .groups = kStressTabulationGroups,
     .needs_axisym_solution = kStressTabulationSolves,
     .needs_bending = true,
     .read =
         [](StepRead& r) {
           const RunSetup& s = r.s;
           // An empty name, as in a run without the service, switches off the range test in
           // check_tabulation_levels. The file is asked for separately for tension and curvature,
           // since the outputs that hold them can differ.
           const auto held_in = [&](bool tension) {
             return r.a.TABULATION_LEVELS_FILE ? r.a.TABULATION_LEVELS_FILE(tension, s.usage_factor_count,
                                                                            s.test_print3, RESULT_DATABASE_SWITCH)
                                               : std::string();
           };
           // The || stops at the first refused line: a bad tension level leaves the curvature
           // levels unchecked, and either one leaves the component capacity curves unread. The
           // tension levels pass nullptr because they have no rule beyond the range.
           if (check_tabulation_levels(r, "tension", s.tension_level_count, s.tension_level_ends, held_in(true),
                                       nullptr) < 0 ||
               check_tabulation_levels(r, "curvature", s.curvature_level_count, s.curvature_level_ends,
                                       held_in(false), r.a.TABULATION_CURVATURE_PROBLEM) < 0)
             return;
           if (r.a.READ_COMPONENT_CAPACITY_CURVES)
             r.a.READ_COMPONENT_CAPACITY_CURVES(r.reads, r.kept.component_curves,
                                                r.main_input_keywords);
         },
     // Before the model is read, what the tabulation of any model writes.
     .list =
         [](const StepListing& l, RunFileList& files) {
           // component_curves.get() gives what has been kept up to then, and as the lister also
           // works before the reads, the service has to cope with curves that are not there yet.
           if (l.a.STRESS_TABULATION_RUN_FILES)
             l.a.STRESS_TABULATION_RUN_FILES(l.kept.component_curves.get(), l.s.usage_factor_count,
                                             l.s.test_print3, RESULT_DATABASE_SWITCH, files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           const RunSetup& s = c.s;
           const std::string tension_place = s.tension_level_ends.place.text();
           const std::string curvature_place = s.curvature_level_ends.place.text();
           const std::string torsion_place = s.tabulation_torsional_moment.place.text();
           // The levels' ends as their lines give them and the moment, in the order that the
           // tabulation takes them, which its errors name.
           const bool levels = s.curvature_level_count > 1, tensions = s.tension_level_count > 1;
           // These are the ends as the input lines give them, not the first and last entries of
           // TENSION_LEVELS and CURVATURE_LEVELS, which the grids work out.
           const auto& [first_tension, last_tension] = s.tension_level_ends.value;
           const auto& [first_curvature, last_curvature] = s.curvature_level_ends.value;
           // The list keeps its five entries in every run, and only names and places change. With
           // one tension level and three curvature levels it holds "tension level" with its place,
           // "last tension level" without one, then "first curvature level" and "last curvature
           // level", both with the place of the curvature line. The repeated single level thus
           // does not send the user to the same line twice.
           const InputValue values[] = {
               {tensions ? "first tension level" : "tension level", first_tension, tension_place},
               {"last tension level", last_tension, tensions ? tension_place : std::string()},
               {levels ? "first curvature level" : "curvature level", first_curvature, curvature_place},
               {"last curvature level", last_curvature, levels ? curvature_place : std::string()},
               {"torsional moment", s.tabulation_torsional_moment}};
           c.a.STRESS_TABULATION(s.TENSION_LEVELS.data(), s.CURVATURE_LEVELS.data(),
                                 s.tension_level_count, s.curvature_level_count,
                                 s.helix_position_count, s.usage_factor_count,
                                 s.USAGE_FACTORS.data(), s.test_print3,
                                 s.tabulation_torsional_moment.value, c.kept.component_curves.get(),
                                 tension_place, curvature_place, torsion_place, LISTING_UNIT, st, values);
         },
     .takes_values = reader::TakingAnalysis::StressTabulation,
     .values_name = "stress tabulation"},
    {.status_text = "Helix element bending analysis",
     .progress = "Helix element bending analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.helix_bending_switch == 1; },
     .groups = kHelixBendingGroups,
     .needs_axisym_solution = true,
     .needs_bending = true,
     .read =
         [](StepRead& r) {
           const RunSetup& s = r.s;
           check_component(r, s.helix_part, r.a.HELIX_BENDING_COMPONENT_PROBLEM);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.HELIX_BENDING_RUN_FILES) l.a.HELIX_BENDING_RUN_FILES(files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           const RunSetup& s = c.s;
           const BendingCycle& b = s.helix_bending_cycle.value;
           // The curvature and the reported point are kept as one BendingCycle with a single
           // place, so an error about any of them names the same line.
           const ValuePlace& cycle = s.helix_bending_cycle.place;
           // The bundle stress factors are behind its results only where it takes them.
           const bool bundle = s.bundle_stress_switch == 1;
           // With the bundle stress off, the two factors stay in the list but get an empty place.
           // Length and order are the same in both cases, so the analysis can go by position.
           const InputValue values[] = {
               {"axial force", s.axial_force},
               {"curvature of the bending cycle", b.curvature, cycle},
               {"x2 of the reported point", b.x2, cycle},
               {"x3 of the reported point", b.x3, cycle},
               {"bundle stress factor B1", s.bundle_value1.value, bundle ? s.bundle_value1.place : ValuePlace{}},
               {"bundle stress factor B2", s.bundle_value2.value, bundle ? s.bundle_value2.place : ValuePlace{}}};
           c.a.HELIX_BENDING(s.axial_force.value, b.curvature, b.x2, b.x3, b.position_range,
                             b.position_count, b.axis_angle,
                             s.helix_part.value.layer, s.helix_part.value.component, s.bending_method,
                             s.bundle_stress_switch, s.bundle_value1.value, s.bundle_value2.value,
                             LISTING_UNIT, st, values);
         }},
    {.status_text = "Helix element bending timeseries analysis",
     .progress = "Helix element bending timeseries analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.ts_bending_switch == 1; },
     .groups = kHelixTsBendingGroups,
     .needs_axisym_solution = true,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           // Added under its plain name, without add_in_folder: FOLDER is not put in front of the
           // time series file, and the read below takes the same plain name.
           files.add_input("The time series file", l.s.time_series_file);
         },
     .read =
         [](StepRead& r) {
           const RunSetup& s = r.s;
           // The time series analysis has no rule of its own and uses that of the helix bending
           // analysis. The result is not looked at here, so the series is read even when the
           // component was refused, and one run can report both problems.
           check_component(r, s.ts_part, r.a.HELIX_BENDING_COMPONENT_PROBLEM);
           if (r.a.READ_HELIX_TS_SERIES)
             r.a.READ_HELIX_TS_SERIES(s.time_series_file, r.reads, r.kept.time_series,
                                      r.main_input_keywords);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.HELIX_TS_BENDING_RUN_FILES) l.a.HELIX_TS_BENDING_RUN_FILES(files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           const RunSetup& s = c.s;
           const InputValue values[] = {{"axial force", s.axial_force},
                                        {"x2 of the reported point", s.ts_x2},
                                        {"x3 of the reported point", s.ts_x3}};
           c.a.HELIX_TS_BENDING(c.kept.time_series.get(), s.axial_force.value, s.ts_x2.value, s.ts_x3.value,
                                s.ts_position_angle.value, s.ts_part.value.layer, s.ts_part.value.component,
                                s.ts_bending_method, LISTING_UNIT, st, values);
         }},
    {.status_text = "Helix element bitumen bending analysis",
     .progress = "Helix element bitumen bending analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.bitumen_switch == 1; },
     .groups = kHelixBitumenBendingGroups,
     .needs_axisym_solution = true,
     .needs_bending = true,
     .read =
         [](StepRead& r) {
           const RunSetup& s = r.s;
           check_component(r, s.bitumen_part, r.a.HELIX_BITUMEN_BENDING_COMPONENT_PROBLEM);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.HELIX_BITUMEN_BENDING_RUN_FILES) l.a.HELIX_BITUMEN_BENDING_RUN_FILES(files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           const RunSetup& s = c.s;
           const BendingCycle& b = s.bitumen_cycle.value;
           const ValuePlace& cycle = s.bitumen_cycle.place;
           // The cycle's three values share one place, while the period, the stiffness and the
           // viscosity bring their own, so an error can point at the line of the value behind it.
           const InputValue values[] = {{"axial force", s.axial_force},
                                        {"curvature of the bending cycle", b.curvature, cycle},
                                        {"x2 of the reported point", b.x2, cycle},
                                        {"x3 of the reported point", b.x3, cycle},
                                        {"bitumen period", s.bitumen_period},
                                        {"bitumen stiffness", s.bitumen_stiffness},
                                        {"bitumen viscosity", s.bitumen_viscosity}};
           c.a.HELIX_BITUMEN_BENDING(s.axial_force.value, b.curvature, b.x2, b.x3, b.position_range,
                                     b.position_count, b.axis_angle, s.bitumen_period.value,
                                     s.bitumen_steps_per_period, s.bitumen_period_count,
                                     s.bitumen_part.value.layer, s.bitumen_part.value.component,
                                     s.bitumen_stiffness.value, s.bitumen_viscosity.value, LISTING_UNIT, st,
                                     values);
         }},
    {.status_text = "Cylinder stress components",
     .progress = "Cylinder stress components",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.cylinder_load_case_count > 0; },
     .groups = kCylinderStressGroups,
     .needs_axisym_solution = true,
     .needs_bending = true,
     .read =
         [](StepRead& r) {
           // Only kind 2 is checked, since it needs a composite pipe in the model. The count is
           // that of the model read before; in a run without one, the message blames the line that
           // leaves the model out instead of saying that the model lacks a pipe.
           if (r.s.cylinder_kind.value == 2 && MODEL_SCALARS.composite_pipe_count < 1)
             CHECK_MAIN_INPUT_GROUP(
                 r.reads, r.main_input_name, r.s.cylinder_kind.place.line,
                 r.s.cross_section_switch.value != 1
                     ? no_model_problem(r.s, "whose composite pipe's stress components the group "
                                             "asks for")
                     : "The model has no composite pipe, whose stress components the group asks "
                       "for");
         },
     .call =
         [](StepCall& c, int& st) {
           const RunSetup& s = c.s;
           // The cases' values, four a case, and where the input gives each case.
           std::vector<double> cases;
           // Runs in step with the cases: case_places[i] belongs to the four values from cases[4 *
           // i] on.
           std::vector<std::string> case_places;
           // Flattens the cases that were given out of the array's fixed 20. For two cases, cases
           // ends with 8 values, the second case in cases[4] to cases[7], each in the order axial
           // force, torsional moment, curvature, angle. The count must not exceed
           // MAX_CYLINDER_LOAD_CASES, which is the size of the array.
           for (int i = 0; i < s.cylinder_load_case_count; ++i) {
             const Placed<std::array<double, 4>>& load_case = s.CYLINDER_LOAD_CASES[static_cast<size_t>(i)];
             cases.insert(cases.end(), load_case.value.begin(), load_case.value.end());
             case_places.push_back(load_case.place.text());
           }
           c.a.CYLINDER_STRESS_COMPONENTS(cases.data(), s.cylinder_load_case_count, s.cylinder_kind.value,
                                          LISTING_UNIT, st, case_places);
         },
     .text_for =
         [](const RunSetup& s) -> std::string_view {
           return s.cylinder_kind.value == 2 ? "Composite pipe stress components"
                                       : "Cylinder stress components";
         },
     .takes_values = reader::TakingAnalysis::CylinderStress,
     .values_name = "cylinder stress components"},
    {.status_text = "Time series generation from histogram",
     .progress = "Time series generation from histogram",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.histogram_switch == 1; },
     .groups = kHistogramGroups,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           add_in_folder(files, "The histogram file", l.s.histogram_file);
         },
     .read =
         [](StepRead& r) {
           // The histogram is kept for more than this step: the lister of the fatigue conditions
           // and the fatigue analysis take it too when they work on what the converter makes of
           // it.
           if (r.a.READ_HISTOGRAM_FILE)
             r.a.READ_HISTOGRAM_FILE(r.s.histogram_file, SCREEN_UNIT, r.reads, r.kept.histogram,
                                     r.main_input_keywords);
         },
     // Before the data are read, the conditions file that any histogram writes.
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.HISTOGRAM_RUN_FILES) l.a.HISTOGRAM_RUN_FILES(l.kept.histogram.get(), files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           // Writes the files that the fatigue and extreme steps below may read back. The entry
           // asks for no solved model, so the conversion also runs where NO AXI-SYMMETRICAL
           // ANALYSIS is given.
           c.a.CONVERT_HISTOGRAM(c.kept.histogram.get(), LISTING_UNIT, SCREEN_UNIT, st);
         }},
    // The fatigue analysis: its readers, then the short-term analysis of one global response
    // or the analysis of the conditions. Each read keeps what it read for the reads, listers
    // and takes after it.
    {.status_text = read_texts::kSnLibrary,
     .asked = [](const RunSetup& s) { return s.fatigue_switch == 1; },
     .groups = kFatigueGroups,
     .data_need_axisym_solution = fatigue_solves,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           add_in_folder(files, "The SN curve file", l.s.sn_curve_file);
         },
     .main_input_reader = data_in_main_input<&RunSetup::sn_curve_file, MainInputReader::SnLibrary>,
     .read =
         [](StepRead& r) {
           // Goes first among the fatigue reads because the read of the fatigue data takes the
           // curves kept here.
           if (r.a.READ_SN_LIBRARY_FILE)
             r.a.READ_SN_LIBRARY_FILE(r.data_file(r.s.sn_curve_file), r.reads, r.kept.sn_curves,
                                      r.main_input_keywords);
         },
     .call =
         [](StepCall& c, int& st) {
           // The clock of the whole fatigue analysis starts here. fatigue_statistics reads it
           // after the last fatigue step, so moving this line to a later step would shorten the
           // time reported.
           c.start = READ_RUN_CLOCK();
           c.a.TAKE_SN_CURVES(c.kept.sn_curves.get(), LISTING_UNIT, st);
         }},
    // The fatigue data are checked against the model and the SN curves.
    {.status_text = read_texts::kFatigueData,
     .asked = [](const RunSetup& s) { return s.fatigue_switch == 1; },
     .data_need_axisym_solution = fatigue_solves,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           add_in_folder(files, "The fatigue data file", l.s.fatigue_data_file);
         },
     .main_input_reader =
         data_in_main_input<&RunSetup::fatigue_data_file, MainInputReader::FatigueData>,
     .read =
         [](StepRead& r) {
           // Takes the SN curves that the step above kept, which is why the two entries cannot
           // change places. fatigue_data_run adds what the main input has to say about the data.
           if (r.a.READ_FATIGUE_DATA_FILE)
             r.a.READ_FATIGUE_DATA_FILE(r.data_file(r.s.fatigue_data_file), r.kept.sn_curves.get(),
                                        fatigue_data_run(r), r.reads, r.kept.fatigue_data);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.FATIGUE_DATA_RUN_FILES) l.a.FATIGUE_DATA_RUN_FILES(l.kept.fatigue_data.get(), files);
         },
     // The response tabulation that the data may ask for needs the model solved.
     .call =
         [](StepCall& c, int& st) {
           c.a.TAKE_FATIGUE_DATA(c.kept.fatigue_data.get(), LISTING_UNIT, st);
         }},
    {.status_text = "Helix fatigue analysis",
     .progress = "Fatigue analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.fatigue_switch == 1 && global_response(s); },
     .data_need_axisym_solution = fatigue_solves,
     .needs_bending = true,
     .read =
         [](StepRead& r) {
           // The fatigue data go along, so this read has to follow theirs. Key files that an
           // earlier step of the run makes are left to the call below.
           if (r.a.READ_GLOBAL_RESPONSE_KEYS)
             r.a.READ_GLOBAL_RESPONSE_KEYS(r.s.global_response_file, r.kept.fatigue_data.get(),
                                           r.reads, r.kept.global_response_keys);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.GLOBAL_RESPONSE_FATIGUE_RUN_FILES)
             l.a.GLOBAL_RESPONSE_FATIGUE_RUN_FILES(l.s.global_response_file,
                                                   l.kept.fatigue_data.get(), files);
         },
     .call =
         [](StepCall& c, int& st) {
           // Touched only in an interactive run. The analysis of the conditions sets 1 at the same
           // point, so the flag's value tells the two kinds of fatigue analysis apart.
           if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) PROGRESS_FLAG = 2;
           // A global response that the run's converter wrote is read now.
           StepCallReads reads;
           // The same service as in the read phase, now with StepCallReads, which reads at once
           // and answers that no file is made by the run. A failure becomes st = -1, and
           // HELIX_FATIGUE is not called on keys that are incomplete.
           if (c.a.READ_GLOBAL_RESPONSE_KEYS &&
               c.a.READ_GLOBAL_RESPONSE_KEYS(c.s.global_response_file, c.kept.fatigue_data.get(),
                                             reads, c.kept.global_response_keys) < 0) {
             st = -1;
             return;
           }
           // HELIX_FATIGUE takes the name twice. The second is a local copy, so whatever the
           // analysis does to it does not reach the setup.
           std::string copy = c.s.global_response_file;
           c.a.HELIX_FATIGUE(c.kept.global_response_keys.get(), c.kept.fatigue_data.get(),
                             c.s.global_response_file, copy, LISTING_UNIT, st);
         },
     .after = fatigue_statistics},
    // A conditions file that the run's histogram converter writes is read in its turn.
    {.status_text = read_texts::kFatigueConditions,
     .progress = "Fatigue analysis",
     .asked = [](const RunSetup& s) { return s.fatigue_switch == 1 && !global_response(s); },
     .data_need_axisym_solution = fatigue_solves,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           // A file that the converter will write is an output of the run, not an input. Listed
           // here, it would make the run look as if it overwrote its own input. The read below has
           // the same guard, because the file does not exist yet in that phase.
           if (!conditions_made_by_run(l.s, l.a))
             add_in_folder(files, "The fatigue conditions file", l.s.fatigue_conditions_file);
         },
     .main_input_reader = data_in_main_input<&RunSetup::fatigue_conditions_file,
                                             MainInputReader::FatigueConditions>,
     .read =
         [](StepRead& r) {
           if (!conditions_made_by_run(r.s, r.a) && r.a.READ_FATIGUE_CONDITIONS_FILE)
             r.a.READ_FATIGUE_CONDITIONS_FILE(r.data_file(r.s.fatigue_conditions_file),
                                              r.kept.fatigue_data.get(), SCREEN_UNIT, r.reads,
                                              r.kept.fatigue_conditions, r.main_input_keywords);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (!l.a.FATIGUE_CONDITIONS_RUN_FILES) return;
           // When the converter makes the conditions, none have been read from that file yet, so
           // the histogram is handed over for the lister to work from. Otherwise it is null, and
           // the conditions that were read decide.
           const bool made = conditions_made_by_run(l.s, l.a);
           l.a.FATIGUE_CONDITIONS_RUN_FILES(l.kept.fatigue_data.get(),
                                            l.kept.fatigue_conditions.get(),
                                            made ? l.kept.histogram.get() : nullptr, files);
         },
     .call =
         [](StepCall& c, int& st) {
           // The read that the read phase left out is made up for here, with the same service and
           // the same place to keep the result, so the steps after it see no difference between a
           // given conditions file and a converted one.
           if (conditions_made_by_run(c.s, c.a)) {
             // The file that the run's converter has just written, whose lines are its own: the
             // main input's keywords are not looked for in it.
             StepCallReads reads;
             st = c.a.READ_FATIGUE_CONDITIONS_FILE(c.data_file(c.s.fatigue_conditions_file),
                                                   c.kept.fatigue_data.get(), SCREEN_UNIT, reads,
                                                   c.kept.fatigue_conditions, nullptr);
             if (st < 0) return;
           }
           // Taken separately so that a status of the read that is not negative survives: if the
           // read left st at 1 and the taking gives 0, st stays 1. Only a failure of the taking
           // replaces it.
           int taken = 0;
           c.a.TAKE_FATIGUE_CONDITIONS(c.kept.fatigue_conditions.get(), LISTING_UNIT, taken);
           if (taken < 0) st = taken;
         }},
    {.status_text = "Helix fatigue analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.fatigue_switch == 1 && !global_response(s); },
     .data_need_axisym_solution = fatigue_solves,
     .needs_bending = true,
     .read =
         [](StepRead& r) {
           // Comes after the three reads whose results it takes: the SN curves, the fatigue data
           // and the conditions. The names of the data file and the conditions file go along as
           // well.
           if (r.a.READ_FATIGUE_CONDITION_FILES)
             r.a.READ_FATIGUE_CONDITION_FILES(
                 r.data_file(r.s.fatigue_data_file), r.data_file(r.s.fatigue_conditions_file),
                 r.kept.sn_curves.get(), r.kept.fatigue_data.get(), r.kept.fatigue_conditions.get(),
                 r.reads, r.kept.condition_files);
         },
     .call =
         [](StepCall& c, int& st) {
           if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) PROGRESS_FLAG = 1;
           // The key files of the conditions whose series the run's converter wrote are read
           // now.
           StepCallReads reads;
           // Adds to condition_files, which the read phase began, the keys that were not on the
           // disk then. It has to come before FATIGUE_ANALYSIS, which takes condition_files as its
           // input.
           if (c.a.READ_FATIGUE_CONDITION_KEYS &&
               c.a.READ_FATIGUE_CONDITION_KEYS(c.kept.fatigue_data.get(),
                                               c.kept.fatigue_conditions.get(), reads,
                                               c.kept.condition_files) < 0) {
             st = -1;
             return;
           }
           c.a.FATIGUE_ANALYSIS(c.kept.condition_files.get(), LISTING_UNIT, SCREEN_UNIT, st,
                                c.kept.histogram.get());
         },
     .after = fatigue_statistics},
    {.status_text = read_texts::kExtremeData,
     .progress = "Extreme response analysis",
     .asked = [](const RunSetup& s) { return s.extreme_switch == 1; },
     .groups = kExtremeGroups,
     .data_need_axisym_solution = extreme_solves,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           add_in_folder(files, "The extreme analysis data file", l.s.extreme_file);
         },
     .main_input_reader = data_in_main_input<&RunSetup::extreme_file, MainInputReader::Extreme>,
     .read =
         [](StepRead& r) {
           // Also decides whether the solved model is needed: extreme_solves looks at the data
           // kept here, so both extreme steps may be found switched off after this read.
           if (r.a.READ_EXTREME_ANALYSIS_INPUT)
             r.a.READ_EXTREME_ANALYSIS_INPUT(r.data_file(r.s.extreme_file), r.reads, r.kept.extreme,
                                             r.main_input_keywords);
         },
     // Before the data are read, the plot file that any data may ask for.
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.EXTREME_RUN_FILES) l.a.EXTREME_RUN_FILES(l.kept.extreme.get(), files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           // The key files of the conditions whose series an earlier step wrote are read now.
           StepCallReads reads;
           // Has to precede TAKE_EXTREME_DATA, which takes the same kept data. When a key file
           // cannot be read, the step ends with -1 and nothing is taken.
           if (c.a.READ_EXTREME_CONDITION_KEYS &&
               c.a.READ_EXTREME_CONDITION_KEYS(c.kept.extreme.get(), reads) < 0) {
             st = -1;
             return;
           }
           c.a.TAKE_EXTREME_DATA(c.kept.extreme.get(), LISTING_UNIT, st);
         }},
    {.status_text = "Extreme analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.extreme_switch == 1; },
     .data_need_axisym_solution = extreme_solves,
     .needs_bending = true,
     .call = [](StepCall& c, int& st) { c.a.EXTREME_ANALYSIS(LISTING_UNIT, SCREEN_UNIT, st); }},
    {.status_text = read_texts::kTcpExtremeData,
     .progress = "TCP LRFD Extreme response analysis",
     .asked = [](const RunSetup& s) { return s.tcp_extreme_switch.value == 1; },
     .groups = kTcpExtremeGroups,
     .needs_axisym_solution = true,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           add_in_folder(files, "The TCP extreme analysis data file", l.s.tcp_extreme_file);
         },
     .main_input_reader =
         data_in_main_input<&RunSetup::tcp_extreme_file, MainInputReader::TcpExtreme>,
     // Its reader sizes what it reads by the model.
     .read =
         [](StepRead& r) {
           // The line of tcp_extreme_switch goes along with the main input's name, so a message
           // can point at the group that asked for the analysis and not only at the data file.
           if (r.a.READ_TCP_EXTREME_ANALYSIS_INPUT)
             r.a.READ_TCP_EXTREME_ANALYSIS_INPUT(r.data_file(r.s.tcp_extreme_file),
                                                 r.main_input_name, r.s.tcp_extreme_switch.place.line, r.reads,
                                                 r.kept.tcp_extreme, r.main_input_keywords);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           // Unlike the extreme step above, this one does not set list_before_reads: its files are
           // listed from the data that the read has kept.
           if (l.a.TCP_EXTREME_RUN_FILES) l.a.TCP_EXTREME_RUN_FILES(l.kept.tcp_extreme.get(), files);
         },
     .call =
         [](StepCall& c, int& st) {
           // Replaces the start that the fatigue steps used. That does no harm, because their
           // statistics are written before this step comes up in the table; the next step's after
           // function reads the new value.
           c.start = READ_RUN_CLOCK();
           StepCallReads reads;
           if (c.a.READ_TCP_EXTREME_CONDITION_KEYS &&
               c.a.READ_TCP_EXTREME_CONDITION_KEYS(c.kept.tcp_extreme.get(), reads) < 0) {
             st = -1;
             return;
           }
           c.a.TAKE_TCP_EXTREME_DATA(c.kept.tcp_extreme.get(), LISTING_UNIT, st);
         }},
    {.status_text = "TCP LRFD Extreme analysis",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.tcp_extreme_switch.value == 1; },
     .needs_axisym_solution = true,
     .needs_bending = true,
     .call = [](StepCall& c, int& st) { c.a.TCP_EXTREME_ANALYSIS(LISTING_UNIT, SCREEN_UNIT, st); },
     .after = [](StepCall& c) { TCP_RUNTIME_STATISTICS(LISTING_UNIT, c.start, READ_RUN_CLOCK()); }},
    {.status_text = "Modal damping assessment",
     .begins_analyses = true,
     .asked = [](const RunSetup& s) { return s.modal_damping_switch == 1; },
     .groups = kModalDampingGroups,
     .needs_bending = true,
     .data_files =
         [](const StepListing& l, RunFileList& files) {
           add_in_folder(files, "The eigenmode file", l.s.eigenmode_file);
         },
     .read =
         [](StepRead& r) {
           // Takes the modal damping input from the setup together with the file, so the modes are
           // read against what the groups ask for. The result goes to kept.eigenmodes, which the
           // call below hands on.
           if (r.a.READ_EIGENMODES)
             r.a.READ_EIGENMODES(r.s.eigenmode_file, r.s.modal_damping, r.main_input_name, r.reads,
                                 r.kept.eigenmodes, r.main_input_keywords);
         },
     .list =
         [](const StepListing& l, RunFileList& files) {
           if (l.a.MODAL_DAMPING_RUN_FILES) l.a.MODAL_DAMPING_RUN_FILES(l.s.modal_damping, files);
         },
     .list_before_reads = true,
     .call =
         [](StepCall& c, int& st) {
           const ModalDampingInput& m = c.s.modal_damping;
           // Two places serve four values: both stiffnesses point at one line, the amplitude ratio
           // and the diameter at another.
           const InputValue values[] = {{"bending stiffness in stick", m.EI_STICK, m.stiffness_place},
                                        {"bending stiffness in slip", m.EI_SLIP, m.stiffness_place},
                                        {"largest amplitude ratio", m.AD_MAX, m.amplitude_place},
                                        {"diameter", m.DIAMETER, m.amplitude_place}};
           c.a.MODAL_DAMPING(m, c.kept.eigenmodes.get(), LISTING_UNIT, st, values);
         },
     .takes_values = reader::TakingAnalysis::ModalDamping,
     .values_name = "modal damping"},
};

}  // namespace

std::string StepSwitch::named() const {
  // The place is made up from the bare line number. When it is not known, the switch's text stands
  // alone, so the message does not name a line that means nothing.
  const ValuePlace place{"the main input", line};
  return place.known() ? std::string(text) + " in " + place.text() : std::string(text);
}

// The table is a constant with static storage, so the span and references to its steps stay valid
// for the whole program.
std::span<const RunStep> RUN_STEPS() { return kRunSteps; }

bool axisym_analysis_asked(const RunSetup& s) {
  // The switches are part of the question itself: with axisym_switch at 0 the step counts as not
  // asked for, and so steps_not_taken_texts does not report it among the analyses left out.
  return s.axisym_switch.value == 1 && s.cross_section_switch.value != 0;
}

std::string_view step_status_text(const RunStep& step, const RunSetup& s) {
  // The setup can change the name: with cylinder_kind 2, the step listed as "Cylinder stress
  // components" is reported as "Composite pipe stress components".
  return step.text_for ? step.text_for(s) : step.status_text;
}

bool step_asked(const RunStep& step, const RunSetup& s) { return step.asked(s); }

std::optional<StepSwitch> step_switched_off(const RunStep& step, const RunSetup& s) {
  // For use where no step data are at hand: it knows only the fixed need of the entry. A fatigue
  // step whose data turn out to need the solution is not reported here, only by the overload that
  // takes a StepListing.
  return switch_turning_off(step.needs_axisym_solution, s);
}

std::optional<StepSwitch> step_switched_off(const RunStep& step, const StepListing& l) {
  // The data are asked only when the entry itself does not need the solution. Steps with neither
  // need give false and are not switched off.
  return switch_turning_off(step.needs_axisym_solution || (step.data_need_axisym_solution &&
                                                           step.data_need_axisym_solution(l)),
                            l.s);
}

bool contact_layers_allow_bending(const RunSetup& s) {
  // The exception for the cap holds for exactly one such layer: nhclay 1 with FRICTION_CAP_FLAG 1
  // allows bending, nhclay 2 with the same flag does not.
  const bool capped_contact_layer = MODEL_SCALARS.nhclay == 1 && MODEL_SCALARS.FRICTION_CAP_FLAG == 1;
  // One of the three is enough. With RING_LAYER_FLAG 1, allow_contact_layer_bending 0 and nhclay 2
  // none holds, and the steps marked needs_bending are left out. The values come from the model,
  // so the answer means something only after the model has been read.
  return MODEL_SCALARS.RING_LAYER_FLAG != 1 || s.allow_contact_layer_bending != 0 ||
         capped_contact_layer;
}

bool step_allowed_by_model(const RunStep& step, const RunSetup& s) {
  return !step.needs_bending || contact_layers_allow_bending(s);
}

bool step_taken(const RunStep& step, const StepListing& l) {
  // All three have to hold, and the data-dependent test makes the answer final only once the
  // step's data are kept.
  return step_asked(step, l.s) && !step_switched_off(step, l) && step_allowed_by_model(step, l.s);
}

std::vector<std::string> steps_not_taken_texts(const StepListing& l) {
  // Each reason with the analyses it keeps from the run, in the order of the run.
  std::vector<std::pair<std::string, std::string>> reasons;
  for (const RunStep& step : RUN_STEPS()) {
    // Steps that only take data are passed over, so an analysis is named once and not again for
    // each of its reads. Of the two entries called "Helix fatigue analysis" at most one is asked
    // for in a run.
    if (!step.begins_analyses || !step_asked(step, l.s)) continue;
    std::string reason;
    // The switch goes before the model: a step that both keep out is reported under the switch
    // alone, so it appears in one text only.
    if (const std::optional<StepSwitch> off = step_switched_off(step, l)) {
      reason = off->named();
    } else if (!step_allowed_by_model(step, l.s)) {
      reason = "ring or helix contact layers without ALLOW HELIX CONTACT LAYER BENDING";
    } else {
      continue;
    }
    const std::string name(step_status_text(step, l.s));
    // A search through the list instead of a map keeps the reasons in the order in which the run
    // first meets them; there are few of them.
    const auto same = std::find_if(reasons.begin(), reasons.end(),
                                   [&](const auto& r) { return r.first == reason; });
    if (same == reasons.end()) {
      reasons.emplace_back(reason, name);
    } else {
      // Joins the names under one reason: with NO AXI-SYMMETRICAL ANALYSIS keeping out both
      // bending steps, a single text ends in "Cross section bending analysis, Helix element
      // bending analysis".
      same->second += ", " + name;
    }
  }
  std::vector<std::string> texts;
  for (const auto& [reason, names] : reasons)
    texts.push_back("Not taken (" + reason + "): " + names);
  return texts;
}

void add_main_input_files(const StepListing& l, RunFileList& files) {
  // Added directly, without add_in_folder: main_input_path is already the path to list, and FOLDER
  // does not go in front of it.
  files.add_input("The main input file", l.main_input_path);
  add_model_data_files(l, files);
}

void add_model_data_files(const StepListing& l, RunFileList& files) {
  // Without a model neither file is listed, even when the thermal loads are switched on, because
  // both belong to the model.
  if (l.s.cross_section_switch.value != 1) return;
  add_in_folder(files, "The cross-section data file", l.s.cross_section_file);
  if (l.s.thermal_loads_switch == 1)
    add_in_folder(files, "The thermal loads file", l.s.thermal_loads_file.value);
}
