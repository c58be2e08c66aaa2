#include "main/main_program.hpp"

#include <new>
#include <string>
#include <string_view>

#include "data/axisym/axisym_model.hpp"
#include "framework/settings/interface_units.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/program_identity.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "main/command_line.hpp"
#include "main/keyword_loop.hpp"
#include "main/program_startup.hpp"
#include "main/report_files.hpp"
#include "main/run_file_plan.hpp"
#include "main/run_files/held_run_files.hpp"
#include "main/run_files/run_folder_lock.hpp"
#include "main/run_files_check.hpp"
#include "main/run_setup.hpp"
#include "main/runtime_statistics.hpp"
#include "main/startup_files.hpp"
#include "main/status_line.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kNormalEnd = 0;
constexpr int kFailedRun = 1;
// The status of a step that ran out of memory.
constexpr int kOutOfMemory = -1;

// What the run does after "END", with the switches of the main input file.
class Run {
 public:
  Run(const AnalysisServices& services, RunSetup& setup, RunFilePlan& plan,
      const std::string& main_input_path)
      : services_(services), s_(setup), plan_(plan), main_input_path_(main_input_path) {}

  int after_main_input();

 private:
  int run_steps();
  bool prepare_run_files();
  bool begin_analyses();

  // A run refused before its analyses: its status line and the error exit. Its record says
  // that it ended before its analyses; it writes no manager interface file.
  int refused() {
    STATUS_LINE(-1, STATUS_UNIT, "Check of the run's folders and input file names");
    if (MANAGER_INTERFACE_UNIT > 0) recio::close_unit(MANAGER_INTERFACE_UNIT, /*delete_file=*/true);
    return error_exit();
  }
  // Returns true when the run goes on after the fatigue sequence.
  bool fatigue_sequence();

  // Error exit: the heading to the log, then the status summary.
  static int error_exit() {
    report_error_exit(LISTING_UNIT);
    return kFailedRun;
  }

  static void show_progress(std::string_view text) {
    if (PROGRESS_FLAG == 1) recio::write(SCREEN_UNIT, "(/,5X,A)", text);
  }

  // A data group whose file name is blank has its data in the main input file: the reader
  // gets the path that file was opened with, and flag 0.
  int reader_file_flag(std::string& name) const {
    if (recio::len_trim(name) != 0) return 1;
    name = main_input_path_;
    return 0;
  }

  // One call with its status line. A step fails on a negative status (a positive one is a
  // warning, and the run goes on); the first analysis step begins the analyses
  // (begin_analyses), and fails when that fails. An allocation that fails anywhere inside the
  // call ends the step with "Not enough memory" and an error status, so that the run ends
  // through the error exit instead of an abort.
  enum class Kind { Reader, Analysis };
  template <class Call>
  bool step(Kind kind, std::string_view status_text, Call&& call) {
    if (kind == Kind::Analysis && !begin_analyses()) return false;
    int status = 0;
    try {
      call(status);
    } catch (const std::bad_alloc&) {
      recio::write(LISTING_UNIT, "(/,5X,A)", "Not enough memory");
      status = kOutOfMemory;
    }
    STATUS_LINE(status, STATUS_UNIT, status_text);
    return status >= 0;
  }

  const AnalysisServices& services_;
  RunSetup& s_;
  RunFilePlan& plan_;
  const std::string& main_input_path_;
  bool analyses_begun_ = false;
  bool release_failed_ = false;
};

int Run::after_main_input() {
  STATUS_LINE(s_.WARNING_COUNT, STATUS_UNIT, "Read main input file");
  recio::close_unit(INPUT_UNIT);

  if (s_.axial_bc == 1) s_.axial_force = 0.0;
  if (s_.torsional_bc == 1) s_.torsional_moment = 0.0;
  if (s_.cross_section_switch == 0) s_.axisym_switch = 0;
  if (s_.axisym_switch != 1) {
    s_.bending_switch = 0;
    s_.response_tabulation_switch = 0;
    s_.helix_bending_switch = 0;
  }

  // The data files of the main input are checked before they are read, so that one named
  // like a file of the run is refused rather than read as data.
  if (!plan_.check_before_reading(LISTING_UNIT)) return refused();

  OPEN_INTERFACE_FILES();

  if (s_.cross_section_switch == 1) {
    std::string& name = s_.cross_section_file;
    const int flag = reader_file_flag(name);
    // The cross-section reader leaves its own unit in this variable; the thermal loads are
    // read on it.
    int input_unit = INPUT_UNIT;
    if (!step(Kind::Reader, "Read cross-section data from file", [&](int& st) {
          services_.READ_CROSS_SECTION(input_unit, LISTING_UNIT, name, flag, SCREEN_UNIT, st);
        }))
      return error_exit();
    if (MODEL_SCALARS.nhclay == 1 && MODEL_SCALARS.FRICTION_CAP_FLAG == 1)
      s_.allow_contact_layer_bending = 1;
    if (s_.thermal_loads_switch == 1 &&
        !step(Kind::Reader, "Read thermal loads from file", [&](int& st) {
          services_.READ_THERMAL_LOADS(input_unit, LISTING_UNIT, s_.thermal_loads_file, 1,
                                       SCREEN_UNIT, st);
        }))
      return error_exit();
  }

  if (!prepare_run_files()) return kFailedRun;

  // "DATA CHECK": no analysis and no status summary; the status file stays as it is.
  if (s_.data_check_switch == 1) return RUN_FILES_WRITTEN() ? kNormalEnd : error_exit();

  const int steps_status = run_steps();
  if (release_failed_) return kFailedRun;
  if (steps_status != kNormalEnd || !begin_analyses() || !RUN_FILES_WRITTEN())
    return release_failed_ ? kFailedRun : error_exit();
  STATUS_SUMMARY(LISTING_UNIT);
  return kNormalEnd;
}

// Before its steps the run knows every file it reads and writes: it refuses to run when the
// plan does not pass its check, and holds every folder it writes into. "DATA CHECK", which
// writes no result, then replaces the earlier run's record by its own; any other run does so
// when its analyses begin. False when the run must end: after the refusal's error exit, or
// after a release that failed (its line for standard error is kept).
bool Run::prepare_run_files() {
  if (!plan_.complete(LISTING_UNIT)) {
    refused();
    return false;
  }
  return s_.data_check_switch != 1 || plan_.replace_record();
}

// Once, before the first analysis step (or at a normal end without one): the run's record
// replaces the earlier one, then what an earlier run left under its outputs' names is removed.
// A step that reads data before (the extreme analyses' data in a run without a model) and ends
// the run thus leaves the earlier results as they were. False after a release that failed
// (its line for standard error is kept).
bool Run::begin_analyses() {
  if (analyses_begun_) return !release_failed_;
  analyses_begun_ = true;
  if (!plan_.replace_record()) {
    release_failed_ = true;
    return false;
  }
  plan_.clear_earlier_results();
  return true;
}

int Run::run_steps() {
  const AnalysisServices& a = services_;
  if (s_.axisym_switch == 1) {
    show_progress("Axis-symmetrical analysis");
    int boundary_conditions[3] = {s_.axial_bc, s_.torsional_bc, 0};
    if (!step(Kind::Analysis, "Axis-symmetrical analysis", [&](int& st) {
          a.RIZODO3(s_.loads_given, s_.axial_force, s_.torsional_moment, boundary_conditions,
                    s_.test_print1, s_.print_layer_stiffness, PLOT_UNIT, st, LISTING_UNIT);
        }))
      return kFailedRun;
  }
  if (s_.response_tabulation_switch == 1) {
    show_progress("Helix element axis-symmetrical response tabulation");
    if (!step(Kind::Analysis, "Helix axis-symmetrical response tabulation", [&](int& st) {
          a.ARETAB(s_.response_layer, s_.response_component, s_.response_first_tension,
                   s_.response_last_tension, s_.response_points, LISTING_UNIT, st);
        }))
      return kFailedRun;
  }
  // A model with ring layers is analysed no further unless contact layer bending is allowed.
  if (MODEL_SCALARS.RING_LAYER_FLAG == 1 && s_.allow_contact_layer_bending == 0) return kNormalEnd;

  if (s_.bending_switch == 1) {
    show_progress("Cross section bending analysis");
    if (!step(Kind::Analysis, "Cross section bending analysis", [&](int& st) {
          a.CROSS_SECTION_BENDING(AXISYM_MODEL.RCFORCE.data(), AXISYM_MODEL.HCFORCE.data(),
                                  AXISYM_MODEL.X.data(), s_.bending_value, s_.test_print2,
                                  PLOT_UNIT, st, LISTING_UNIT);
        }))
      return kFailedRun;
  }
  if (s_.stress_tabulation_switch == 1) {
    show_progress("Stress tabulation & capacity curve");
    if (!step(Kind::Analysis, "Stress tabulation & capacity curve", [&](int& st) {
          a.STRESS_TABULATION(s_.TENSION_LEVELS.data(), s_.CURVATURE_LEVELS.data(),
                              s_.tension_level_count, s_.curvature_level_count,
                              s_.helix_position_count, s_.usage_factor_count, s_.USAGE_FACTORS.data(),
                              s_.test_print3, s_.tabulation_torsional_moment, LISTING_UNIT, st);
        }))
      return kFailedRun;
  }
  if (s_.helix_bending_switch == 1) {
    show_progress("Helix element bending analysis");
    if (!step(Kind::Analysis, "Helix element bending analysis", [&](int& st) {
          a.HELIX_BENDING(s_.axial_force, s_.helix_bending_curvature, s_.helix_bending_x2, s_.helix_bending_x3, s_.helix_bending_position_range, s_.helix_bending_position_count, s_.helix_bending_axis_angle, s_.helix_layer,
                          s_.helix_component, s_.bending_method, s_.bundle_stress_switch,
                          s_.bundle_value1, s_.bundle_value2, LISTING_UNIT, st);
        }))
      return kFailedRun;
  }
  if (s_.ts_bending_switch == 1) {
    show_progress("Helix element bending timeseries analysis");
    if (!step(Kind::Analysis, "Helix element bending timeseries analysis", [&](int& st) {
          a.HELIX_TS_BENDING(s_.time_series_file, s_.axial_force, s_.ts_x2, s_.ts_x3, s_.ts_position_angle, s_.ts_layer,
                             s_.ts_component, s_.ts_bending_method, LISTING_UNIT, st);
        }))
      return kFailedRun;
  }
  if (s_.bitumen_switch == 1) {
    show_progress("Helix element bitumen bending analysis");
    if (!step(Kind::Analysis, "Helix element bitumen bending analysis", [&](int& st) {
          a.HELIX_BITUMEN_BENDING(s_.axial_force, s_.bitumen_curvature, s_.bitumen_x2, s_.bitumen_x3, s_.bitumen_position_range, s_.bitumen_position_count, s_.bitumen_axis_angle, s_.bitumen_period,
                                  s_.bitumen_steps_per_period, s_.bitumen_period_count, s_.bitumen_layer, s_.bitumen_component, s_.bitumen_stiffness,
                                  s_.bitumen_viscosity, LISTING_UNIT, st);
        }))
      return kFailedRun;
  }
  if (s_.cylinder_load_case_count > 0) {
    show_progress("Cylinder stress components");
    const char* text =
        s_.cylinder_kind == 2 ? "Composite pipe stress components" : "Cylinder stress components";
    if (!step(Kind::Analysis, text, [&](int& st) {
          a.CYLINDER_STRESS_COMPONENTS(s_.CYLINDER_LOAD_CASES[0].data(),
                                       s_.cylinder_load_case_count, s_.cylinder_kind, LISTING_UNIT,
                                       st);
        }))
      return kFailedRun;
  }
  if (s_.histogram_switch == 1) {
    show_progress("Time series generation from histogram");
    if (!step(Kind::Analysis, "Time series generation from histogram", [&](int& st) {
          a.HISTOGRAM_TO_TIMESERIES(INPUT_UNIT, LISTING_UNIT, 1, s_.histogram_file, SCREEN_UNIT,
                                    st);
        }))
      return kFailedRun;
  }
  if (s_.fatigue_switch == 1 && !fatigue_sequence()) return kFailedRun;
  if (s_.extreme_switch == 1) {
    show_progress("Extreme response analysis");
    std::string& name = s_.extreme_file;
    const int flag = reader_file_flag(name);
    if (!step(Kind::Reader, "Read extreme analysis data from file", [&](int& st) {
          a.READ_EXTREME_ANALYSIS_INPUT(INPUT_UNIT, LISTING_UNIT, flag, name, LISTING_UNIT, st);
        }))
      return kFailedRun;
    if (!step(Kind::Analysis, "Extreme analysis",
              [&](int& st) { a.EXTREME_ANALYSIS(LISTING_UNIT, SCREEN_UNIT, st); }))
      return kFailedRun;
  }
  if (s_.tcp_extreme_switch == 1) {
    show_progress("TCP LRFD Extreme response analysis");
    const RunClockReading start = READ_RUN_CLOCK();
    std::string& name = s_.tcp_extreme_file;
    const int flag = reader_file_flag(name);
    if (!step(Kind::Reader, "Read TCP LRFD extreme analysis data from file", [&](int& st) {
          a.READ_TCP_EXTREME_ANALYSIS_INPUT(INPUT_UNIT, LISTING_UNIT, flag, name, LISTING_UNIT, st);
        }))
      return kFailedRun;
    if (!step(Kind::Analysis, "TCP LRFD Extreme analysis",
              [&](int& st) { a.TCP_EXTREME_ANALYSIS(LISTING_UNIT, SCREEN_UNIT, st); }))
      return kFailedRun;
    TCP_RUNTIME_STATISTICS(LISTING_UNIT, start, READ_RUN_CLOCK());
  }
  if (s_.modal_damping_switch == 1) {
    if (!step(Kind::Analysis, "Modal damping assessment",
              [&](int& st) { a.MODAL_DAMPING(s_.eigenmode_file, LISTING_UNIT, st); }))
      return kFailedRun;
  }
  return kNormalEnd;
}

bool Run::fatigue_sequence() {
  const AnalysisServices& a = services_;
  const RunClockReading start = READ_RUN_CLOCK();
  {
    std::string& name = s_.sn_curve_file;
    const int flag = reader_file_flag(name);
    // The SN-curve reader ends the run only with a negative status.
    if (!step(Kind::Analysis, "Read SN curve from file",
              [&](int& st) { a.READ_SN_LIBRARY(INPUT_UNIT, LISTING_UNIT, flag, name, 0, st); }))
      return false;
  }
  {
    std::string& name = s_.fatigue_data_file;
    const int flag = reader_file_flag(name);
    if (!step(Kind::Reader, "Read fatigue analysis data from file", [&](int& st) {
          a.READ_FATIGUE_INPUT(INPUT_UNIT, LISTING_UNIT, flag, name, SCREEN_UNIT, st);
        }))
      return false;
  }
  show_progress("Fatigue analysis");
  if (s_.global_response_switch == 1) {
    if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) PROGRESS_FLAG = 2;
    std::string copy = s_.global_response_file;
    if (!step(Kind::Analysis, "Helix fatigue analysis",
              [&](int& st) { a.HELIX_FATIGUE(s_.global_response_file, copy, LISTING_UNIT, st); }))
      return false;
  } else {
    std::string& name = s_.fatigue_conditions_file;
    const int flag = reader_file_flag(name);
    if (!step(Kind::Reader, "Read short-term fatigue conditions from file", [&](int& st) {
          a.READ_FATIGUE_CONDITIONS(INPUT_UNIT, LISTING_UNIT, name, flag, SCREEN_UNIT, st);
        }))
      return false;
    if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) PROGRESS_FLAG = 1;
    if (!step(Kind::Analysis, "Helix fatigue analysis",
              [&](int& st) { a.FATIGUE_ANALYSIS(LISTING_UNIT, SCREEN_UNIT, st); }))
      return false;
  }
  FATIGUE_RUNTIME_STATISTICS(LISTING_UNIT, SCREEN_UNIT, start, READ_RUN_CLOCK());
  return true;
}

}  // namespace

int QUELTA_MAIN(const AnalysisServices& services) {
  STATUS_UNIT = DEFAULT_STATUS_UNIT;
  RESET_STATUS_LINES();
  RESULT_INTERFACE_UNIT = DEFAULT_RESULT_INTERFACE_UNIT;
  MANAGER_INTERFACE_UNIT = 0;
  RECL_FACTOR = 1;
  PROGRAM_IDENTITY.PROGRAM_NAME = recio::fixed("quelta", 20);

  // Before the run opens any file: one run at a time in the folder, and a main input file
  // named as a batch run gives it that is none of the run's own files.
  if (!LOCK_WORKING_FOLDER()) return kFailedRun;
  if (const CommandLineChoice choice = process_command_line_choice(PROGRAM_IDENTITY.PROGRAM_NAME);
      choice.request == CommandRequest::Run && choice.interactive == 0 &&
      !MAIN_INPUT_NAME_ACCEPTED(choice.input_name))
    return kFailedRun;

  // Every file the run writes waits until the run knows its inputs.
  HOLD_RUN_FILES(RECORD_FILES(), STARTUP_RESULT_FILES());
  std::string main_input_name;
  PROGRAM_STARTUP(LISTING_UNIT, INPUT_UNIT, SCREEN_UNIT, KEYBOARD_UNIT, main_input_name);
  std::string main_input_path = recio::unit_file_name(INPUT_UNIT);
  if (main_input_path.size() < 200) main_input_path.resize(200, ' ');

  OPEN_RUN_FILES(PLOT_UNIT);
  if (PROGRAM_IDENTITY.INTERACTIVE_RUN == 1) PROGRESS_FLAG = 1;

  RunSetup setup;
  CONTACT_FORCE_MODEL = 1;
  LOCAL_BENDING_MODEL = 0;
  MODEL_SCALARS.nlay = 0;
  MODEL_SCALARS.initial_helix_contact_pressure = 0.0;
  MODEL_SCALARS.helix_component_count = 0;
  MODEL_SCALARS.poisson_pipe_count = 0;

  int exit_status = kFailedRun;
  const int keyword_status = KEYWORD_LOOP(setup, main_input_name);
  RunFilePlan plan(setup, main_input_path, services);
  plan.note_main_input();
  if (keyword_status != 0) {
    FAILED_RUN_SUMMARY(LISTING_UNIT);
  } else {
    exit_status = Run(services, setup, plan, main_input_path).after_main_input();
  }
  const std::string& notice = plan.refusal_notice();
  return END_RUN_FILES(exit_status, notice.empty() ? "the run ended with an error" : notice);
}
